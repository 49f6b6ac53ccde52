#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/GUIDvalue.h"
#include "Bedrock/Text/AString.h"

namespace tlv {

class ADocument;
class FieldVisitor;

/// What a document remembers of a resource server, so that it can name the add-in when the server is missing.
struct ExternalResourceAddInInfo {
    AString informationLink;
    AString name;
    AString vendor;

    void visitFields(FieldVisitor& visit);
    bool operator==(const ExternalResourceAddInInfo&) const = default;
};

/// Application-information record 186 of every document: each resource server's name, vendor and link, kept from
/// the last load that reached it. Saved with the document, outside undo.
class ExternalResourceErrorAppInfo {
public:
    static constexpr int appInfoType = 186;

    static ExternalResourceErrorAppInfo& of(const ADocument& document);

    /// Empty for a server never reached.
    const ExternalResourceAddInInfo* getAddInInfo(const GUIDvalue& serverId) const;
    void setAddInInfo(const GUIDvalue& serverId, ExternalResourceAddInInfo info);
    /// Asks the registered server for its name, vendor and link and keeps them; a server that throws keeps what
    /// was kept before.
    void recordServer(const GUIDvalue& serverId);

    void visitFields(FieldVisitor& visit);

private:
    Map<GUIDvalue, ExternalResourceAddInInfo> m_servers;
};

} // namespace tlv
