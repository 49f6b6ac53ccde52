/*
 * Starts and ends transactions, sub-transactions and groups, and leaves the work on the model to
 * the document's UndoMgr. Each start goes through TransactionPhase::open, which checks the
 * document, takes a new id and hands an OpenPhase to the manager. Each end asks undoMgr for the
 * manager, which is null unless the phase is open and its document still there, and then answers
 * Error. Destructors roll back a phase that is still open.
 */
#include "Transaction.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "OpenPhase.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/DocumentScopes.h"
#include "UndoMgr.h"

namespace tlv {
namespace {

// Raised before use, so the first phase gets 1 and -1 remains the mark of one not yet started.
int lastPhaseId = 0;

/// For destructors: the model is restored before any observer runs, so one that throws does no harm to it.
template <class Phase>
void rollBackIfOpen(Phase& phase) noexcept
{
    // An exception must not leave here: this runs inside destructors and is noexcept, so it would
    // end the process.
    try {
        if (phase.hasStarted())
            phase.rollBack();
    } catch (...) {
        dbgWarn("An observer of a rollback threw an exception.");
    }
}

} // namespace

TransactionPhase::TransactionPhase(ADocument* document) : m_document(document) {}

TransactionPhase::~TransactionPhase() = default;

ADocument* TransactionPhase::getDocument() const
{
    return m_document.get();
}

UndoMgr* TransactionPhase::undoMgr() const
{
    return hasStarted() && getDocument() ? &getDocument()->getUndoMgr() : nullptr;
}

TransactionStatus TransactionPhase::open(ADocument* document, std::unique_ptr<OpenPhase> phase)
{
    if (hasStarted())
        return TransactionStatus::Error;
    if (document)
        m_document = ProxyLink<ADocument>(document);
    // Read back through the link, so a null argument stands for the earlier document, and a
    // document that has since gone gives null.
    document = getDocument();
    if (!document || document->isReadOnly())
        return TransactionStatus::Error;
    // Comes before the id is taken and the manager is called, so if the check throws, the phase
    // has not been opened.
    ForbidDocumentChangeSetter::check(*document);
    m_id = ++lastPhaseId;
    document->getUndoMgr().open(*this, std::move(phase));
    return m_status;
}

Transaction::Transaction(TransactionIdentity identity) : TransactionPhase(nullptr), m_identity(std::move(identity)) {}

Transaction::Transaction(TransactionIdentity identity, ADocument* document, TransactionName name)
    : TransactionPhase(document)
{
    start(std::move(identity), document, std::move(name));
}

Transaction::~Transaction()
{
    // Called here and not in the base destructor, because rollBack belongs to this class and uses
    // members that are gone by then.
    rollBackIfOpen(*this);
}

TransactionStatus Transaction::start(TransactionIdentity identity, ADocument* document, TransactionName name)
{
    // open makes the same test, but too late: the identity and name of a running transaction would
    // already be overwritten.
    if (hasStarted())
        return TransactionStatus::Error;
    m_identity = std::move(identity);
    if (!name.getString().empty())
        m_name = std::move(name);
    const TransactionStatus status = open(document, std::make_unique<OpenPhase>(OpenPhase::Kind::Transaction));
    // The baseline for commitDeprecated. getDocument is used because the argument may be null for
    // a restart on the earlier document.
    if (status == TransactionStatus::Started)
        m_tallyAtStart = getDocument()->getDeletionTally();
    return status;
}

TransactionStatus Transaction::commit()
{
    return end(true);
}

TransactionStatus Transaction::rollBack()
{
    return end(false);
}

TransactionStatus Transaction::commitDeprecated(int* status)
{
    // Held as a link, so that it can be tested after the commit in case the document is gone by
    // then.
    const ProxyLink<ADocument> document(getDocument());
    // Cleared first, so that the flag tells of this commit alone.
    m_acceptedWarnings = false;
    const TransactionStatus result = commit();
    int flags = 0;
    if (result == TransactionStatus::RolledBack)
        flags |= CommitFlags::TurnedIntoRollback;
    if (result == TransactionStatus::Committed && m_acceptedWarnings)
        flags |= CommitFlags::FailuresResolved;
    if (result == TransactionStatus::Committed && document) {
        // The tallies are compared with those at the start. If deleted rose from 3 to 5,
        // selectedDeleted from 0 to 1 and warnings were accepted, the flags are 0x2, 0x4 and 0x10,
        // together 0x16. A rollback gives just 0x1, and Error gives 0.
        const ADocument::DeletionTally& now = document->getDeletionTally();
        if (now.deleted > m_tallyAtStart.deleted)
            flags |= CommitFlags::DeletedElements;
        if (now.selectedDeleted > m_tallyAtStart.selectedDeleted)
            flags |= CommitFlags::DeletedSelected;
    }
    if (status)
        *status = flags;
    return result;
}

TransactionStatus Transaction::end(bool keep)
{
    UndoMgr* manager = undoMgr();
    if (!manager)
        return TransactionStatus::Error;
    // Moved out of the options, so it serves one end and is not called again after a restart. This
    // follows the test for the manager, so a call on a transaction that is not open leaves it in
    // place.
    const std::shared_ptr<ITransactionFinalizer> finalizer = std::move(m_endOptions.finalizer);
    const TransactionStatus status = keep ? manager->commit(*this) : manager->rollBack(*this);
    // Any status other than Committed counts as rolled back for the finalizer, also when a commit
    // was asked for.
    if (finalizer)
        status == TransactionStatus::Committed ? finalizer->onCommitted() : finalizer->onRolledBack();
    return status;
}

SubTransaction::SubTransaction(ADocument* document, bool startNow) : TransactionPhase(document)
{
    // The status is not passed on from here; hasStarted tells whether the start worked.
    if (startNow)
        start();
}

SubTransaction::~SubTransaction()
{
    rollBackIfOpen(*this);
}

TransactionStatus SubTransaction::start()
{
    // open does not ask for an enclosing transaction, so that condition is tested here.
    if (!getDocument() || !getDocument()->getUndoMgr().isaTransactionPending())
        return TransactionStatus::Error;
    return open(nullptr, std::make_unique<OpenPhase>(OpenPhase::Kind::SubTransaction));
}

TransactionStatus SubTransaction::commit()
{
    return undoMgr() ? undoMgr()->finish(*this, true) : TransactionStatus::Error;
}

TransactionStatus SubTransaction::rollBack()
{
    return undoMgr() ? undoMgr()->finish(*this, false) : TransactionStatus::Error;
}

TransactionGroup::TransactionGroup(TransactionIdentity identity, ADocument* document, bool clearModScope)
    : TransactionPhase(document)
{
    // Without a document open answers Error, and the group stays unstarted until a later start
    // names one.
    start(std::move(identity), document, clearModScope);
}

TransactionGroup::~TransactionGroup()
{
    rollBackIfOpen(*this);
}

TransactionStatus TransactionGroup::start(TransactionIdentity identity, ADocument* document, bool clearModScope)
{
    if (hasStarted())
        return TransactionStatus::Error;
    m_identity = std::move(identity);
    m_clearModScope = clearModScope;
    return open(document, std::make_unique<OpenPhase>(OpenPhase::Kind::Group));
}

TransactionStatus TransactionGroup::assimilate(const TransactionName& name)
{
    // The pointer tells keep which end is meant: assimilate passes a name, even an empty one, and
    // commit passes null.
    return undoMgr() ? undoMgr()->keep(*this, &name) : TransactionStatus::Error;
}

TransactionStatus TransactionGroup::commit()
{
    return undoMgr() ? undoMgr()->keep(*this, nullptr) : TransactionStatus::Error;
}

TransactionStatus TransactionGroup::rollBack()
{
    // Unlike the other two ends, this one needs the flag given at the start.
    return undoMgr() ? undoMgr()->rollBack(*this, m_clearModScope) : TransactionStatus::Error;
}

} // namespace tlv
