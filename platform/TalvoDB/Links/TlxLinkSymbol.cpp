/*
 * Records which file a link names and whether its host wants it loaded, and turns changes of that
 * wish into loads and releases in the shared LinkedModels. wantsLoaded() is the one test of the
 * wish, and getOtherADoc() applies it before any lookup. The methods that load or unload therefore
 * write the flag or the user's mark first, call LinkedModels next, and last have the placed
 * instances touched or redrawn.
 */
#include "TlxLinkSymbol.h"

#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Elements/FieldVisitor.h"
#include "TalvoDB/Links/LinkedModels.h"
#include "TalvoDB/Links/TlxLinkSymbolLocallyUnloadData.h"

namespace tlv {
namespace {

const ElementFactory<TlxLinkSymbol> tlxLinkSymbolFactory;
const ExternalResourceHolder::Registration tlxLinkSymbolHoldsResources{TlxLinkSymbol::s_GetARunTimeClass()};

} // namespace

TlxLinkSymbol::TlxLinkSymbol(const AString& name)
{
    setName(name);
    setCategoryId(CAT_TlxLinks);
}

bool TlxLinkSymbol::isContentDocLink_() const
{
    return fact(linkIsToContentDocument);
}

bool TlxLinkSymbol::isGeneratedFromIFC() const
{
    return fact(linkIsGeneratedFromIFC);
}

void TlxLinkSymbol::setResourceReference(const ExternalResourceReference& reference)
{
    modify(m_reference, reference);
}

AString TlxLinkSymbol::linkPathOf(const ExternalResourceReference& reference)
{
    // A server's resource is named by the server and its path there, never by a file of this machine.
    if (reference.isValid() && !reference.isUsingBuiltInLocalServer_())
        return reference.getServerId().asAString() + "://" + reference.getInSessionPath();
    return reference.getPathForUser();
}

AString TlxLinkSymbol::getLinkPath() const
{
    const AString path = linkPathOf(m_reference);
    // The fact stands in when the reference yields no path, so wantsLoaded() sees an empty path
    // only if both are empty.
    return path.empty() ? fact(linkFilePath) : path;
}

bool TlxLinkSymbol::shouldLocallyUnload() const
{
    const ADocument* document = getDocument();
    const TlxLinkSymbolLocallyUnloadData* data =
        document ? TlxLinkSymbolLocallyUnloadData::getDataForCurrentUser_(*document) : nullptr;
    return data && data->isLocallyUnloaded(getId());
}

void TlxLinkSymbol::setShouldLocallyUnload_(bool unload, ISaveSharedCoordinatesCallback* callback)
{
    ADocument* document = getDocument();
    if (!document || !TlxLinkSymbolLocallyUnloadData::isLocallyUnloadAvailableInCurrentContext(document))
        return;
    // The user is asked before the mark is set and the model released, while the linked document
    // can still be there to save from.
    if (unload && callback && fact(linkHasUnsavedLocations))
        callback->askToSave(*this);
    // The mark must be written before the calls below, because wantsLoaded() reads it through
    // shouldLocallyUnload().
    if (TlxLinkSymbolLocallyUnloadData* data = TlxLinkSymbolLocallyUnloadData::getOrCreateDataForCurrentUser(document))
        data->setLocallyUnloaded(getId(), unload);
    // Unloading releases only what no link wants, so a model that another host uses stays.
    // Clearing the mark does not by itself load: a link unloaded for everyone still fails
    // wantsLoaded().
    if (unload)
        LinkedModels::get().releaseUnwanted();
    else if (wantsLoaded())
        LinkedModels::get().load(*document, *this);
    LinkedModels::redrawInstancesOf(*document);
}

bool TlxLinkSymbol::wantsLoaded() const
{
    return !getIsNestedLink() && !m_globallyUnloaded && !shouldLocallyUnload() && !getLinkPath().empty();
}

ADocument* TlxLinkSymbol::getOtherADoc(bool loadIfNeeded) const
{
    // A model may be in memory for another host's sake; this link must still report null while it
    // is itself unloaded.
    if (!wantsLoaded())
        return nullptr;
    if (ADocument* loaded = LinkedModels::get().find(getLinkPath()))
        return loaded;
    if (loadIfNeeded && getDocument())
        LinkedModels::get().load(*getDocument(), *this);
    // Looked up again after the attempt, so a failed load comes out as null.
    return LinkedModels::get().find(getLinkPath());
}

bool TlxLinkSymbol::isLoadedIntoOtherOpenDoc() const
{
    if (!getOtherADoc(false))
        return false;
    // Both sides are normalized before comparing, as two hosts may write the path of one file
    // differently.
    const AString path = normalizedLinkPath(getLinkPath());
    for (const ADocument* other : TalvoApplication::get().documents()) {
        // Linked documents are passed over because their links are never loaded on their own
        // account; only real hosts count.
        if (other == getDocument() || other->isLinked())
            continue;
        for (const ElementId id : other->idsOf<TlxLinkSymbol>())
            if (const auto* link = other->getElement<TlxLinkSymbol>(id);
                link && link->wantsLoaded() && normalizedLinkPath(link->getLinkPath()) == path)
                return true;
    }
    return false;
}

void TlxLinkSymbol::reloadOrUnloadIfFailure(ADocument* host, LinkLoadResult* result)
{
    if (!host)
        return;
    // Both obstacles are cleared before the reload so that the link counts as wanted. If the
    // reload fails, only the flag for everyone is set again; the current user's mark stays
    // cleared.
    setGloballyUnloaded_(false);
    if (TlxLinkSymbolLocallyUnloadData* data = TlxLinkSymbolLocallyUnloadData::getOrCreateDataForCurrentUser(host))
        data->setLocallyUnloaded(getId(), false);
    const LinkLoadResult outcome = LinkedModels::get().reload(*host, *this);
    if (!outcome.isSuccess())
        setGloballyUnloaded_(true);
    // Instances are touched whether the reload succeeded or not, since their graphics change
    // either way: new contents, or none.
    for (const ElementId instance : host->elements().ofType(getId()))
        if (Element* placed = host->getElement(instance))
            placed->markTouched();
    if (result)
        *result = outcome;
}

void TlxLinkSymbol::unloadInternal(ADocument* host, bool keepIfShared, ISaveSharedCoordinatesCallback* callback)
{
    if (!host)
        return;
    if (callback && fact(linkHasUnsavedLocations))
        callback->askToSave(*this);
    setGloballyUnloaded_(true);
    // The flag is already set, so this link no longer counts as wanting the model, and
    // releaseUnwanted() can drop it unless another link does. release() goes by path and asks no
    // one.
    if (keepIfShared)
        LinkedModels::get().releaseUnwanted();
    else
        LinkedModels::get().release(getLinkPath());
    for (const ElementId instance : host->elements().ofType(getId()))
        if (Element* placed = host->getElement(instance))
            placed->markTouched();
}

ExternalResourceReferenceMap TlxLinkSymbol::getExternalResourceReferences() const
{
    if (!m_reference.isValid())
        return {};
    return {{m_reference.getResourceType(), m_reference}};
}

void TlxLinkSymbol::visitFields(FieldVisitor& visit)
{
    ElementType::visitFields(visit);
    // For formats before v3 only the base fields are visited; a link read that way keeps an
    // invalid reference, and getLinkPath() falls back to the linkFilePath fact.
    if (!visit.since(ModelFormat::v3))
        return;
    visit("resource", m_reference);
    visit("parentLink", m_parentLinkId, Link::Reference);
    visit("globallyUnloaded", m_globallyUnloaded);
}

bool TalvoLinkUtils::isLinkLoadUnloadCommandDisabledInDocument(const ADocument* document)
{
    // True means disabled, and so does a null document, which has to be tested first.
    return !document || document->isReadOnly() || document->isFamilyOwned() || document->isLinked() ||
           document->fact(linkLoadingDisabled) || !document->enableCreateModelElemByEditModeCheck(true);
}

bool isGeneratedFromIFC(const TlxLinkSymbol* link)
{
    return link && link->isGeneratedFromIFC();
}

} // namespace tlv
