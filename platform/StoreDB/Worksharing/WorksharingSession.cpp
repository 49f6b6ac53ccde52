#include "WorksharingSession.h"

#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Hooks/BedrockHooks.h"
#include "Bedrock/Hooks/ButtonId.h"
#include "Bedrock/Options/Options.h"
#include "LocalCopy.h"
#include "ServerCache.h"
#include "StoreDB/Central/CentralExceptions.h"
#include "StoreDB/Central/PostgresConnection.h"
#include "StoreDB/Central/SqliteConnection.h"
#include "StoreDB/Format/ElementStream.h"
#include "StoreDB/Format/StrictFields.h"
#include "StoreDB/ManageDocOpen.h"
#include "StoreDB/ModelFile.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/DocumentScopes.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Document/UniqueElements.h"
#include "TalvoDB/EditModes/EditModeMgr.h"
#include "TalvoDB/Failures/FailureMessage.h"
#include "TalvoDB/Failures/FailureResolution.h"
#include "TalvoDB/Hooks/ModelHooks.h"
#include "TalvoDB/Links/TlxLinkSymbolLocallyUnloadData.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TalvoDB/Worksharing/CommitGuard.h"
#include "TalvoDB/Worksharing/DocumentHistory.h"
#include "TalvoDB/Worksharing/ElementHistory.h"
#include "WorksharingUtils.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace tlv {
namespace {

constexpr FailureDefinitionId elementOwnedByOther{"Failure_ElementOwnedByOther", FailureSeverity::Error};

/// What stays with the user who made it: the links that they unloaded for themselves, and the edit mode they run,
/// which in another copy would run with no tool.
bool isEachUsersOwn(const Element* element)
{
    return kindCast<TlxLinkSymbolLocallyUnloadData>(element) || kindCast<EditModeMgr>(element);
}

/// The keys that the model itself writes at each synchronise; the others are written once, when it is made.
const Arr<DataKey> synchronizedKeys{DataKey(DataKeyType::DocumentSettings), DataKey(DataKeyType::Worksets),
                                    DataKey(DataKeyType::ElementStreams)};

/// How long a synchronise tries again when another one came first.
constexpr std::chrono::seconds retryLimit{10};
constexpr std::chrono::milliseconds retryPause{200};

/// The session lives as a service of its document.
struct SessionHolder {
    Owner<WorksharingSession> session;
};

AString currentUser()
{
    return getOptions()->getUsernameAsAString();
}

FileVersionNumbers versionNumbers(const CentralVersion& version)
{
    return {static_cast<std::uint32_t>(version.generation), static_cast<std::uint32_t>(version.count)};
}

std::string settingsOf(ADocument& document)
{
    std::string bytes;
    Strict<FieldWriter> writer(bytes);
    document.visitFields(writer);
    return bytes;
}

std::string worksetsOf(const ADocument& document)
{
    std::string bytes;
    Strict<FieldWriter> writer(bytes);
    Map<PartitionId, AString> names = document.service<Worksets>().names();
    writer("worksets", names);
    return bytes;
}

Map<PartitionId, AString> readWorksets(std::string_view bytes)
{
    Strict<FieldReader> reader(bytes);
    Map<PartitionId, AString> names;
    reader("worksets", names);
    reader.require(reader.atEnd(), "worksets");
    return names;
}

/// A key that the model does not fill yet still holds a table, empty, in its own format.
std::string emptyTable()
{
    std::string bytes;
    Strict<FieldWriter> writer(bytes);
    std::int64_t format = 1;
    std::size_t entries = 0;
    writer("format", format);
    writer("entries", entries);
    return bytes;
}

/// Element streams are each new; every other key has its one stream rewritten.
void writeStream(ModelAccessProvider& provider, const DataKey& key, const AString& name, const std::string& bytes,
                 std::uint32_t elementCount)
{
    Owner<DataWriteSequence> sequence = provider.getDataWriteSequence(key);
    Owner<DataHandle> handle =
        sequence ? sequence->createDataHandle(DataIdentifier(name), elementCount, key.isElementStreams()) : nullptr;
    if (!handle)
        throw InternalException(FunctionId());
    handle->getArchive()->Write(bytes.data(), bytes.size());
    handle->close();
    sequence->finish();
}

/// What a read brought, by key, in the order of the versions.
struct Download {
    Arr<CentralStream> elementStreams;
    std::optional<std::string> settings;
    std::optional<std::string> worksets;
};

Download download(ModelAccessProvider& provider)
{
    Download result;
    for (const DataKey& key : synchronizedKeys) {
        Owner<DataSequence> sequence = provider.getDataSequence(key);
        while (sequence && sequence->hasNext()) {
            Owner<DataHandle> handle = sequence->next();
            const std::string& bytes = handle->getArchive()->bytes();
            if (key.isElementStreams())
                result.elementStreams.push_back({.key = int(key.getType()),
                                                 .name = handle->getIdentifier().asString().utf8(),
                                                 .data = bytes,
                                                 .elementCount = handle->getElementCount()});
            else if (key.getType() == std::uint32_t(DataKeyType::DocumentSettings))
                result.settings = bytes;
            else
                result.worksets = bytes;
        }
    }
    return result;
}

/// The central's worksets with what this copy made, renamed or deleted since it last took them in or sent them, which
/// stays so until it is sent. The central's list becomes the one last seen.
Map<PartitionId, AString> mergedWorksets(LocalCopyState& copy, const Map<PartitionId, AString>& mine,
                                         const Map<PartitionId, AString>& central)
{
    Map<PartitionId, AString> merged = central;
    for (const auto& [id, name] : mine) {
        const AString* seen = findValue(copy.worksetsSeen, id);
        if (!seen || *seen != name)
            merged[id] = name;
    }
    for (const auto& [id, name] : copy.worksetsSeen) {
        if (!mine.contains(id))
            merged.erase(id);
    }
    copy.worksetsSeen = central;
    return merged;
}

/// An element that came in on one that this copy deleted and has not sent goes with that one, in the central model
/// too, as deleting an element takes what depends on it. Any other that could not be placed stays in the central model
/// as it was sent, and the user is told.
void settleLeftOut(const Arr<LeftOutElement>& leftOut, ADocument& document)
{
    LocalCopyState* copy = findLocalCopy(document);
    Set<ElementId> unplaced;
    for (const auto& [element, missing] : leftOut) {
        if (copy && copy->unsent.contains(missing))
            copy->unsent.insert(element);
        else
            unplaced.insert(element);
    }
    if (unplaced.empty())
        return;
    std::string ids;
    for (const ElementId id : unplaced)
        ids += (ids.empty() ? "" : ", ") + std::to_string(id.value());
    const AString central = copy ? copy->centralPath : AString();
    UIHook::reportStdMessageOrLog(
        AString::formatRes(ResourceId("Worksharing_ArrivedWithoutTheirHosts"), AString(ids), central));
}

/// Checks all of it before the document changes, then takes it in without undo.
void applyDownload(const Download& data, ADocument& document)
{
    for (const CentralStream& stream : data.elementStreams)
        countElementStream(stream.data);
    std::optional<Map<PartitionId, AString>> worksets;
    if (data.worksets) {
        worksets = readWorksets(*data.worksets);
        if (LocalCopyState* copy = findLocalCopy(document))
            *worksets = mergedWorksets(*copy, document.service<Worksets>().names(), *worksets);
    }

    const UnrecordedChangeScope unrecorded(document);
    // Where new elements go is each user's own choice, though it is kept among the settings.
    const PartitionId active = document.service<Worksets>().getActive();
    if (data.settings) {
        // Settings are read straight into the document: what they replace comes back when they do not decode.
        const std::string before = settingsOf(document);
        try {
            Strict<FieldReader> reader(*data.settings);
            document.visitFields(reader);
        } catch (const MalformedData&) {
            Strict<FieldReader> restore(before);
            document.visitFields(restore);
            throw;
        }
    }
    Arr<std::string_view> streams;
    for (const CentralStream& stream : data.elementStreams)
        streams.push_back(stream.data);
    Arr<LeftOutElement> leftOut;
    applyElementStreams(streams, document, &leftOut);
    settleLeftOut(leftOut, document);
    if (worksets)
        document.service<Worksets>().setNames(*worksets);
    document.service<Worksets>().setActive(active);
    document.regenerate(RegenerateOptions("reload"));
    document.updateAllViews(ViewUpdate::Everything);
}

/// What each downloaded version did to the elements, by the name of its stream, before the document takes it in. The
/// elements that a version deletes leave their records in the history.
Map<std::string, Arr<std::pair<ElementId, EpisodeUsage::Bits>>> versionChanges(const Download& data,
                                                                               const ADocument& document)
{
    Map<std::string, Arr<std::pair<ElementId, EpisodeUsage::Bits>>> changes;
    HashMap<ElementId, bool> present;
    const auto isPresent = [&](ElementId id) {
        const bool* known = findValue(present, id);
        return known ? *known : document.isElementValid(id);
    };
    for (const CentralStream& stream : data.elementStreams) {
        Arr<std::pair<ElementId, EpisodeUsage::Bits>>& ofVersion = changes[stream.name];
        for (const auto& [id, exists] : elementStreamContents(stream.data)) {
            const bool before = isPresent(id);
            const EpisodeUsage::Bits usage = exists   ? (before ? EpisodeUsage::Changed : EpisodeUsage::Created)
                                             : before ? EpisodeUsage::Deleted
                                                      : 0;
            if (usage & EpisodeUsage::Deleted) {
                if (const Element* element = document.getElement(id))
                    elementHistoryOf(document).noteLeaving(*element);
            }
            ofVersion.emplace_back(id, usage);
            present[id] = exists;
        }
    }
    return changes;
}

/// The versions after `after` that a read up to `upTo` brought, ascending.
Arr<CentralVersion> versionsUpTo(CentralStore& store, std::int64_t after, std::int64_t upTo)
{
    Arr<CentralVersion> versions = store.versions(after);
    std::erase_if(versions, [&](const CentralVersion& version) { return version.count > upTo; });
    return versions;
}

/// A user who may only read is still welcome to; only what needs writing is refused.
void noteUser(CentralStore& store, const AString& user)
{
    try {
        store.noteUser(user);
    } catch (const ModelServerException& failure) {
        if (failure.getState() != ModelServerStates::ReadOnly)
            throw;
    }
}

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

/// Turns a refused borrow into a request to whoever holds what was refused.
class PlaceEditingRequest final : public FailureResolution {
    TLV_RUNTIME_CLASS(PlaceEditingRequest, FailureResolution);

public:
    explicit PlaceEditingRequest(Arr<ElementId> elements) : m_elements(std::move(elements)) {}

    AString getCaption() const override { return AString::loadString(ResourceId("Worksharing_PlaceRequest")); }
    bool leavesDocumentAlone() const override { return true; }
    Err resolve(ADocument& document) override
    {
        WorksharingSession* session = WorksharingSession::of(document);
        return session && session->placeEditingRequests(m_elements) ? Err::Success : Err::Failure;
    }

private:
    Arr<ElementId> m_elements;
};

/// What is read from a server is kept on this computer: a version's data never change.
void keepInServerCache(ModelAccessProvider& channel, const CentralAddress& address, const GUIDvalue& central)
{
    if (!address.isServer())
        return;
    channel.setReadKeeper([central, server = AString(address.path)](const CentralStream& stream) {
        ServerCache::store(central, server, stream.version, stream.key, stream.name, stream.data);
    });
}

FilePath localCopyPath(const CentralAddress& address, const AString& user)
{
    const AString model = FilePath(address.path).stem();
    return WorksharingSession::localFolder() / AString::format("%s_%s.tlx", model, user);
}

} // namespace

namespace {

constexpr const char* serversSection = "Servers";
/// The value under a host's name in the section "Servers" that marks it as a cloud.
constexpr const char* cloudMark = "cloud";

/// The host of a server address, without its port.
std::string hostOf(std::string_view address)
{
    address.remove_prefix(std::min(address.size(), address.find("://") + 3));
    address = address.substr(0, address.find('/'));
    return std::string(address.substr(0, address.find(':')));
}

/// A name that the section "Servers" gives for a host stands for the host and port written under it.
void resolveServerName(ServerAddress& server)
{
    const std::string named = getOptions()->getProfileString(serversSection, AString(server.host)).trimmed().utf8();
    if (named.empty() || AString(named).compareNoCase(cloudMark) == 0)
        return;
    const std::optional<ServerAddress> real = ServerAddress::parse(std::string(CentralAddress::serverScheme) + named +
                                                                   "/" + server.folder + "/" + server.model);
    if (real)
        server = *real;
}

} // namespace

bool isCloudAddress(const CentralAddress& address)
{
    if (address.path.starts_with(CentralAddress::cloudScheme))
        return true;
    if (!address.path.starts_with(CentralAddress::serverScheme))
        return false;
    return getOptions()
               ->getProfileString(serversSection, AString(hostOf(address.path)))
               .trimmed()
               .compareNoCase(cloudMark) == 0;
}

/// A server that refuses the sign-in is asked once more, after the user has signed in.
Owner<SqlConnection> connectTo(const CentralAddress& address, SqliteConnection::Mode mode)
{
    if (!address.isServer())
        return std::make_unique<SqliteConnection>(FilePath(address.path), mode);
    // There is no cloud service to reach: the user hears why, and the state asks nothing more of anyone.
    if (isCloudAddress(address)) {
        UIHook::reportStdMessageOrLog(
            AString::formatRes(ResourceId("Worksharing_NoCloudService"), AString(address.path)));
        throw CentralModelException(FunctionId(), AString(address.path), ModelServerStates::NotApplicable);
    }
    std::optional<ServerAddress> server = ServerAddress::parse(address.path);
    if (!server)
        throw CentralModelException(FunctionId(), AString(address.path), ModelServerStates::ModelNotFound);
    resolveServerName(*server);
    const std::string user = currentUser().utf8();
    try {
        return std::make_unique<PostgresConnection>(*server, user);
    } catch (const CentralModelException& failure) {
        if (failure.getState() != ModelServerStates::Unauthenticated)
            throw;
        ServerCredentials::setPending(server->host, server->port);
        if (!UIHook::promptUserForSSOLogin())
            throw;
        return std::make_unique<PostgresConnection>(*server, user);
    }
}

bool CentralAddress::isCentralPath(const std::string& path)
{
    return CentralAddress{path}.isServer() || FilePath(path).hasExtension(fileExtension);
}

std::shared_ptr<CentralStore> openCentralStore(const CentralAddress& address)
{
    return std::make_shared<CentralStore>(connectTo(address, SqliteConnection::Mode::OpenExisting));
}

std::shared_ptr<CentralStore> createCentralStore(const CentralAddress& address)
{
    return CentralStore::create(connectTo(address, SqliteConnection::Mode::Create), GUIDvalue::generate());
}

WorksharingSession::WorksharingSession(ADocument& document) : m_document(document)
{
    CommitGuard& guard = document.service<CommitGuard>();
    guard.mayCommit = [this](const ChangedIds& changes, const CommitGuard::ElementBefore& before) {
        return borrowFor(changes, before);
    };
    guard.mayExchange = [this](const Arr<ElementId>& touched) { return mayExchange(touched); };
    document.service<Worksets>().setCheckoutGate(
        [this](const Set<PartitionId>& worksets) { return makeWorksetsEditable(worksets); });
    // Two copies that each make a workset must not give them one number.
    document.service<Worksets>().setIdSource([this](PartitionId atLeast) -> std::optional<PartitionId> {
        std::optional<PartitionId> id;
        if (!withRetries([&] { id = m_store->claimWorksetId(atLeast); }))
            return std::nullopt;
        return id;
    });
    m_connections.push_back(observe<const DocumentChangedEventArgs>([this](const DocumentChangedEventArgs& event) {
        // What went into an enclosing transaction is noted when that commits, and never when it rolls back.
        const bool nested = event.operation == UndoOperation::TransactionCommitted &&
                            m_document.getUndoMgr().isaNonEmptyTransactionPending();
        if (event.getDocument() == &m_document && event.operation != UndoOperation::TransactionRolledBack &&
            event.operation != UndoOperation::TransactionGroupRolledBack && !nested)
            noteChanges(event.ids, event.operation == UndoOperation::TransactionUndone ||
                                       event.operation == UndoOperation::TransactionRedone);
    }));
}

WorksharingSession::~WorksharingSession()
{
    if (CommitGuard* guard = m_document.findService<CommitGuard>())
        *guard = {};
    m_document.service<Worksets>().setCheckoutGate({});
    m_document.service<Worksets>().setIdSource({});
}

WorksharingSession* WorksharingSession::of(const ADocument& document)
{
    // A copy that stopped sharing keeps its session object until it closes, but is no local copy any more.
    const SessionHolder* holder = document.findService<SessionHolder>();
    return holder && findLocalCopy(document) ? holder->session.get() : nullptr;
}

FilePath WorksharingSession::localFolder()
{
    const AString chosen = getOptions()->getProfileString("Worksharing", "LocalFolder");
    return chosen.empty() ? AutoName::userDataDirectory() / "local" : FilePath(chosen);
}

CentralAddress WorksharingSession::address() const
{
    return {localCopy().centralPath.utf8()};
}

LocalCopyState& WorksharingSession::localCopy() const
{
    return makeLocalCopy(m_document);
}

std::shared_ptr<ModelAccessProvider> WorksharingSession::provider() const
{
    return ObservableWriteAccess(m_document)->getCentralModelAccessProvider();
}

bool WorksharingSession::report(const ModelServerException& failure)
{
    m_lastState = failure.getState();
    // A server that stopped answering is asked afresh the next time, on a new connection.
    if (m_lastState == ModelServerStates::RequestFailed) {
        m_store.reset();
        ObservableWriteAccess(m_document)->setCentralModelAccessProvider(nullptr);
    }
    if (dynamic_cast<const CentralModelCorruptException*>(&failure)) {
        m_corrupt = true;
        UIHook::reportStdMessageOrLog(AString::formatRes(ResourceId("Worksharing_CentralCorrupt"),
                                                         localCopy().centralPath, failure.getMessage()));
        return false;
    }
    if (dynamic_cast<const CentralModelIncompatibleRollbackException*>(&failure)) {
        UIHook::reportServerPermissionFileFormatException();
        return false;
    }
    UIHook::handleModelServerStateError(ModelPath(FilePath(localCopy().centralPath)), failure.getState(), false);
    return false;
}

template <class Work>
bool WorksharingSession::withRetries(Work work)
{
    if (!connect())
        return false;
    const auto deadline = std::chrono::steady_clock::now() + retryLimit;
    for (;;) {
        try {
            work();
            m_lastState = ModelServerStates::Valid;
            return true;
        } catch (const CentralModelHasNewVersionException& failure) {
            // Another synchronise came first: take in what it sent, and send again.
            if (std::chrono::steady_clock::now() > deadline) {
                m_lastState = ModelServerStates::LockedBySynchronize;
                UIHook::handleModelServerStateError(ModelPath(FilePath(localCopy().centralPath)),
                                                    ModelServerStates::LockedBySynchronize, false);
                return false;
            }
        } catch (const ModelServerException& failure) {
            // A lock of another synchronise, or a write that lost a race with one, is waited out quietly.
            if (failure.getState() != ModelServerStates::LockedBySynchronize ||
                std::chrono::steady_clock::now() > deadline)
                return report(failure);
            std::this_thread::sleep_for(retryPause);
        } catch (const MalformedData& damage) {
            m_corrupt = true;
            UIHook::reportStdMessageOrLog(AString::formatRes(ResourceId("Worksharing_CentralCorrupt"),
                                                             localCopy().centralPath, AString(damage.what())));
            return false;
        }
    }
}

bool WorksharingSession::connect()
{
    if (m_store)
        return true;
    try {
        std::shared_ptr<CentralStore> store = openCentralStore(address());
        if (store->guid().asAString() != localCopy().centralGuid) {
            m_lastState = ModelServerStates::IncompatibleModel;
            UIHook::reportServerPermissionFileFormatException();
            return false;
        }
        noteUser(*store, localCopy().user);
        m_store = std::move(store);
        auto channel = std::make_shared<ModelAccessProvider>(m_store, localCopy().user);
        keepInServerCache(*channel, address(), m_store->guid());
        ObservableWriteAccess(m_document)->setCentralModelAccessProvider(std::move(channel));
        return true;
    } catch (const ModelServerException& failure) {
        return report(failure);
    }
}

void WorksharingSession::refreshOwners()
{
    m_exchangedSinceOwnersChanged.clear();
    Worksets& worksets = m_document.service<Worksets>();
    worksets.setOwners(m_store->worksetOwners());
    m_othersInMyWorksets.clear();
    for (const auto& [id, owner] : m_store->elementOwners()) {
        const Element* element = m_document.getElement(id);
        if (element && owner.compareNoCase(localCopy().user) != 0 && worksets.isOwnedByUser(element->fact(worksetId)))
            m_othersInMyWorksets.insert(id);
    }
}

void WorksharingSession::takeLatest(const CentralVersion& latest)
{
    // Every synchronise and reload looks at the database first: a damaged central is never read from or written to.
    if (m_corrupt || !m_store->isSoundForExchange()) {
        m_corrupt = true;
        throw CentralModelCorruptException(FunctionId(), AString(localCopy().centralPath));
    }
    // A central made anew where this one was, while the copy was connected, is not this copy's.
    if (!m_store->isStillTheSame())
        throw CentralModelIncompatibleRollbackException(FunctionId(), AString(localCopy().centralPath));
    DocumentHistory& history = *DocumentHistoryAccess(m_document).ptr();
    const FileVersionNumbers seen = history.getIncrementTable().latestVersion(1);
    if (seen.second >= latest.count && seen.first == latest.generation)
        return;
    if (seen.first != latest.generation && seen.second > 0)
        throw CentralModelIncompatibleRollbackException(FunctionId(), AString(localCopy().centralPath));
    const Episode* episode = history.getEpisode(history.getIncrementTable().lastGreatestEpisodeId(1));
    ModelAccessProvider& channel = *provider();
    if (!channel.beginReadData(&seen, episode ? &episode->guid : nullptr, synchronizedKeys, nullptr, nullptr))
        return;
    const Download data = download(channel);
    // Another copy may synchronise while this one takes in: the history gets only the versions that were read.
    const std::int64_t upTo = channel.readUpTo();
    channel.endReadData(false);
    const auto changes = versionChanges(data, m_document);
    applyDownload(data, m_document);
    for (const CentralStream& stream : data.elementStreams)
        localCopy().streamsSinceSave.push_back(stream.data);

    Map<std::int64_t, Map<std::string, std::uint32_t>> totalsByVersion;
    for (const CentralStream& stream : m_store->streamsChanged({int(DataKeyType::ElementStreams)}, seen.second, upTo))
        totalsByVersion[stream.version][stream.name] = stream.elementCount;
    for (const CentralVersion& version : versionsUpTo(*m_store, seen.second, upTo)) {
        const EpisodeId id = history.addEpisode(version.episode, version.user);
        // Version n + 1 added the stream named n.
        if (const auto* changed = findValue(changes, std::to_string(version.count - 1)))
            elementHistoryOf(m_document).noteVersion(id, *changed);
        const Map<std::string, std::uint32_t>* totals = findValue(totalsByVersion, version.count);
        history.getIncrementTable().add(
            {versionNumbers(version), id, totals ? *totals : Map<std::string, std::uint32_t>()});
    }
}

bool WorksharingSession::reloadLatest()
{
    return withRetries([&] {
        takeLatest(m_store->latest());
        refreshOwners();
    });
}

bool WorksharingSession::synchronize(const SynchronizeOptions& options)
{
    LocalCopyState& state = localCopy();
    DocumentHistory& history = *DocumentHistoryAccess(m_document).ptr();
    std::optional<BorrowRefusal> refusal;
    Arr<ElementId> refusedFor;
    const bool sent = withRetries([&] {
        const CentralVersion latest = m_store->latest();
        takeLatest(latest);
        // Changes kept over a give-back that the copy's file never heard of are sent only by one who holds them now.
        if (const Arr<ElementId> unheld = changedWithoutHolding(); !unheld.empty()) {
            refusedFor = unheld;
            Set<PartitionId> worksetsOfUnheld;
            for (const ElementId id : unheld) {
                if (const Element* element = m_document.getElement(id))
                    worksetsOfUnheld.insert(element->fact(worksetId));
            }
            refusal = m_store->borrow(state.user, unheld, worksetsOfUnheld, latest.count);
            if (refusal)
                return;
            state.borrowed.insert(unheld.begin(), unheld.end());
        }
        const Arr<ElementId> ids(state.unsent.begin(), state.unsent.end());
        const CentralVersion& base = latest;
        const FileVersionNumbers baseNumbers = versionNumbers(base);
        const FileVersionNumbers next{baseNumbers.first, baseNumbers.second + 1};
        const EpisodeGUID episode = GUIDvalue::generate();
        // Version n + 1 adds the stream named n: the count of increments of a whole history, and still right in a
        // history that was shrunk.
        const AString streamName = AString::format("%u", baseNumbers.second);
        const std::string elements = writeElementStream(m_document, ids);
        const std::uint32_t elementCount = static_cast<std::uint32_t>(ids.size());

        ModelAccessProvider& channel = *provider();
        channel.beginWriteData(&baseNumbers, &base.episode, &next, synchronizedKeys, nullptr);
        try {
            writeStream(channel, DataKey(DataKeyType::DocumentSettings), "", settingsOf(m_document), 1);
            writeStream(channel, DataKey(DataKeyType::Worksets), "", worksetsOf(m_document), 1);
            writeStream(channel, DataKey(DataKeyType::ElementStreams), streamName, elements, elementCount);
            ElementStamps stamps;
            for (ElementId id : ids)
                (state.unsentAdded.contains(id) ? stamps.added : stamps.changed).push_back(id);
            channel.setElementStamps(std::move(stamps));
            channel.endWriteData(&next, &episode, options.comment, false);
        } catch (...) {
            channel.abortWriteData();
            throw;
        }
        const EpisodeId episodeId = history.addEpisode(episode, state.user);
        history.getIncrementTable().add({next, episodeId, {{streamName.utf8(), elementCount}}});
        elementHistoryOf(m_document).endEpisode(episodeId);
        state.worksetsSeen = m_document.service<Worksets>().names();
        state.sentSinceSave.insert(ids.begin(), ids.end());
        state.streamsSinceSave.push_back(elements);
        state.unsent.clear();
        state.unsentAdded.clear();
    });
    if (!sent)
        return false;
    if (refusal) {
        postRefusal(*refusal, refusedFor);
        return false;
    }
    const bool relinquished = withRetries([&] {
        m_store->relinquish(state.user, options.keepWorksets);
        state.borrowed.clear();
        refreshOwners();
    });
    return noteWhatWasSent() && relinquished;
}

bool WorksharingSession::relinquishAll()
{
    // What was changed and not yet sent stays this user's, element by element even where a workset gave it: whoever
    // took it now would have their change overwritten by the synchronise, or overwrite this one.
    // What it changed without holding, it cannot keep: another may hold that now.
    const LocalCopyState& state = localCopy();
    const Arr<ElementId> unheld = changedWithoutHolding();
    Arr<ElementId> changed;
    std::ranges::copy_if(state.unsent, std::back_inserter(changed), [&](ElementId id) {
        return !state.unsentAdded.contains(id) && std::ranges::find(unheld, id) == unheld.end();
    });
    return giveBack(changed);
}

bool WorksharingSession::giveBack(const Arr<ElementId>& keep)
{
    LocalCopyState& state = localCopy();
    return withRetries([&] {
        m_store->relinquish(state.user, false, keep);
        state.borrowed = Set<ElementId>(keep.begin(), keep.end());
        refreshOwners();
    });
}

bool WorksharingSession::stopSharing()
{
    // The changes of a copy that no longer shares are never sent.
    if (!giveBack({}))
        return false;
    ObservableWriteAccess(m_document)->setCentralModelAccessProvider(nullptr);
    m_document.setFact(worksharingEnabled, false);
    m_store.reset();
    // A model of its own again: its worksets are numbered and taken here.
    m_document.service<Worksets>().setIdSource({});
    m_document.service<Worksets>().setCheckoutGate({});
    forgetLocalCopy(m_document);
    return true;
}

bool WorksharingSession::makeWorksetsEditable(const Set<PartitionId>& worksets)
{
    std::optional<BorrowRefusal> refusal;
    const bool answered = withRetries([&] { refusal = m_store->borrowWorksets(localCopy().user, worksets); });
    if (!answered)
        return false;
    if (refusal) {
        FailureMessage failure(elementOwnedByOther);
        failure.setMessageString(AString::formatRes(ResourceId("IDS_WORKSET_OWNED_BY"), refusal->owner));
        m_document.postFailure(failure);
        return false;
    }
    return true;
}

bool WorksharingSession::placeEditingRequests(const Arr<ElementId>& elements)
{
    if (!withRetries([&] { m_store->placeEditingRequests(localCopy().user, elements); }))
        return false;
    for (const ElementId id : elements) {
        const EditingRequest placed{id, localCopy().user};
        if (std::ranges::find(m_ownRequestsSeen, placed) == m_ownRequestsSeen.end())
            m_ownRequestsSeen.push_back(placed);
    }
    return true;
}

Arr<EditingRequest> WorksharingSession::requestsToAnswer()
{
    Arr<EditingRequest> mine;
    if (!connect())
        return mine;
    const AString& me = localCopy().user;
    const Worksets& worksets = m_document.service<Worksets>();
    Map<ElementId, AString> holders;
    for (auto& [id, owner] : m_store->elementOwners())
        holders.emplace(id, std::move(owner));
    for (EditingRequest& request : m_store->editingRequests()) {
        if (request.requester.compareNoCase(me) == 0)
            continue;
        const AString* holder = findValue(holders, request.element);
        const Element* element = m_document.getElement(request.element);
        if (holder ? holder->compareNoCase(me) == 0 : element && worksets.isOwnedByUser(element->fact(worksetId)))
            mine.push_back(std::move(request));
    }
    return mine;
}

Arr<EditingRequest> WorksharingSession::ownRequests()
{
    Arr<EditingRequest> own;
    if (!connect())
        return own;
    for (EditingRequest& request : m_store->editingRequests()) {
        if (request.requester.compareNoCase(localCopy().user) == 0)
            own.push_back(std::move(request));
    }
    return own;
}

bool WorksharingSession::grantEditingRequest(const EditingRequest& request)
{
    LocalCopyState& state = localCopy();
    if (state.unsent.contains(request.element)) {
        UIHook::reportStdMessageOrLog(AString::formatRes(ResourceId("Worksharing_GrantAfterSynchronise"),
                                                         WorksharingUtils::elementLabel(m_document, request.element)));
        return false;
    }
    bool granted = false;
    if (!withRetries([&] { granted = m_store->grantEditingRequest(state.user, request); }))
        return false;
    if (!granted) {
        UIHook::reportStdMessageOrLog(AString::loadString(ResourceId("Worksharing_RequestGone")));
        return false;
    }
    state.borrowed.erase(request.element);
    const Element* element = m_document.getElement(request.element);
    if (element && m_document.service<Worksets>().isOwnedByUser(element->fact(worksetId)))
        m_othersInMyWorksets.insert(request.element);
    WorksharingUtils::noteEditingRequestNotification(
        AString::formatRes(ResourceId("Worksharing_YouGranted"), request.requester,
                           WorksharingUtils::elementLabel(m_document, request.element)));
    return true;
}

bool WorksharingSession::denyEditingRequest(const EditingRequest& request)
{
    bool denied = false;
    if (!withRetries([&] { denied = m_store->denyEditingRequest(request); }))
        return false;
    if (!denied) {
        UIHook::reportStdMessageOrLog(AString::loadString(ResourceId("Worksharing_RequestGone")));
        return false;
    }
    WorksharingUtils::noteEditingRequestNotification(
        AString::formatRes(ResourceId("Worksharing_YouDenied"), request.requester,
                           WorksharingUtils::elementLabel(m_document, request.element)));
    return true;
}

WorksharingSession::Standing WorksharingSession::standing(std::chrono::milliseconds interval)
{
    const auto now = std::chrono::steady_clock::now();
    if (m_store && (!m_lookedAt || now - *m_lookedAt >= interval)) {
        m_lookedAt = now;
        // A central held whole by another writer is looked at again later: the status bar never holds up the user.
        const ImpatientReads impatient(m_store->connection());
        try {
            const CentralVersion latest = m_store->latest();
            const FileVersionNumbers seen =
                DocumentHistoryAccess(m_document).ptr()->getIncrementTable().latestVersion(1);
            m_standing.behind = latest.generation == seen.first && latest.count > seen.second;
            m_standing.requestsToAnswer = static_cast<int>(requestsToAnswer().size());
            const Arr<EditingRequest> own = ownRequests();
            for (const EditingRequest& earlier : m_ownRequestsSeen) {
                if (std::ranges::find(own, earlier) != own.end())
                    continue;
                AString holder = m_store->elementOwner(earlier.element);
                if (const Element* element = m_document.getElement(earlier.element); holder.empty() && element) {
                    const Map<PartitionId, AString> worksetOwners = m_store->worksetOwners();
                    if (const AString* owner = findValue(worksetOwners, element->fact(worksetId)))
                        holder = *owner;
                }
                const char* news = holder.compareNoCase(localCopy().user) == 0 ? "Worksharing_RequestGranted"
                                   : holder.empty()                            ? "Worksharing_RequestFreed"
                                                                               : "Worksharing_RequestDenied";
                m_standing.news.push_back(
                    AString::formatRes(ResourceId(news), WorksharingUtils::elementLabel(m_document, earlier.element)));
            }
            m_ownRequestsSeen = own;
        } catch (const ModelServerException&) {
            // The status bar keeps what it last knew; the next command that needs the central says what is wrong.
        }
        for (const AString& news : m_standing.news)
            WorksharingUtils::noteEditingRequestNotification(news);
    }
    Standing result = m_standing;
    m_standing.news.clear();
    return result;
}

bool WorksharingSession::isCentralModelCorrupt()
{
    if (!connect())
        return m_corrupt;
    try {
        m_corrupt = !m_store->isSound();
    } catch (const ModelServerException& failure) {
        report(failure);
    }
    return m_corrupt;
}

void WorksharingSession::noteChanges(const ChangedIds& changes, bool undoOrRedo)
{
    LocalCopyState& state = localCopy();
    for (ElementId id : changes.added)
        if (isEachUsersOwn(m_document.getElement(id)))
            state.localOnly.insert(id);
    const auto note = [&](const Arr<ElementId>& ids) {
        for (ElementId id : ids) {
            if (id.value() < ElemTable::firstTransientId && !state.localOnly.contains(id))
                state.unsent.insert(id);
        }
    };
    note(changes.added);
    note(changes.modified);
    note(changes.deleted);
    // What an undo or redo brings back is new to the central only while its making is unsent, and then it is noted as
    // new already: else it came from the central or went to it, and whoever changes it must hold it.
    if (undoOrRedo)
        return;
    for (ElementId id : changes.added)
        if (!state.localOnly.contains(id))
            state.unsentAdded.insert(id);
}

bool WorksharingSession::borrowFor(const ChangedIds& changes, const CommitGuard::ElementBefore& before)
{
    LocalCopyState& state = localCopy();
    const Worksets& worksets = m_document.service<Worksets>();
    Arr<ElementId> needed;
    Set<PartitionId> worksetsOfNeeded;
    const auto consider = [&](const Arr<ElementId>& ids) {
        for (ElementId id : ids) {
            if (id.value() >= ElemTable::firstTransientId || state.borrowed.contains(id) ||
                state.unsentAdded.contains(id) || state.localOnly.contains(id) ||
                kindCast<TlxLinkSymbolLocallyUnloadData>(m_document.getElement(id)))
                continue;
            // An element that leaves its workset changes that workset too, and whoever holds it has the say.
            Set<PartitionId> touched;
            if (const Element* element = m_document.getElement(id))
                touched.insert(element->fact(worksetId));
            if (const Owner<Element> earlier = before ? before(id) : nullptr)
                touched.insert(earlier->fact(worksetId));
            const bool heldByOther = m_othersInMyWorksets.contains(id);
            if (!touched.empty() && !heldByOther &&
                std::ranges::all_of(touched, [&](PartitionId workset) { return worksets.isOwnedByUser(workset); }))
                continue;
            needed.push_back(id);
            worksetsOfNeeded.insert(touched.begin(), touched.end());
        }
    };
    consider(changes.modified);
    consider(changes.deleted);
    if (needed.empty())
        return true;

    std::optional<BorrowRefusal> refusal;
    const std::int64_t seen = DocumentHistoryAccess(m_document).ptr()->getIncrementTable().latestVersion(1).second;
    if (!withRetries([&] { refusal = m_store->borrow(state.user, needed, worksetsOfNeeded, seen); }))
        return false;
    if (refusal && refusal->owner.empty()) {
        UIHook::reportBorrowAtRisk();
        return false;
    }
    if (refusal) {
        postRefusal(*refusal, needed);
        return false;
    }
    state.borrowed.insert(needed.begin(), needed.end());
    return true;
}

void WorksharingSession::postRefusal(const BorrowRefusal& refusal, const Arr<ElementId>& wanted)
{
    FailureMessage failure(elementOwnedByOther);
    const char* text = refusal.element.isValid() ? "Worksharing_ElementOwnedBy" : "IDS_WORKSET_OWNED_BY";
    failure.setMessageString(AString::formatRes(ResourceId(text), refusal.owner));
    failure.setFailingElements(Set<ElementId>(wanted.begin(), wanted.end()));
    failure.setDefaultResolution(std::make_shared<PlaceEditingRequest>(wanted));
    m_document.postFailure(failure);
}

void WorksharingSession::forgetWhatItNoLongerHolds()
{
    LocalCopyState& state = localCopy();
    Set<ElementId> held;
    for (const auto& [element, owner] : m_store->elementOwners()) {
        if (owner == state.user)
            held.insert(element);
    }
    std::erase_if(state.borrowed, [&](ElementId id) { return !held.contains(id); });
}

void WorksharingSession::takeNoIdTheCentralHasHad()
{
    // A file left behind what its copy sent, by an end before the copy was saved or its record written, names ids
    // that the copy gave since: an element deleted since then would else lend its id to a new one.
    LocalCopyState& state = localCopy();
    const std::int64_t next = m_document.elements().idRange().first;
    const std::int64_t highest = m_store->highestElementIdIn(next, state.idEnd);
    if (highest < next)
        return;
    state.idNext = highest + 1;
    m_document.allocateIdsFrom(state.idNext, state.idEnd);
}

Arr<ElementId> WorksharingSession::changedWithoutHolding() const
{
    const LocalCopyState& state = localCopy();
    const Worksets& worksets = m_document.service<Worksets>();
    Arr<ElementId> unheld;
    for (const ElementId id : state.unsent) {
        const Element* element = m_document.getElement(id);
        if (!state.unsentAdded.contains(id) && !state.borrowed.contains(id) &&
            !(element && worksets.isOwnedByUser(element->fact(worksetId))))
            unheld.push_back(id);
    }
    return unheld;
}

bool WorksharingSession::mayExchange(const Arr<ElementId>& touched)
{
    const LocalCopyState& state = localCopy();
    const Worksets& worksets = m_document.service<Worksets>();
    const bool permitted = std::ranges::all_of(touched, [&](ElementId id) {
        if (id.value() >= ElemTable::firstTransientId || state.borrowed.contains(id) ||
            state.unsentAdded.contains(id) || state.localOnly.contains(id))
            return true;
        const Element* element = m_document.getElement(id);
        if (!element)
            return m_exchangedSinceOwnersChanged.contains(id);
        return worksets.isOwnedByUser(element->fact(worksetId)) && !m_othersInMyWorksets.contains(id);
    });
    if (!permitted) {
        UIHook::reportUndoRedoLacksPermissions();
        return false;
    }
    m_exchangedSinceOwnersChanged.insert(touched.begin(), touched.end());
    return true;
}

bool WorksharingSession::noteWhatWasSent()
{
    const FilePath copy = m_document.getSavePath().asFilePath();
    if (copy.empty() || FileUtil::memoryToFile(writeSentRecord(m_document), sentRecordPath(copy)))
        return true;
    UIHook::reportStdMessageOrLog(
        AString::formatRes(ResourceId("Store_CannotWrite"), sentRecordPath(copy).asAString(), std::strerror(errno)));
    return false;
}

bool WorksharingSession::saveLocalCopy()
{
    const Stored<void> saved = saveModel(m_document, m_document.getSavePath().asFilePath());
    if (!saved) {
        UIHook::reportStdMessageOrLog(saved.error().message);
        return false;
    }
    m_document.getUndoMgr().markSaved();
    return true;
}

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

void WorksharingSession::attach(ADocument& document)
{
    if (!findLocalCopy(document) || of(document))
        return;
    document.setFact(worksharingEnabled, true);
    WorksharingSession& session =
        *(document.service<SessionHolder>().session = std::make_unique<WorksharingSession>(document));
    if (!session.connect())
        return;
    if (session.isCentralModelCorrupt()) {
        UIHook::reportStdMessageOrLog(AString::formatRes(ResourceId("Worksharing_CentralCorrupt"),
                                                         session.localCopy().centralPath,
                                                         AString::loadString(ResourceId("Worksharing_FailsItsCheck"))));
        return;
    }
    // A copy whose file was left before what it gave back was noted, by a crash or by closing without saving, would
    // otherwise change what others may have taken since.
    const bool reconciled = session.withRetries([&] {
        session.forgetWhatItNoLongerHolds();
        session.takeNoIdTheCentralHasHad();
    });
    if (reconciled)
        session.reloadLatest();
}

void WorksharingSession::writeFirstVersion(ADocument& document, CentralStore& store, const AString& user)
{
    ModelAccessProvider provider(std::shared_ptr<CentralStore>(&store, [](CentralStore*) {}), user);
    const CentralVersion empty = store.latest();
    const FileVersionNumbers base = versionNumbers(empty);
    const FileVersionNumbers first{base.first, 1};
    const EpisodeGUID episode = GUIDvalue::generate();
    Arr<DataKey> keys;
    for (std::uint32_t type = 1; type <= dataKeyTypeCount; ++type)
        keys.emplace_back(type);
    provider.beginWriteData(&base, &empty.episode, &first, keys, nullptr);
    Arr<ElementId> all = document.elements().all();
    std::erase_if(all, [](ElementId id) { return id.value() >= ElemTable::firstTransientId; });
    for (const DataKey& key : keys) {
        if (key.isElementStreams())
            writeStream(provider, key, "0", writeElementStream(document, all), std::uint32_t(all.size()));
        else if (key.getType() == std::uint32_t(DataKeyType::DocumentSettings))
            writeStream(provider, key, "", settingsOf(document), 1);
        else if (key.getType() == std::uint32_t(DataKeyType::Worksets))
            writeStream(provider, key, "", worksetsOf(document), 1);
        else
            writeStream(provider, key, "", emptyTable(), 1);
    }
    provider.setElementStamps({.added = all});
    provider.endWriteData(&first, &episode, AString::loadString(ResourceId("Worksharing_FirstVersion")), false);

    DocumentHistory& history = *DocumentHistoryAccess(document).ptr();
    // The central's versions number their episodes afresh.
    history.clear();
    const EpisodeId firstEpisode = history.addEpisode(episode, user);
    history.getIncrementTable().add({first, firstEpisode, {{"0", std::uint32_t(all.size())}}});
    elementHistoryOf(document).forgetEndedEpisodes();
    elementHistoryOf(document).endEpisode(firstEpisode);
}

bool WorksharingSession::saveAsNewCentral()
{
    const CentralAddress where = address();
    try {
        std::shared_ptr<CentralStore> store = createCentralStore(where);
        LocalCopyState& state = localCopy();
        state.centralGuid = store->guid().asAString();
        state.borrowed.clear();
        state.unsent.clear();
        state.unsentAdded.clear();
        writeFirstVersion(m_document, *store, state.user);
        m_store.reset();
        m_corrupt = false;
        return connect() && saveLocalCopy();
    } catch (const ModelServerException& failure) {
        return report(failure);
    }
}

ModelServerStates WorksharingSession::probe(bool quiet)
{
    if (!connect())
        return m_lastState;
    try {
        m_store->latest();
        SqlWriteTransaction probing(m_store->connection());
        m_lastState = ModelServerStates::Valid;
    } catch (const ModelServerException& failure) {
        if (quiet)
            m_lastState = failure.getState();
        else
            report(failure);
    }
    return m_lastState;
}

bool isModelInCloud(const ADocument& document)
{
    const LocalCopyState* state = findLocalCopy(document);
    if (!state)
        return false;
    return isCloudAddress({state->centralPath.utf8()});
}

std::optional<FilePath> renameExistingInSession(const FilePath& path, const AString& name)
{
    const FilePath target = path.directory() / AString::format("%s.%s", name, path.extension());
    if (!FileUtil::fileExists(path) || FileUtil::fileExists(target) || !FileUtil::rename(path, target))
        return std::nullopt;
    return target;
}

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
            if (failure.getState() != ModelServerStates::ModelAlreadyExists ||
                UIHook::askQueryOverwriteCentralModel(AString(address.path)) != ButtonId::Yes)
                throw;
            CentralStore::drop(*connectTo(address, SqliteConnection::Mode::OpenExisting));
            store = createCentralStore(address);
        }
        const auto [idBegin, idEnd] = store->claimIdRange(document.elements().nextId());
        LocalCopyState& state = makeLocalCopy(document);
        state = {.centralPath = AString(address.path),
                 .centralGuid = store->guid().asAString(),
                 .user = user,
                 .idNext = idBegin,
                 .idEnd = idEnd};
        if (document.service<Worksets>().names().empty())
            document.service<Worksets>().create(AString::loadString(ResourceId("Worksharing_FirstWorkset")));
        document.allocateIdsFrom(idBegin, idEnd);
        document.setFact(worksharingEnabled, true);

        writeFirstVersion(document, *store, user);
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
    document.service<SessionHolder>().session = std::make_unique<WorksharingSession>(document);
    WorksharingSession& session = *of(document);
    session.connect();
    session.refreshOwners();
    return session.saveLocalCopy();
}

ADocument& WorksharingSession::readLatestVersion(const CentralAddress& address,
                                                 const std::function<void(ADocument&)>& prepare)
{
    const std::shared_ptr<CentralStore> store = openCentralStore(address);
    if (!store->isSound())
        throw CentralModelCorruptException(FunctionId(), AString(address.path));
    ModelAccessProvider provider(store, currentUser());
    const FileVersionNumbers everything{FileVersionNumbers::latestGeneration, 0};
    provider.beginReadData(&everything, nullptr, synchronizedKeys, nullptr, nullptr);
    const Download data = download(provider);
    provider.endReadData(false);
    return TalvoApplication::get().createDocument(DocumentKind::Project, [&](ADocument& made) {
        applyDownload(data, made);
        prepare(made);
    });
}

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
            if (!existing || centralGuidOfLocalCopyStream(existing->worksharing) == store->guid().asAString())
                return ManageDocOpen::standardOpenDocumentFile(ModelPath(local));
            const FilePath aside = AutoName::newFile(local.directory(), local.stem() + "_replaced", "tlx");
            if (!FileUtil::rename(local, aside))
                throw CentralModelException(FunctionId(), local.asAString(), ModelServerStates::OperationFailed);
        }
        if (!store->isSound())
            throw CentralModelCorruptException(FunctionId(), AString(address.path));

        ModelAccessProvider provider(store, user);
        keepInServerCache(provider, address, store->guid());
        const FileVersionNumbers everything{FileVersionNumbers::latestGeneration, 0};
        provider.beginReadData(&everything, nullptr, synchronizedKeys, nullptr, nullptr);
        const Download data = download(provider);
        const std::int64_t upTo = provider.readUpTo();
        provider.endReadData(false);
        const auto [idBegin, idEnd] = claimIdRange(*store, 0);

        ADocument& document = TalvoApplication::get().createDocument(DocumentKind::Project, [&](ADocument& made) {
            LocalCopyState& state = makeLocalCopy(made);
            state = {.centralPath = AString(address.path),
                     .centralGuid = store->guid().asAString(),
                     .user = user,
                     .idNext = idBegin,
                     .idEnd = idEnd};
            applyDownload(data, made);
            made.allocateIdsFrom(idBegin, idEnd);
            made.setFact(worksharingEnabled, true);
            DocumentHistory& history = *DocumentHistoryAccess(made).ptr();
            Map<std::int64_t, Map<std::string, std::uint32_t>> totals;
            for (const CentralStream& stream : store->streamsChanged({int(DataKeyType::ElementStreams)}, 0, upTo))
                totals[stream.version][stream.name] = stream.elementCount;
            for (const CentralVersion& version : versionsUpTo(*store, 0, upTo)) {
                const Map<std::string, std::uint32_t>* found = findValue(totals, version.count);
                history.getIncrementTable().add({versionNumbers(version),
                                                 history.addEpisode(version.episode, version.user),
                                                 found ? *found : Map<std::string, std::uint32_t>()});
            }
        });
        FileUtil::createDirectory(local.directory());
        const Stored<void> saved = saveModel(document, local);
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
    } catch (const MalformedData& damage) {
        UIHook::reportStdMessageOrLog(AString::formatRes(ResourceId("Worksharing_CentralCorrupt"),
                                                         AString(address.path), AString(damage.what())));
        return {};
    }
    return ManageDocOpen::standardOpenDocumentFile(ModelPath(local));
}

} // namespace tlv
