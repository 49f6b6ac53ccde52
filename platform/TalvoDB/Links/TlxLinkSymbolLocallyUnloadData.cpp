/*
 * Finds, creates and edits the element that holds one user's locally unloaded links. Each lookup
 * goes by the user name in the options at that moment, so a changed name leads to another element.
 * Availability is checked before any search, which makes old marks count for nothing in a document
 * that is not a local copy.
 */
#include "TlxLinkSymbolLocallyUnloadData.h"

#include "Bedrock/Options/Options.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Elements/FieldVisitor.h"
#include "TalvoDB/Worksharing/Worksets.h"

namespace tlv {
namespace {

const ElementFactory<TlxLinkSymbolLocallyUnloadData> locallyUnloadDataFactory;

AString currentUser()
{
    return getOptions()->getUsernameAsAString();
}

} // namespace

TlxLinkSymbolLocallyUnloadData::TlxLinkSymbolLocallyUnloadData(AString user) : m_user(std::move(user)) {}

bool TlxLinkSymbolLocallyUnloadData::isLocallyUnloadAvailableInCurrentContext(const ADocument* document)
{
    return document && !document->isLinked() && document->fact(documentIsLocalCopy);
}

const TlxLinkSymbolLocallyUnloadData* TlxLinkSymbolLocallyUnloadData::getDataForCurrentUser_(const ADocument& document)
{
    if (!isLocallyUnloadAvailableInCurrentContext(&document))
        return nullptr;
    const AString user = currentUser();
    for (const ElementId id : document.idsOf<TlxLinkSymbolLocallyUnloadData>())
        if (const auto* data = document.getElement<TlxLinkSymbolLocallyUnloadData>(id);
            data && data->m_user.compareNoCase(user) == 0)
            return data;
    return nullptr;
}

TlxLinkSymbolLocallyUnloadData* TlxLinkSymbolLocallyUnloadData::getOrCreateDataForCurrentUser(ADocument* document)
{
    if (!document || !isLocallyUnloadAvailableInCurrentContext(document))
        return nullptr;
    // The search gives a const pointer; fetching the same id from the mutable document gives one
    // that can be edited.
    if (const auto* existing = getDataForCurrentUser_(*document))
        return document->getElement<TlxLinkSymbolLocallyUnloadData>(existing->getId());
    // An existing element is returned even when the document is not modifiable; only adding one
    // requires that, and callers must expect null here.
    if (!document->isModifiable())
        return nullptr;
    return &document->add<TlxLinkSymbolLocallyUnloadData>(currentUser());
}

void TlxLinkSymbolLocallyUnloadData::setLocallyUnloaded(ElementId linkType, bool unloaded)
{
    // Setting a mark to what it already is opens no Edit and so leaves the element unchanged.
    if (isLocallyUnloaded(linkType) == unloaded)
        return;
    const Edit edit(*this);
    if (unloaded)
        m_unloaded.insert(linkType);
    else
        m_unloaded.erase(linkType);
}

void TlxLinkSymbolLocallyUnloadData::visitFields(FieldVisitor& visit)
{
    Element::visitFields(visit);
    visit("user", m_user);
    visit("unloadedLinks", m_unloaded, Link::Reference);
    visit("unloadNewLinks", m_unloadNewLinks);
}

} // namespace tlv
