/*
 * Turns documents into members of a central model: it creates a central from a document, opens a
 * central as a user's local copy, and hooks a session onto a local copy that is already open. The
 * central is reached through a CentralStore, and versions go in and out through a
 * ModelAccessProvider between a begin and an end call. What ties a document to its central is the
 * LocalCopyState, which holds the central's GUID, the user and a claimed range of element ids, so
 * that state is set up before a session connects. Failures of the central are mostly turned into a
 * message and an empty result here, while readLatestVersion lets them reach its caller.
 */
#include "WorksharingSession.h"

#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Hooks/BedrockHooks.h"
#include "Bedrock/Hooks/ButtonId.h"
#include "Bedrock/Options/Options.h"
#include "CentralTransfer.h"
#include "LocalCopy.h"
#include "StoreDB/Central/CentralExceptions.h"
#include "StoreDB/Format/ElementStream.h"
#include "StoreDB/ManageDocOpen.h"
#include "StoreDB/ModelFile.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Document/UniqueElements.h"
#include "TalvoDB/Elements/ElementState.h"
#include "TalvoDB/Hooks/ModelHooks.h"
#include "TalvoDB/Worksharing/DocumentHistory.h"
#include "TalvoDB/Worksharing/ElementHistory.h"

namespace tlv {
namespace {

AString currentUser()
{
    return getOptions()->getUsernameAsAString();
}

// Returns the pair {0, 0} when the central is read-only, so a user who cannot write to it can
// still open a copy. Any other failure is passed on. makeWorkshared calls the store's own method
// instead, because a central it has just created must be writable.
std::pair<std::int64_t, std::int64_t> claimIdRange(CentralStore& store, std::int64_t atLeast)
{
    try {
        return store.claimIdRange(atLeast);
    } catch (const ModelServerException& failure) {
        if (failure.getState() != ModelServerStates::ReadOnly)
            throw;
        return {0, 0};
    }
}

// The name joins the central's file stem and the user: a central named Tower opened by ann gives
// Tower_ann.tlx in the local folder. The central's directory plays no part, so two centrals with
// the same stem lead to the same path; openCentral therefore compares GUIDs before it reuses a
// file found there.
FilePath localCopyPath(const CentralAddress& address, const AString& user)
{
    const AString model = FilePath(address.path).stem();
    return WorksharingSession::localFolder() / AString::format("%s_%s.tlx", model, user);
}

/// The document becomes the user's copy of the central, which gives new elements ids from `ids`.
LocalCopyState& becomeLocalCopy(ADocument& document, const CentralAddress& address, CentralStore& store,
                                const AString& user, std::pair<std::int64_t, std::int64_t> ids)
{
    LocalCopyState& state = makeLocalCopy(document);
    // The whole state is assigned, so members not named here, such as the borrowed and unsent
    // elements, go back to their defaults and nothing from an earlier central is carried over.
    state = {.centralPath = AString(address.path),
             .centralGuid = store.guid().asAString(),
             .user = user,
             .idNext = ids.first,
             .idEnd = ids.second};
    return state;
}

} // namespace

// Copies match by the central's GUID and the user, not by path, so a central that was moved or
// made anew is told apart correctly. Only documents with an installed session count. The result is
// null when the document is no local copy or no other one matches.
const ADocument* WorksharingSession::otherCopyOfTheSameUser(const ADocument& document)
{
    const LocalCopyState* copy = findLocalCopy(document);
    if (!copy)
        return nullptr;
    for (const ADocument* other : TalvoApplication::get().documents()) {
        const LocalCopyState* otherCopy = other != &document && of(*other) ? findLocalCopy(*other) : nullptr;
        if (otherCopy && otherCopy->centralGuid == copy->centralGuid && otherCopy->user == copy->user)
            return other;
    }
    return nullptr;
}

// Does nothing for a document that is no local copy or that already has a session, so a repeated
// call is harmless. The session stays installed even when the central cannot be reached or fails
// its check; only the steps that need the central are left out.
void WorksharingSession::attach(ADocument& document)
{
    if (!findLocalCopy(document) || of(document))
        return;
    document.setFact(worksharingEnabled, true);
    WorksharingSession& session = install(document);
    if (!session.connect())
        return;
    // A central that could not be looked at has been reported already.
    if (const std::optional<bool> corrupt = session.checkCentral(); corrupt != false) {
        // Asks whether there is an answer at all, not what the answer is. At this point the
        // optional holds true or is empty, and the empty case must not produce a second message.
        if (corrupt)
            UIHook::reportStdMessageOrLog(
                AString::formatRes(ResourceId("Worksharing_CentralCorrupt"), session.localCopy().centralPath,
                                   AString::loadString(ResourceId("Worksharing_FailsItsCheck"))));
        return;
    }
    // A copy whose file was left before what it gave back was noted, by a crash or by closing without saving, would
    // otherwise change what others may have taken since.
    const bool reconciled = session.withRetries([&] {
        session.forgetWhatItNoLongerHolds();
        session.takeNoIdTheCentralHasHad();
    });
    // Newer versions are taken in only once the copy's holdings and ids agree with the central; if
    // that failed, the document stays as its file left it.
    if (reconciled)
        session.reloadLatest();
}

// Writes the document as version 1 of an empty central and restarts the document's history to
// match. The store must be new: the version numbers are built from its latest version with a fixed
// count of 1.
void WorksharingSession::writeFirstVersion(ADocument& document, CentralStore& store, const AString& user)
{
    // The provider wants shared ownership, but the caller owns the store. The empty deleter keeps
    // the store alive when the provider goes, and the store must outlive this function's provider.
    ModelAccessProvider provider(std::shared_ptr<CentralStore>(&store, [](CentralStore*) {}), user);
    const CentralVersion empty = store.latest();
    const FileVersionNumbers base = CentralTransfer::versionNumbers(empty);
    const FileVersionNumbers first{base.first, 1};
    const EpisodeGUID episode = GUIDvalue::generate();
    Arr<DataKey> keys;
    // Key types are numbered from 1, so the loop includes dataKeyTypeCount itself. The first
    // version writes a stream for each type, whereas a later synchronise writes only settings,
    // worksets and elements.
    for (std::uint32_t type = 1; type <= dataKeyTypeCount; ++type)
        keys.emplace_back(type);
    provider.beginWriteData(&base, &empty.episode, &first, keys, nullptr);
    Arr<ElementId> all = document.elements().all();
    // Elements with transient ids do not go to the central. The filtered list serves the stream,
    // its element count, the stamps and the increment table alike, so these four always agree.
    std::erase_if(all, [](ElementId id) { return id.value() >= ElemTable::firstTransientId; });
    for (const DataKey& key : keys) {
        if (key.isElementStreams())
            CentralTransfer::writeStream(provider, key, "0", writeElementStream(document, all),
                                         std::uint32_t(all.size()));
        else if (key.getType() == std::uint32_t(DataKeyType::DocumentSettings))
            CentralTransfer::writeStream(provider, key, "", CentralTransfer::settingsOf(document), 1);
        else if (key.getType() == std::uint32_t(DataKeyType::Worksets))
            CentralTransfer::writeStream(provider, key, "", CentralTransfer::worksetsOf(document), 1);
        else
            CentralTransfer::writeStream(provider, key, "", CentralTransfer::emptyTable(), 1);
    }
    // The stamps must be set before endWriteData, which finishes the version. Every element counts
    // as added, since the central held none before.
    provider.setElementStamps({.added = all});
    provider.endWriteData(&first, &episode, AString::loadString(ResourceId("Worksharing_FirstVersion")), false);

    DocumentHistory& history = *DocumentHistoryAccess(document).ptr();
    // The central's versions number their episodes afresh.
    history.clear();
    const EpisodeId firstEpisode = history.addEpisode(episode, user);
    history.getIncrementTable().add({first, firstEpisode, {{"0", std::uint32_t(all.size())}}});
    // Episodes that ended under the old history are dropped before the first one is closed,
    // because the history they were numbered in has just been cleared.
    elementHistoryOf(document).forgetEndedEpisodes();
    elementHistoryOf(document).endEpisode(firstEpisode);
}

// Makes a new central at the address the session already has and fills it from this document. The
// new GUID is stored in the copy, so local copies of the former central no longer match it. The
// result is true only if the session also connects to the new central and the local file is saved.
bool WorksharingSession::saveAsNewCentral()
{
    const CentralAddress where = address();
    try {
        std::shared_ptr<CentralStore> store = createCentralStore(where);
        LocalCopyState& state = localCopy();
        state.centralGuid = store->guid().asAString();
        // The first version contains the document as it stands, including changes not yet sent, so
        // nothing is left to send and no element is borrowed from the new central.
        state.borrowed.clear();
        state.unsent.clear();
        state.unsentAdded.clear();
        writeFirstVersion(m_document, *store, state.user);
        // The old store is let go and the corrupt mark cleared, so connect() starts from nothing
        // and the verdict on the former central does not block the new one.
        m_store.reset();
        m_corrupt = false;
        return connect() && saveLocalCopy();
    } catch (const ModelServerException& failure) {
        return report(failure);
    }
}

// Refuses documents that are already workshared, are local copies, belong to a family or are
// linked. On success the document itself becomes the user's local copy: its save path moves to the
// local folder and it is saved there.
bool WorksharingSession::makeWorkshared(ADocument& document, const CentralAddress& address)
{
    if (document.isWorksharingEnabled() || findLocalCopy(document) || document.isFamilyOwned() || document.isLinked())
        return false;
    // Every copy is to find the same unique elements in the central.
    UniqueElementsTracking::ensureFor(document);
    const AString user = currentUser();
    std::shared_ptr<CentralStore> store;
    try {
        try {
            store = createCentralStore(address);
        } catch (const CentralModelException& failure) {
            // An existing central is replaced only after the user says yes. Otherwise the
            // exception goes on to the outer handler, which stays silent for ModelAlreadyExists
            // because the user has already answered the question.
            if (failure.getState() != ModelServerStates::ModelAlreadyExists ||
                UIHook::askQueryOverwriteCentralModel(AString(address.path)) != ButtonId::Yes)
                throw;
            CentralStore::drop(*connectTo(address, SqliteConnection::Mode::OpenExisting));
            store = createCentralStore(address);
        }
        // The range is asked for from the document's next id on, so ids handed out later do not
        // meet those of elements already present.
        const auto [idBegin, idEnd] = store->claimIdRange(document.elements().nextId());
        LocalCopyState& state = becomeLocalCopy(document, address, *store, user, {idBegin, idEnd});
        // Runs before the first version is written, so the central has at least one workset from
        // the start.
        if (document.service<Worksets>().names().empty())
            document.service<Worksets>().create(AString::loadString(ResourceId("Worksharing_FirstWorkset")));
        document.allocateIdsFrom(idBegin, idEnd);
        document.setFact(worksharingEnabled, true);

        writeFirstVersion(document, *store, user);
        // Remembers the workset names as they were sent, the same way synchronize does after each
        // version.
        state.worksetsSeen = document.service<Worksets>().names();
    } catch (const ModelServerException& failure) {
        document.setFact(worksharingEnabled, false);
        if (failure.getState() != ModelServerStates::ModelAlreadyExists)
            UIHook::handleModelServerStateError(ModelPath(FilePath(address.path)), failure.getState(), false);
        return false;
    }

    const FilePath local = localCopyPath(address, user);
    FileUtil::createDirectory(local.directory());
    document.setSavePath(ModelPath(local));
    WorksharingSession& session = install(document);
    session.connect();
    session.refreshOwners();
    return session.saveLocalCopy();
}

// Builds a project document from the central without making it a local copy: it gets no
// LocalCopyState, no id range and no file. `prepare` runs after the downloaded data is applied,
// while the document is still being created. Failures are thrown to the caller, including the one
// for a central that fails its soundness check.
ADocument& WorksharingSession::readLatestVersion(const CentralAddress& address,
                                                 const std::function<void(ADocument&)>& prepare)
{
    const std::shared_ptr<CentralStore> store = openCentralStore(address);
    if (!store->isSound())
        throw CentralModelCorruptException(FunctionId(), AString(address.path));
    ModelAccessProvider provider(store, currentUser());
    // A count of 0 with no known episode stands for a reader that has nothing yet, so the whole
    // model is read and not just recent changes.
    const FileVersionNumbers everything{FileVersionNumbers::latestGeneration, 0};
    provider.beginReadData(&everything, nullptr, CentralTransfer::synchronizedKeys, nullptr, nullptr);
    const CentralTransfer::Download data = CentralTransfer::download(provider);
    provider.endReadData(false);
    return TalvoApplication::get().createDocument(DocumentKind::Project, [&](ADocument& made) {
        CentralTransfer::applyDownload(data, made);
        prepare(made);
    });
}

// Both ways end in standardOpenDocumentFile: a local file that belongs to this central is opened
// as it is, and otherwise one is built from a download, saved, closed and then opened from disk.
// An empty reference is returned after a failure has been reported.
ProjectRef WorksharingSession::openCentral(const CentralAddress& address)
{
    const AString user = currentUser();
    std::shared_ptr<CentralStore> store;
    const FilePath local = localCopyPath(address, user);
    try {
        store = openCentralStore(address);
        // A copy of a central that was made anew since is kept, under a name of its own, and a new copy is made.
        if (FileUtil::fileExists(local)) {
            const Stored<ModelFile> existing = ModelFile::read(local);
            // A file that cannot be read is not renamed or overwritten but handed to the normal
            // open as well, so the user's work in it is not replaced by a fresh download.
            if (!existing || centralGuidOfLocalCopyStream(existing->worksharing) == store->guid().asAString())
                return ManageDocOpen::standardOpenDocumentFile(ModelPath(local));
            const FilePath aside = AutoName::newFile(local.directory(), local.stem() + "_replaced", "tlx");
            if (!FileUtil::rename(local, aside))
                throw CentralModelException(FunctionId(), local.asAString(), ModelServerStates::OperationFailed);
        }
        if (!store->isSound())
            throw CentralModelCorruptException(FunctionId(), AString(address.path));

        ModelAccessProvider provider(store, user);
        CentralTransfer::keepInServerCache(provider, address, store->guid());
        const FileVersionNumbers everything{FileVersionNumbers::latestGeneration, 0};
        provider.beginReadData(&everything, nullptr, CentralTransfer::synchronizedKeys, nullptr, nullptr);
        const CentralTransfer::Download data = CentralTransfer::download(provider);
        // Others may synchronise during the download. The history below is filled only up to the
        // version actually read; otherwise the copy would claim versions whose elements it lacks,
        // and later reloads would skip them.
        const std::int64_t upTo = provider.readUpTo();
        provider.endReadData(false);
        const auto [idBegin, idEnd] = claimIdRange(*store, 0);

        ADocument& document = TalvoApplication::get().createDocument(DocumentKind::Project, [&](ADocument& made) {
            becomeLocalCopy(made, address, *store, user, {idBegin, idEnd});
            CentralTransfer::applyDownload(data, made);
            made.allocateIdsFrom(idBegin, idEnd);
            made.setFact(worksharingEnabled, true);
            DocumentHistory& history = *DocumentHistoryAccess(made).ptr();
            // Element counts by version and stream name. If version 3 added stream "2" with 40
            // elements, totals[3]["2"] is 40; a version without an element stream gets an empty
            // map in the increment table.
            Map<std::int64_t, Map<std::string, std::uint32_t>> totals;
            for (const CentralStream& stream : store->streamsChanged({int(DataKeyType::ElementStreams)}, 0, upTo))
                totals[stream.version][stream.name] = stream.elementCount;
            for (const CentralVersion& version : CentralTransfer::versionsUpTo(*store, 0, upTo)) {
                const Map<std::string, std::uint32_t>* found = findValue(totals, version.count);
                history.getIncrementTable().add({CentralTransfer::versionNumbers(version),
                                                 history.addEpisode(version.episode, version.user),
                                                 found ? *found : Map<std::string, std::uint32_t>()});
            }
        });
        FileUtil::createDirectory(local.directory());
        const Stored<void> saved = saveModel(document, local);
        // Closed before the result is looked at, so the temporary document does not stay open when
        // saving fails.
        TalvoApplication::get().closeDocument(document);
        if (!saved) {
            UIHook::reportStdMessageOrLog(saved.error().message);
            return {};
        }
    } catch (const CentralModelCorruptException& damage) {
        UIHook::reportStdMessageOrLog(
            AString::formatRes(ResourceId("Worksharing_CentralCorrupt"), AString(address.path), damage.getMessage()));
        return {};
    } catch (const ModelServerException& failure) {
        UIHook::handleModelServerStateError(ModelPath(FilePath(address.path)), failure.getState(), false);
        return {};
    } catch (const ElementIdClash& clash) {
        reportIdClash(clash, AString(address.path));
        return {};
    } catch (const MalformedData& damage) {
        UIHook::reportStdMessageOrLog(AString::formatRes(ResourceId("Worksharing_CentralCorrupt"),
                                                         AString(address.path), AString(damage.what())));
        return {};
    }
    return ManageDocOpen::standardOpenDocumentFile(ModelPath(local));
}

} // namespace tlv
