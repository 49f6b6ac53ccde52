#include "WorksharingSession.h"

#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Hooks/BedrockHooks.h"
#include "Bedrock/Options/Options.h"
#include "CentralTransfer.h"
#include "LocalCopy.h"
#include "StoreDB/Central/CentralExceptions.h"
#include "StoreDB/Format/ElementStream.h"
#include "StoreDB/ModelFile.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementState.h"
#include "TalvoDB/Hooks/ModelHooks.h"
#include "TalvoDB/Transactions/UndoMgr.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <utility>

namespace tlv {
namespace {

/// How long a synchronise tries again when another one came first.
constexpr std::chrono::seconds retryLimit{10};
constexpr std::chrono::milliseconds retryPause{200};

/// The session lives as a service of its document.
struct SessionHolder {
    Owner<WorksharingSession> session;
};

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

} // namespace

WorksharingSession::WorksharingSession(ADocument& document) : m_document(document)
{
    CommitGuard& guard = document.service<CommitGuard>();
    guard.mayCommit = [this](const ChangedIds& changes, const CommitGuard::ElementBefore& before) {
        return borrowFor(changes, before);
    };
    guard.mayExchange = [this](const Arr<ElementId>& touched) { return mayExchange(touched); };
    document.service<Worksets>().setCheckoutGate(
        [this](const Set<PartitionId>& worksets) { return makeWorksetsEditable(worksets); });
    // What the copy holds, it holds for its own user, whom the central knows: whatever name the program goes by.
    document.service<Worksets>().setUserSource([this] {
        const LocalCopyState* copy = findLocalCopy(m_document);
        return copy ? copy->user : getOptions()->getUsernameAsAString();
    });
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
    m_document.service<Worksets>().setUserSource({});
}

WorksharingSession* WorksharingSession::of(const ADocument& document)
{
    // A copy that stopped sharing keeps its session object until it closes, but is no local copy any more.
    const SessionHolder* holder = document.findService<SessionHolder>();
    return holder && findLocalCopy(document) ? holder->session.get() : nullptr;
}

WorksharingSession& WorksharingSession::install(ADocument& document)
{
    return *(document.service<SessionHolder>().session = std::make_unique<WorksharingSession>(document));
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
    // A server that stopped answering, or a central file that went, is looked for afresh the next time, on a new
    // connection.
    if (m_lastState == ModelServerStates::RequestFailed || m_lastState == ModelServerStates::ModelNotFound) {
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

bool WorksharingSession::withRetries(const std::function<void()>& work)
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
        } catch (const ElementIdClash& clash) {
            reportIdClash(clash, localCopy().centralPath);
            return false;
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
        CentralTransfer::keepInServerCache(*channel, address(), m_store->guid());
        ObservableWriteAccess(m_document)->setCentralModelAccessProvider(std::move(channel));
        return true;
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

std::optional<bool> WorksharingSession::checkCentral()
{
    // Only a failure that found damage marks the central; `report` does so.
    const bool markedBefore = std::exchange(m_corrupt, false);
    if (connect()) {
        try {
            m_corrupt = !m_store->isSound();
            return m_corrupt;
        } catch (const ModelServerException& failure) {
            report(failure);
        }
    }
    if (m_corrupt)
        return true;
    m_corrupt = markedBefore;
    return std::nullopt;
}

bool WorksharingSession::stopSharing()
{
    // The changes of a copy that no longer shares are never sent.
    if (!giveBack({}))
        return false;
    ObservableWriteAccess(m_document)->setCentralModelAccessProvider(nullptr);
    m_document.setFact(worksharingEnabled, false);
    m_store.reset();
    // A model of its own again: its worksets are numbered and taken here, and its changes are neither borrowed nor
    // noted, which would make it a local copy of no central.
    m_document.service<Worksets>().setIdSource({});
    m_document.service<Worksets>().setCheckoutGate({});
    m_document.service<Worksets>().setUserSource({});
    m_document.service<CommitGuard>() = {};
    m_connections.clear();
    forgetLocalCopy(m_document);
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

void reportIdClash(const ElementIdClash& clash, const AString& central)
{
    UIHook::reportStdMessageOrLog(AString::formatRes(ResourceId("Worksharing_IdClash"), central,
                                                     AString::number(clash.id.value()), AString(clash.arriving),
                                                     AString(clash.kept)));
}

std::optional<FilePath> renameExistingInSession(const FilePath& path, const AString& name)
{
    const FilePath target = path.directory() / AString::format("%s.%s", name, path.extension());
    if (!FileUtil::fileExists(path) || FileUtil::fileExists(target) || !FileUtil::rename(path, target))
        return std::nullopt;
    return target;
}

} // namespace tlv
