/*
 * Gives a host document access to its own link types and brings the loaded models in line with
 * what those links want. Families and linked models get no tracking, so callers must check for
 * null.
 */
#include "TlxLinkTracking.h"

#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Links/LinkedModels.h"
#include "TalvoDB/Links/TlxLinkSymbol.h"

namespace tlv {

TlxLinkTracking* TlxLinkTracking::getAppInfoFW(ADocument& document)
{
    if (document.isLinked() || document.isFamilyOwned())
        return nullptr;
    return &document.service<TlxLinkTracking>();
}

const TlxLinkTracking* TlxLinkTracking::getAppInfo(const ADocument& document)
{
    return getAppInfoFW(const_cast<ADocument&>(document));
}

Arr<ElementId> TlxLinkTracking::getLinkTypeIds() const
{
    Arr<ElementId> ids;
    for (const ElementId id : m_document.idsOf<TlxLinkSymbol>())
        if (const auto* link = m_document.getElement<TlxLinkSymbol>(id); link && !link->getIsNestedLink())
            ids.push_back(id);
    std::ranges::sort(ids);
    return ids;
}

void TlxLinkTracking::loadLinkedDocuments(Map<AString, LinkLoadResult>* results, const void*, bool)
{
    // Unwanted models go first, so they are not held while others load.
    LinkedModels::get().releaseUnwanted();
    const Map<AString, LinkLoadResult> loaded = LinkedModels::get().loadLinksOf(m_document);
    // The caller's map is replaced, not added to.
    if (results)
        *results = loaded;
}

} // namespace tlv
