/*
 * Keeps one table of opened link documents, keyed by normalized link path; load fills it through
 * the installed opener, and release, forget and releaseUnwanted take entries out. Two static
 * observers drive it: a closing host drops the models that no remaining host wants, and a change
 * other than a committed transaction has followLinksOf bring the table in line with the link
 * types. Before a model enters the table, its own links are followed to see whether they lead back
 * to the host's files. Built graphics are kept in the table entry and so go with it. setOpener has
 * to run before a load can succeed.
 */
#include "LinkedModels.h"

#include "Bedrock/Events/SelfRegisteringEventObserver.h"
#include "Bedrock/Files/FileUtil.h"
#include "DrawKernel/Nodes/GLinkedModel.h"
#include "DrawKernel/Nodes/GRep.h"
#include "TalvoDB/DesignOptions/DesignOptionMgr.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/DocumentEvents.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Hooks/ModelHooks.h"
#include "TalvoDB/Links/TlxLinkInstance.h"
#include "TalvoDB/Links/TlxLinkSymbol.h"
#include "TalvoDB/Links/TlxLinkSymbolLocallyUnloadData.h"
#include "TalvoDB/Resources/ExternalResourceLoading.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/ViewScene.h"

#include <algorithm>

namespace tlv {
namespace {

// An empty path matches nothing, not even another empty one, so a link without a file is not
// mistaken for the host.
bool samePath(const AString& a, const AString& b)
{
    return !a.empty() && normalizedLinkPath(a) == normalizedLinkPath(b);
}

/// The graphics of a linked model's own elements, in its coordinates, each under a node that names it: types, views and
/// what belongs to one view show nothing of themselves. The host's view decides the categories; the linked model's
/// primary design options show. Neighbours are nested by place, so that picking in the link passes over the most.
GNodePtr buildLinkedGraphics(const ADocument& linked, const DBView* hostView)
{
    Arr<std::shared_ptr<const GLinkedElement>> shownElements;
    const bool isPlan = hostView && hostView->getPlanRange();
    for (const ElementId id : linked.elements().all()) {
        const Element* element = linked.getElement(id);
        if (!element || element->isTransient() || element->isElementViewSpecific() || kindCast<ElementType>(element) ||
            kindCast<DBView>(element) || kindCast<TlxLinkInstance>(element))
            continue;
        if (hostView && hostView->getHiddenCategories().contains(element->getCategoryId()))
            continue;
        if (const ElementId option = element->getDesignOptionId();
            option.isValid() && !DesignOptionMgr::of(linked).isOptionShown(option, ElementId()))
            continue;
        // In a plan each element is drawn for the host's view, since what shows depends on where
        // the plan cuts; elsewhere the element's own graphics do.
        const GRepPtr rep = isPlan ? element->createGraphics(*hostView) : element->getGRep();
        if (!rep || rep->isEmpty())
            continue;
        auto shown = std::make_shared<GLinkedElement>(id);
        for (const GNodePtr& node : rep->subNodes())
            shown->attachSubNode(node);
        shownElements.push_back(std::move(shown));
    }
    return std::make_shared<GLinkedModel>(std::move(shownElements));
}

/// Of a document whose `DocumentDestroyed` is being raised: it no longer counts as a host.
constexpr Fact<bool> documentIsClosing{"documentIsClosing"};

// Linked models can stand among the application's documents too; they do not count as hosts, so
// their own links keep nothing loaded.
bool isOpenHost(const ADocument* document)
{
    return document && !document->isLinked();
}

/// Follows the application's documents: a host that closes may leave a linked model that nobody wants.
class LinkedModelsFollowDocuments final : public SelfRegisteringEventObserver<DocumentDestroyed> {
    void handleEvent(DocumentDestroyed& event) override
    {
        ADocument* closing = event.getDocument();
        if (!closing)
            return;
        // A linked model closed by someone else, as when the application closes all, is forgotten here.
        if (closing->isLinked()) {
            // When closeEntry began the close, the entry has been taken out already and this finds
            // nothing to erase.
            LinkedModels::get().forget(*closing);
            return;
        }
        // The mark has to be set before the sweep, which would otherwise count this document's
        // links as wanted if the application still lists it.
        closing->setFact(documentIsClosing, true);
        LinkedModels::get().releaseUnwanted();
    }
};

const LinkedModelsFollowDocuments followDocuments;

/// Undo, redo and rollback change whether links are unloaded; what is loaded follows them.
class LinkedModelsFollowChanges final : public SelfRegisteringEventObserver<DocumentChangedEventArgs> {
    void handleEvent(DocumentChangedEventArgs& event) override
    {
        ADocument* host = event.getDocument();
        // A committed transaction is passed over, so whoever changes a link within one has to load
        // or release its model itself.
        if (!host || host->isLinked() || event.operation == UndoOperation::TransactionCommitted)
            return;
        const auto touchesLinks = [&](const Arr<ElementId>& ids) {
            return std::ranges::any_of(ids, [&](ElementId id) {
                const Element* element = host->getElement(id);
                return kindCast<TlxLinkSymbol>(element) || kindCast<TlxLinkSymbolLocallyUnloadData>(element);
            });
        };
        // What was deleted is gone already, and may have been a link type or a user's setting.
        const bool deletedAny = !event.ids.deleted.empty() && !host->idsOf<TlxLinkSymbol>().empty();
        if (deletedAny || touchesLinks(event.ids.modified) || touchesLinks(event.ids.added))
            LinkedModels::get().followLinksOf(*host);
    }
};

const LinkedModelsFollowChanges followChanges;

} // namespace

AString normalizedLinkPath(const AString& path)
{
    // A path with a scheme names no file on disk and is compared as it is written; others are
    // brought to their canonical form.
    return path.contains("://") ? path : FileUtil::canonicalPath(FilePath(path.utf8())).asAString();
}

LinkedModels& LinkedModels::get()
{
    static LinkedModels models;
    return models;
}

void LinkedModels::setOpener(Opener opener, LinkPathReader linkPaths)
{
    m_opener = std::move(opener);
    m_linkPaths = std::move(linkPaths);
}

// The pointer leads into m_entries, so it holds only until an entry is added or erased; copy what
// is needed before doing either.
LinkedModels::Entry* LinkedModels::findEntry(const AString& path)
{
    const AString normalized = normalizedLinkPath(path);
    const auto found = std::ranges::find(m_entries, normalized, &Entry::path);
    return found == m_entries.end() ? nullptr : &*found;
}

const LinkedModels::Entry* LinkedModels::findEntry(const AString& path) const
{
    return const_cast<LinkedModels*>(this)->findEntry(path);
}

ADocument* LinkedModels::find(const AString& path) const
{
    const Entry* entry = path.empty() ? nullptr : findEntry(path);
    return entry ? entry->document : nullptr;
}

// Goes depth first through the links held in files. If the host is H, A links B and B links H,
// then asking about A reads the links of A, then those of B, and finds H. Without a link path
// reader only a direct match counts.
bool LinkedModels::leadsTo(const AString& path, const Arr<AString>& hostFiles, Set<AString>& seen) const
{
    if (std::ranges::any_of(hostFiles, [&](const AString& file) { return samePath(path, file); }))
        return true;
    // A path already in seen has been followed or is being followed, so models that link each
    // other in a ring end here instead of recursing for ever, and a file reached twice is read
    // once.
    if (path.empty() || !seen.insert(normalizedLinkPath(path)).second || !m_linkPaths)
        return false;
    const Arr<AString> linked = m_linkPaths(path);
    return std::ranges::any_of(linked, [&](const AString& next) { return leadsTo(next, hostFiles, seen); });
}

namespace {

/// The files that hold the host's model: its own, and the central model of a local copy, which every copy shares.
Arr<AString> filesOfHost(const ADocument& host)
{
    // A host with neither path gives an empty list, and then no link is found to lead back to it.
    Arr<AString> files;
    for (const ModelPath& file : {host.getSavePath(), host.getWorksharingCentralModelPath()})
        if (!file.isEmpty())
            files.push_back(file.getPath());
    return files;
}

bool isServedByAnother(const ExternalResourceReference& reference)
{
    return reference.isValid() && !reference.isUsingBuiltInLocalServer_();
}

/// The file on this machine that holds a server's linked model, or empty when the server did not deliver one.
AString fileFromServer(const ADocument& host, const TlxLinkSymbol& link, LinkLoadResult& result,
                       ExternalResourceLoadData* served)
{
    ExternalResourceLoadData loaded = ExternalResourceUtils::loadExternalResource(
        host, link.getResourceReference(), ExternalResourceLoadOperation::Automatic);
    AString file;
    switch (loaded.getLoadStatus()) {
    case ExternalResourceLoadStatus::Success:
        file = loaded.getLoadContent_()->getLoadedFilePath();
        break;
    case ExternalResourceLoadStatus::ServerNotAvailable:
    case ExternalResourceLoadStatus::ServerFailure:
        result.type = LinkLoadResultType::ServerFailed;
        break;
    case ExternalResourceLoadStatus::Unreadable:
        result.type = LinkLoadResultType::NotAModel;
        break;
    // Other statuses leave both the file and the result untouched, so the check below turns them
    // into NotFound.
    default:
        break;
    }
    // Also catches a server that reports success but names no file; ServerFailed and NotAModel are
    // kept, as they are no success.
    if (file.empty() && result.isSuccess())
        result.type = LinkLoadResultType::NotFound;
    // Handed over last, because the status and the file path are read from it above.
    if (served)
        *served = std::move(loaded);
    return file;
}

void keepResult(ExternalResourceLoadData* served, const LinkLoadResult& result)
{
    // Writes nothing when the caller asked for no answer, or when the answer carries no content of
    // the link kind.
    if (auto* content = served ? dynamic_cast<LinkLoadContent*>(served->getLoadContentForWrite()) : nullptr)
        content->setLinkLoadResult(result);
}

} // namespace

LinkLoadResult LinkedModels::checkAgainstItsHost(const ADocument& host, const TlxLinkSymbol& link)
{
    LinkLoadResult result{.path = link.getLinkPath(), .reference = link.getResourceReference()};
    AString file = link.getLinkPath();
    if (isServedByAnother(link.getResourceReference())) {
        result.path = link.getResourceReference().getPathForUser();
        // Server failures go into this copy, which is dropped, so the answer can only be Loaded or
        // LinksToItsHost. An empty file then leads nowhere and gives Loaded.
        LinkLoadResult served = result;
        file = fileFromServer(host, link, served, nullptr);
    }
    Set<AString> seen;
    if (leadsTo(file, filesOfHost(host), seen))
        result.type = LinkLoadResultType::LinksToItsHost;
    return result;
}

LinkLoadResult LinkedModels::load(const ADocument& host, const TlxLinkSymbol& link, ExternalResourceLoadData* served)
{
    LinkLoadResult result{.path = link.getLinkPath(), .reference = link.getResourceReference()};
    const ExternalResourceReference& reference = link.getResourceReference();
    const bool viaServer = isServedByAnother(reference);
    if (viaServer)
        result.path = reference.getPathForUser();
    // A loaded model is answered before any server is asked; served then stays as the caller made
    // it.
    if (Entry* entry = findEntry(link.getLinkPath()); entry && entry->document)
        return result;

    AString file = link.getLinkPath();
    if (viaServer) {
        file = fileFromServer(host, link, result, served);
        if (file.empty()) {
            keepResult(served, result);
            return result;
        }
    }
    // The entry is keyed by the link's path and not by the file a server delivered, because find,
    // release and getGraphics are all asked by link path.
    result = openFile(host, link.getLinkPath(), file, std::move(result));
    keepResult(served, result);
    return result;
}

LinkLoadResult LinkedModels::openFile(const ADocument& host, const AString& key, const AString& file,
                                      LinkLoadResult result)
{
    const Arr<AString> hostFiles = filesOfHost(host);
    // Checked before the opener runs, so that the host's own file is not opened a second time as a
    // linked model.
    if (std::ranges::any_of(hostFiles, [&](const AString& own) { return samePath(file, own); })) {
        result.type = LinkLoadResultType::LinksToItsHost;
        return result;
    }
    if (!m_opener) {
        result.type = LinkLoadResultType::NotAModel;
        return result;
    }
    const OpenOutcome opened = m_opener(file);
    if (!opened.document) {
        // An opener that gives no document but leaves failure at its default of Loaded would
        // otherwise pass for a success.
        result.type = opened.failure == LinkLoadResultType::Loaded ? LinkLoadResultType::NotAModel : opened.failure;
        return result;
    }
    // The model's own links are followed from the model just read, so that its file is read once.
    Set<AString> seen{normalizedLinkPath(file)};
    const ADocument& linked = *opened.document;
    // One seen set serves all the links of the model and starts with its own file, so a chain that
    // returns to this model stops there.
    const bool leadsBack = std::ranges::any_of(linked.idsOf<TlxLinkSymbol>(), [&](ElementId id) {
        const auto* own = linked.getElement<TlxLinkSymbol>(id);
        return own && leadsTo(own->getLinkPath(), hostFiles, seen);
    });
    // The document has no entry yet, so it has to be closed here; nothing else would find it to
    // release it.
    if (leadsBack) {
        TalvoApplication::get().closeDocument(*opened.document);
        result.type = LinkLoadResultType::LinksToItsHost;
        return result;
    }
    m_entries.push_back({normalizedLinkPath(key), opened.document, {}});
    return result;
}

// The old document is closed before the file is read again, so a failed read leaves the model
// unloaded for every host that shares it.
LinkLoadResult LinkedModels::reload(const ADocument& host, const TlxLinkSymbol& link)
{
    release(link.getLinkPath());
    return load(host, link);
}

// The entry goes before its document is closed: a close that raises DocumentDestroyed comes back
// to forget, which erases from the same table and would make the index stale.
void LinkedModels::closeEntry(std::size_t index)
{
    ADocument* document = m_entries[index].document;
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(index));
    if (document)
        TalvoApplication::get().closeDocument(*document);
}

// A copy of the table, so later loads and releases do not disturb a caller's loop; the document
// pointers in it last only until their models are closed.
Arr<std::pair<AString, ADocument*>> LinkedModels::loaded() const
{
    Arr<std::pair<AString, ADocument*>> documents;
    for (const Entry& entry : m_entries)
        documents.emplace_back(entry.path, entry.document);
    return documents;
}

void LinkedModels::forget(const ADocument& linked)
{
    std::erase_if(m_entries, [&](const Entry& entry) { return entry.document == &linked; });
}

void LinkedModels::release(const AString& path)
{
    const Entry* entry = path.empty() ? nullptr : findEntry(path);
    if (!entry)
        return;
    // Copied because closeEntry destroys the entry that holds it. The redraw follows the close, so
    // that getGraphics no longer finds the model.
    const AString normalized = entry->path;
    closeEntry(static_cast<std::size_t>(entry - m_entries.data()));
    redrawHostsOf(normalized);
}

void LinkedModels::redrawHostsOf(const AString& path)
{
    for (ADocument* host : TalvoApplication::get().documents()) {
        if (!isOpenHost(host) || host->fact(documentIsClosing))
            continue;
        for (const ElementId id : host->idsOf<TlxLinkSymbol>())
            if (const auto* link = host->getElement<TlxLinkSymbol>(id); link && samePath(link->getLinkPath(), path)) {
                // One matching link is enough, as this redraws all link instances of the host.
                redrawInstancesOf(*host);
                break;
            }
    }
}

void LinkedModels::releaseUnwanted()
{
    // The wishes of all open hosts are gathered before anything is closed, since one host that
    // wants a model keeps it for the others.
    Set<AString> wanted;
    for (const ADocument* host : TalvoApplication::get().documents()) {
        if (!isOpenHost(host) || host->fact(documentIsClosing))
            continue;
        for (const ElementId id : host->idsOf<TlxLinkSymbol>())
            if (const auto* link = host->getElement<TlxLinkSymbol>(id); link && link->wantsLoaded())
                wanted.insert(normalizedLinkPath(link->getLinkPath()));
    }
    // Goes backwards because closeEntry shifts later entries down. With entries 0, 1 and 2 and
    // only 1 unwanted, 2 is checked first, 1 is closed, and 0 still has its index.
    for (std::size_t index = m_entries.size(); index-- > 0;)
        if (!wanted.contains(m_entries[index].path)) {
            const AString path = m_entries[index].path;
            closeEntry(index);
            redrawHostsOf(path);
        }
}

GNodePtr LinkedModels::getGraphics(const AString& path, const DBView* hostView, double raisedBy)
{
    Entry* entry = path.empty() ? nullptr : findEntry(path);
    if (!entry || !entry->document)
        return nullptr;
    std::optional<PlanRange> range = hostView ? hostView->getPlanRange() : std::nullopt;
    // Brings the host's range into the model's heights: for an instance raised by 3, a host plan
    // that cuts at 4 cuts the model at 1.
    if (range)
        range = range->lowered(raisedBy);
    // The key holds no view, so two views with equal ranges and hidden categories share one set of
    // graphics. A view without a plan range has an empty range here, whatever raisedBy is.
    GraphicsKey key{range, hostView ? hostView->getHiddenCategories() : Set<ElementId>()};
    for (const auto& [kept, graphics] : entry->graphics)
        if (kept == key)
            return graphics;
    // The build below is given the host's view and not the lowered range, so this object has to
    // stay alive until that call returns, though nothing reads it.
    const std::optional<PlanRangeLowering> lowering =
        range ? std::optional<PlanRangeLowering>(std::in_place, raisedBy) : std::nullopt;
    GNodePtr built = buildLinkedGraphics(*entry->document, hostView);
    // The entry found at the top is still used here, so building the graphics must not load or
    // release a model.
    entry->graphics.emplace_back(std::move(key), built);
    return built;
}

void LinkedModels::addNestedLinkTypes(ADocument& host, const TlxLinkSymbol& link, ADocument& linked)
{
    bool anyNested = false;
    for (const ElementId id : linked.idsOf<TlxLinkSymbol>()) {
        const auto* own = linked.getElement<TlxLinkSymbol>(id);
        // Only direct links are taken over: if the host links A, A links B and B links C, the host
        // gets a type for B but none for C.
        if (!own || own->getIsNestedLink())
            continue;
        anyNested = true;
        auto nested = std::make_unique<TlxLinkSymbol>(own->getName());
        // Has to come before addElement. The types only stand for what the linked model links, and
        // load passes of the host skip them as nested.
        nested->setTransientBeforeAddingToDocument();
        nested->setResourceReference(own->getResourceReference());
        nested->setParentLinkId(link.getId());
        host.addElement(std::move(nested));
    }
    // Warns once for the link, however many nested types it brought.
    if (anyNested)
        UIHook::reportWarnSecondLevelLinks(link.getName(), host.getTitleForDisplay());
}

Map<AString, LinkLoadResult> LinkedModels::loadLinksOf(ADocument& host, Arr<ExternalResourceLoadData>* served)
{
    Map<AString, LinkLoadResult> results;
    if (host.isLinked())
        return results;
    for (const ElementId id : host.idsOf<TlxLinkSymbol>()) {
        const auto* link = host.getElement<TlxLinkSymbol>(id);
        if (!link || link->getIsNestedLink() || !link->wantsLoaded())
            continue;
        // Asked before the load, since afterwards a model that was there already and one just
        // opened look the same; nested types are added only for the latter.
        const bool wasLoaded = find(link->getLinkPath()) != nullptr;
        ExternalResourceLoadData fromServer;
        const LinkLoadResult result = load(host, *link, &fromServer);
        results[link->getName()] = result;
        // Without a valid request id no server was asked, as for a plain file or a model already
        // loaded, and there is no answer to pass on.
        if (served && fromServer.getLoadRequestId().isValid())
            served->push_back(std::move(fromServer));
        if (ADocument* linked = result.isSuccess() ? find(link->getLinkPath()) : nullptr; linked && !wasLoaded)
            addNestedLinkTypes(host, *link, *linked);
    }
    redrawInstancesOf(host);
    return results;
}

// Closes what is no longer wanted, then loads what is wanted and missing. Models still loaded are
// left alone, so an undo does not read their files again, and failures are dropped without a word.
void LinkedModels::followLinksOf(ADocument& host)
{
    releaseUnwanted();
    for (const ElementId id : host.idsOf<TlxLinkSymbol>())
        if (const auto* link = host.getElement<TlxLinkSymbol>(id);
            link && link->wantsLoaded() && !find(link->getLinkPath()))
            load(host, *link);
    redrawInstancesOf(host);
}

void LinkedModels::redrawInstancesOf(ADocument& host)
{
    const Arr<ElementId> instances = host.idsOf<TlxLinkInstance>();
    // Spares the walk over all views in a host that places no link.
    if (instances.empty())
        return;
    for (const ElementId id : host.getAllDBViews())
        if (const DBView* view = host.getElement<DBView>(id))
            ViewScene::markElementsChanged(*view, instances);
}

} // namespace tlv
