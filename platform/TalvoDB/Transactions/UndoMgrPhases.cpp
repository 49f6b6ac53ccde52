// How transactions, sub-transactions and groups open and end.

#include "UndoMgr.h"

#include "OpenPhase.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/DocumentEvents.h"
#include "TalvoDB/Selection/ModScopeProjectionDB.h"
#include "TalvoDB/Updaters/UpdaterRegistry.h"
#include "TalvoDB/Worksharing/CommitGuard.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace tlv {

ChangeSet& UndoMgr::currentChanges()
{
    // At least one phase must be open. The innermost one receives the changes, whatever its kind.
    return m_phases.back()->changes;
}

void UndoMgr::post(const FailureMessage& failure)
{
    // Inside a transaction the failure waits for settle() or rollBack(). Outside there is no such
    // end to wait for, so it is shown at once.
    if (OpenPhase* transaction = innermostTransaction())
        transaction->failures.push_back(failure);
    else
        presentFailures(m_document, {failure}, false);
}

OpenPhase* UndoMgr::find(const TransactionPhase& owner) const
{
    const auto phase = std::ranges::find(m_phases, &owner, &OpenPhase::owner);
    return phase == m_phases.end() ? nullptr : phase->get();
}

void UndoMgr::open(TransactionPhase& owner, Owner<OpenPhase> phase)
{
    phase->owner = &owner;
    // A group has to remember where the history stood. With three steps the depth is 3, so steps
    // from index 3 on were made inside it. The redo steps are put aside for keep() or rollBack()
    // to restore.
    if (phase->kind == OpenPhase::Kind::Group) {
        phase->undoDepth = m_undoSteps.size();
        phase->formerRedoSteps.swap(m_redoSteps);
    }
    m_phases.push_back(std::move(phase));
    owner.m_status = TransactionStatus::Started;
}

Owner<OpenPhase> UndoMgr::close(TransactionPhase& owner, TransactionStatus status)
{
    // The owner must have an open phase, as the entry is used unchecked. It is searched for and
    // not taken from the back, because a transaction that is outlived closes while later phases
    // stay open. The caller then owns the phase and its changes.
    const auto entry = std::ranges::find(m_phases, &owner, &OpenPhase::owner);
    Owner<OpenPhase> phase = std::move(*entry);
    m_phases.erase(entry);
    owner.m_status = status;
    return phase;
}

/// Whether what is committed now belongs to an open phase instead of being a step of its own.
bool UndoMgr::mustNest() const
{
    // Asked after the committed phase was closed, so its own changes do not count. An enclosing
    // transaction or group without changes does not force nesting, and the commit then becomes an
    // undo step.
    return std::ranges::any_of(m_phases, [](const auto& phase) {
        return phase->kind == OpenPhase::Kind::SubTransaction || !phase->changes.isEmpty();
    });
}

/// Whether phases are open inside the transaction and can go on without it.
bool UndoMgr::isOutlived(const Transaction& transaction) const
{
    // The transaction must be open, or std::next() would step past the end.
    const auto phase = std::ranges::find(m_phases, &transaction, &OpenPhase::owner);
    const auto inner = std::next(phase);
    // An empty transaction followed by an empty group is outlived; one followed by a group and a
    // sub-transaction is not. The scan stops at the next transaction, so what lies inside that one
    // does not matter.
    return inner != m_phases.end() && (*phase)->changes.isEmpty() &&
           std::all_of(
               inner, std::ranges::find(inner, m_phases.end(), OpenPhase::Kind::Transaction, &OpenPhase::kind),
               [](const auto& open) { return open->kind == OpenPhase::Kind::Group && open->changes.isEmpty(); });
}

/// What a group inside has gathered was committed, and is only lost when `owner` does not keep it either.
/// Answers whether `owner` is still open, as observers may have ended it.
bool UndoMgr::endPhasesInside(TransactionPhase& owner, bool keep)
{
    // The list is read afresh each time, because every rollback or assimilation shortens it and
    // may run observers. The owner is tested first, since back() would be undefined if no phase
    // were left.
    while (owner.hasStarted() && m_phases.back()->owner != &owner) {
        TransactionPhase* inner = m_phases.back()->owner;
        switch (m_phases.back()->kind) {
        case OpenPhase::Kind::Transaction:
            // An unfinished transaction is rolled back even when the owner is kept, as it was
            // never committed. The same goes for a sub-transaction.
            static_cast<Transaction*>(inner)->rollBack();
            break;
        case OpenPhase::Kind::SubTransaction:
            static_cast<SubTransaction*>(inner)->rollBack();
            break;
        case OpenPhase::Kind::Group:
            auto* group = static_cast<TransactionGroup*>(inner);
            keep ? group->assimilate() : group->rollBack();
        }
    }
    return owner.hasStarted();
}

ChangedIds UndoMgr::revert(ChangeSet& changes)
{
    // Callers close the phase first. Otherwise its own changes would count as pending in the test
    // below, and the regeneration steps would never be cleared.
    ChangedIds changed = changes.exchange(m_document);
    RegenStepRepository& regenSteps = *m_document.getRegenStepRepository();
    if (!isaNonEmptyTransactionPending()) {
        regenSteps.clear();
        return changed;
    }
    // What was taken back may have been the regeneration of changes that stay.
    for (const Arr<ElementId>* ids : {&changed.added, &changed.modified}) {
        for (ElementId id : *ids)
            regenSteps.add(id);
    }
    return changed;
}

/// Whether the transaction's changes go into an enclosing transaction, which answers for them when it commits. Inside
/// one that is still transparent they become an undo step of their own, and so are answered for now.
bool UndoMgr::nestsInAnotherTransaction(const Transaction& transaction) const
{
    const OpenPhase* own = find(transaction);
    const auto isOther = [own](const auto& phase) { return phase.get() != own; };
    // This runs while the transaction is still open, unlike mustNest(), so its own phase has to be
    // left out.
    const bool insideATransaction = std::ranges::any_of(
        m_phases, [&](const auto& phase) { return isOther(phase) && phase->kind != OpenPhase::Kind::Group; });
    const bool nests = std::ranges::any_of(m_phases, [&](const auto& phase) {
        return isOther(phase) && (phase->kind == OpenPhase::Kind::SubTransaction || !phase->changes.isEmpty());
    });
    // Both answers are needed. With only groups around it no transaction would answer later, even
    // if a group holds changes. Inside an outer transaction that is still empty the result is
    // false, and once that one has changes it is true.
    return insideATransaction && nests;
}

/// Regenerates and asks the user about warnings. Answers whether the transaction may be committed.

bool UndoMgr::settle(Transaction& transaction)
{
    Arr<FailureMessage>& failures = find(transaction)->failures;
    // Evaluated anew at each use, because updaters and regeneration can post further failures to
    // the same list.
    const auto hasError = [&] { return std::ranges::any_of(failures, &FailureMessage::isError); };

    // The guard is asked before updaters and regeneration run, so a refusal saves that work.
    if (!hasError() && !find(transaction)->changes.isEmpty() && !nestsInAnotherTransaction(transaction)) {
        const CommitGuard* guard = m_document.findService<CommitGuard>();
        const ChangeSet& changes = find(transaction)->changes;
        const auto before = [&](ElementId id) { return changes.before(m_document, id); };
        if (guard && guard->mayCommit && !guard->mayCommit(changes.describe(m_document), before))
            return false;
    }
    if (!hasError() && !find(transaction)->changes.isEmpty()) {
        // Updaters go first, so that the regeneration also covers what they change.
        UpdaterRegistry::runUpdaters(m_document, find(transaction)->changes.describe(m_document));
        const Err result = m_document.getRegenStepRepository()->run(m_document, RegenerateOptions("commit"));
        // The general failure is added only if regeneration failed without an error of its own, so
        // that the user is given some reason.
        if (result != Err::Success && !hasError())
            failures.emplace_back(RegenerationFailures::CannotRegenerate);
    }
    // The errors stay in the list, where rollBack() finds and presents them.
    if (hasError())
        return false;
    // Warnings are taken out of the list, so that refusing them does not make rollBack() show them
    // a second time.
    const Arr<FailureMessage> warnings = std::exchange(failures, {});
    const bool accepted = !transaction.getEndOptions().showWarnings || presentFailures(m_document, warnings, true);
    transaction.m_acceptedWarnings = accepted && !warnings.empty();
    return accepted;
}

TransactionStatus UndoMgr::commit(Transaction& transaction)
{
    if (!isOutlived(transaction) && !endPhasesInside(transaction, true))
        return TransactionStatus::Error;
    const bool accepted = settle(transaction);
    // Updaters or observers may have ended the transaction during settle(). Both rollBack() and
    // close() need its phase, so this test comes before them.
    if (!transaction.hasStarted())
        return TransactionStatus::Error;
    // A refused commit is answered as RolledBack, so callers must look at the status.
    if (!accepted)
        return rollBack(transaction);

    const Owner<OpenPhase> phase = close(transaction, TransactionStatus::Committed);
    // Changes that cancel out leave no step and no event, and the redo steps survive because
    // pushStep() is not reached.
    phase->changes.dropUnchanged(m_document);
    if (phase->changes.isEmpty())
        return TransactionStatus::Committed;

    // The changes are described before they are moved away below. The event goes out after that,
    // so that observers see the history with the new step.
    DocumentChangedEventArgs event(&m_document, UndoOperation::TransactionCommitted,
                                   phase->changes.describe(m_document));
    if (mustNest())
        currentChanges().append(std::move(phase->changes));
    else
        pushStep(transaction.getName().getString(), std::move(phase->changes));
    publish(event);
    return TransactionStatus::Committed;
}

TransactionStatus UndoMgr::rollBack(Transaction& transaction)
{
    if (!isOutlived(transaction) && !endPhasesInside(transaction, false))
        return TransactionStatus::Error;

    // Observers may destroy the transaction.
    const EndUndoTransactionOptions options = transaction.getEndOptions();
    // The phase is now held locally, so its changes and failures can still be used after observers
    // have run.
    const Owner<OpenPhase> phase = close(transaction, TransactionStatus::RolledBack);
    if (!phase->changes.isEmpty()) {
        DocumentChangedEventArgs event(&m_document, UndoOperation::TransactionRolledBack, revert(phase->changes));
        event.clearModScope = !options.keepSelection;
        event.ignoredByModScope = options.throwAway;
        publish(event);
    }
    // Nothing is presented while an exception unwinds the stack, since a second one escaping from
    // a destructor would end the program.
    if (!options.throwAway && std::uncaught_exceptions() == 0)
        presentFailures(m_document, phase->failures, false);
    return TransactionStatus::RolledBack;
}

TransactionStatus UndoMgr::finish(SubTransaction& part, bool keep)
{
    if (!endPhasesInside(part, keep))
        return TransactionStatus::Error;
    const TransactionStatus status = keep ? TransactionStatus::Committed : TransactionStatus::RolledBack;
    const Owner<OpenPhase> phase = close(part, status);
    // The part is closed by now, so currentChanges() is the phase around it, which must exist.
    // Neither branch publishes an event.
    if (keep)
        currentChanges().append(std::move(phase->changes));
    else if (!phase->changes.isEmpty())
        revert(phase->changes);
    return status;
}

TransactionStatus UndoMgr::keep(TransactionGroup& group, const TransactionName* mergedName)
{
    if (!endPhasesInside(group, true))
        return TransactionStatus::Error;
    const Owner<OpenPhase> phase = close(group, TransactionStatus::Committed);
    // No step was added inside the group, or all were undone again, so the history stands where it
    // stood and the former redo steps fit once more.
    if (m_undoSteps.size() == phase->undoDepth)
        m_redoSteps = std::move(phase->formerRedoSteps);
    else if (mergedName)
        mergeStepsAbove(phase->undoDepth, mergedName->getString());
    // A group gathers changes when a commit inside it had to nest. They pass on to the phase
    // around the group.
    if (!phase->changes.isEmpty())
        currentChanges().append(std::move(phase->changes));
    return TransactionStatus::Committed;
}

TransactionStatus UndoMgr::rollBack(TransactionGroup& group, bool clearModScope)
{
    if (!endPhasesInside(group, false))
        return TransactionStatus::Error;
    const Owner<OpenPhase> phase = close(group, TransactionStatus::RolledBack);
    ChangeSet changes;
    // Steps are gathered oldest first and the group's own changes last, so that a single exchange
    // and a single event take back the whole group.
    for (std::size_t i = phase->undoDepth; i < m_undoSteps.size(); ++i)
        changes.append(std::move(m_undoSteps[i]->changes));
    changes.append(std::move(phase->changes));
    // The history is restored before the event, so that observers do not meet steps whose changes
    // were moved out.
    m_undoSteps.resize(phase->undoDepth);
    m_redoSteps = std::move(phase->formerRedoSteps);

    if (!changes.isEmpty()) {
        DocumentChangedEventArgs event(&m_document, UndoOperation::TransactionGroupRolledBack, revert(changes));
        event.clearModScope = clearModScope;
        const ModifyEditorOrModScopeLock lock(m_document, clearModScope);
        publish(event);
    }
    return TransactionStatus::RolledBack;
}

} // namespace tlv
