#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "TalvoDB/Links/LinkLoadResult.h"

namespace tlv {

class ADocument;

/// Application-information entry 65 of a host: its link types, and the loading of their models as a whole.
class TlxLinkTracking {
public:
    static constexpr int appInfoType = 65;

    /// Null for a document that holds no links of its own: a family, or a linked model.
    static TlxLinkTracking* getAppInfoFW(ADocument& document);
    static const TlxLinkTracking* getAppInfo(const ADocument& document);

    explicit TlxLinkTracking(ADocument& document) : m_document(document) {}

    /// The host's own link types, nested ones apart, in id order.
    Arr<ElementId> getLinkTypeIds() const;

    /// Loads what the links want loaded and releases the rest; the results name each link that was loaded now.
    void loadLinkedDocuments(Map<AString, LinkLoadResult>* results, const void* reserved, bool reportNested);

private:
    ADocument& m_document;
};

} // namespace tlv
