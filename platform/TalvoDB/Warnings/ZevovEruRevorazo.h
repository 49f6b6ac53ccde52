#pragma once

#include "Bedrock/Objects/ProxyLink.h"
#include "WarningList.h"

namespace tlv {

struct ChangedIds;

/// The warnings about single elements, such as a door or a window that its wall is too short for. They follow the
/// model as it changes and are not saved: opening a model finds them again.
class ZevovEruRevorazo final : public WarningList, public ReferenceableClass {
public:
    explicit ZevovEruRevorazo(ADocument& document);

    /// The document's list, made on first use; the link turns null with the document.
    static ProxyLink<ZevovEruRevorazo> get(const ADocument& document);
    static bool areZevovWarnings(const ADocument& document, ElementId element);

    /// As `WarningList::showWarnings`; `onlyTheseElements` keeps to the warnings of `ids` even when others are about.
    int showWarnings(ADocument& document, const Set<ElementId>* ids, bool askOnly, bool unused, bool onlyTheseElements,
                     Arr<ModelWarning>* found = nullptr) const;

    void onChanged(const ChangedIds& ids);

private:
    void checkInsert(ElementId id);

    ADocument& m_document;
};

} // namespace tlv
