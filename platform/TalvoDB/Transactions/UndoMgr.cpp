// The undo history and the questions about it. How phases end is in UndoMgrPhases.cpp.

#include "UndoMgr.h"

#include "Bedrock/Progress/ProgressNotifierManager.h"
#include "Bedrock/Resources/ResourceId.h"
#include "OpenPhase.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/DocumentEvents.h"
#include "TalvoDB/Document/DocumentScopes.h"
#include "TalvoDB/Hooks/ModelHooks.h"
#include "TalvoDB/Worksharing/CommitGuard.h"
#include "TalvoDB/Worksharing/ElementHistory.h"

#include <algorithm>

namespace tlv {
namespace {

// Index 0 is the newest step: of three steps, 0 reads steps[2] and 2 reads steps[0], while 3 or -1
// gives an empty name.
AString nameOfStep(const OwnerArr<UndoStep>& steps, int index)
{
    return index >= 0 && index < std::ssize(steps) ? steps.rbegin()[index]->name : AString();
}

Arr<ElementId> removedByNextStep(const OwnerArr<UndoStep>& steps, Arr<ElementId> ids)
{
    // The empty test must come first, as back() needs an element. Without a step no id is kept.
    std::erase_if(ids, [&](ElementId id) { return steps.empty() || !steps.back()->changes.exchangeRemoves(id); });
    return ids;
}

// Goes one step at a time, as each step can change which views are open. A refusal at the third of
// three steps answers false but leaves the first two done.
bool stepKeepingAView(ADocument& document, int count, decltype(&UndoMgr::removedByUndo) removedByStep,
                      decltype(&UndoMgr::undo) step)
{
    UndoMgr& undoMgr = document.getUndoMgr();
    for (; count > 0; --count) {
        const Arr<ElementId> openViews = document.getOpenDBViews();
        // The lists are equal only if the step removes every open view, since filtering keeps the
        // order. Without the empty test, two empty lists would also be equal and block the step.
        if (!openViews.empty() && (undoMgr.*removedByStep)(openViews) == openViews) {
            UIHook::reportUndoClosesLastView();
            return false;
        }
        if (!(undoMgr.*step)(1))
            return false;
    }
    return true;
}

} // namespace

UndoMgr::UndoMgr(ADocument& document) : m_document(document) {}

UndoMgr::~UndoMgr()
{
    // The owners still refer to phases that are about to go, so they get a final status. The
    // document's elements are not reverted here.
    for (const Owner<OpenPhase>& phase : m_phases)
        phase->owner->m_status = TransactionStatus::RolledBack;
}

bool UndoMgr::isTransactionStateClean(bool allowEmptyTransaction) const
{
    return allowEmptyTransaction ? !isaNonEmptyTransactionPending() : !isaTransactionPending();
}

bool UndoMgr::isaTransactionPending() const
{
    return innermostTransaction() != nullptr;
}

bool UndoMgr::isaNonEmptyTransactionPending() const
{
    // Groups and sub-transactions are asked too, as they hold changes that nested commits have
    // handed to them.
    return std::ranges::any_of(m_phases, [](const auto& phase) { return !phase->changes.isEmpty(); });
}

OpenPhase* UndoMgr::innermostTransaction() const
{
    // Phases are pushed as they open, so the search from the back meets the innermost first.
    const auto phase = std::find_if(m_phases.rbegin(), m_phases.rend(),
                                    [](const auto& open) { return open->kind == OpenPhase::Kind::Transaction; });
    return phase == m_phases.rend() ? nullptr : phase->get();
}

TransactionGroup* UndoMgr::innermostGroup() const
{
    const auto phase = std::find_if(m_phases.rbegin(), m_phases.rend(),
                                    [](const auto& open) { return open->kind == OpenPhase::Kind::Group; });
    return phase == m_phases.rend() ? nullptr : static_cast<TransactionGroup*>((*phase)->owner);
}

AString UndoMgr::undoName(int index) const
{
    return nameOfStep(m_undoSteps, index);
}

AString UndoMgr::redoName(int index) const
{
    return nameOfStep(m_redoSteps, index);
}

Arr<ElementId> UndoMgr::removedByUndo(const Arr<ElementId>& ids) const
{
    return removedByNextStep(m_undoSteps, ids);
}

Arr<ElementId> UndoMgr::removedByRedo(const Arr<ElementId>& ids) const
{
    return removedByNextStep(m_redoSteps, ids);
}

// What is undone inside a group is forgotten when the group ends without a step of its own.
bool UndoMgr::canRedoTransactionsAfterUndo(AString* message) const
{
    // With one reachable step, undoing it brings the history back to the group's undoDepth. If the
    // group is then kept, keep() puts the former redo steps in place of the one just undone. With
    // two reachable steps one remains, and the redo list survives.
    if (!innermostGroup() || reachableUndoCount() != 1)
        return true;
    *message = AString::formatRes(ResourceId("Undo_NotRedoable"), undoName());
    return false;
}

int UndoMgr::reachableUndoCount() const
{
    const TransactionGroup* group = innermostGroup();
    // With five steps and a group opened at three, two are reachable.
    return undoCount() - (group ? static_cast<int>(find(*group)->undoDepth) : 0);
}

bool UndoMgr::undo(int count)
{
    // Everything is checked before the first move, so that a refusal changes nothing.
    if (count > reachableUndoCount() || isaNonEmptyTransactionPending() || !mayExchange(m_undoSteps, count))
        return false;
    // moveStep() lets observers run, and they may alter the history. The count is therefore tested
    // again before each back().
    for (; count > 0 && reachableUndoCount() > 0; --count)
        moveStep(m_undoSteps, m_redoSteps, UndoOperation::TransactionUndone);
    return true;
}

bool UndoMgr::redo(int count)
{
    // No group limit is needed here: open() sets the older redo steps aside, so the list holds
    // just what was undone inside the group.
    if (count > redoCount() || isaNonEmptyTransactionPending() || !mayExchange(m_redoSteps, count))
        return false;
    for (; count > 0 && redoCount() > 0; --count)
        moveStep(m_redoSteps, m_undoSteps, UndoOperation::TransactionRedone);
    return true;
}

bool UndoMgr::mayExchange(const OwnerArr<UndoStep>& steps, int count) const
{
    const CommitGuard* guard = m_document.findService<CommitGuard>();
    if (!guard || !guard->mayExchange)
        return true;
    Arr<ElementId> touched;
    // Walks from the newest step, the order in which the steps would be exchanged. An element
    // touched by two of them is listed twice.
    for (auto step = steps.rbegin(); step != steps.rend() && count > 0; ++step, --count)
        std::ranges::copy((*step)->changes.touched(), std::back_inserter(touched));
    return guard->mayExchange(touched);
}

void UndoMgr::moveStep(OwnerArr<UndoStep>& from, OwnerArr<UndoStep>& to, UndoOperation operation)
{
    ForbidDocumentChangeSetter::check(m_document);
    Owner<UndoStep> step = std::move(from.back());
    from.pop_back();
    const char* label = operation == UndoOperation::TransactionUndone ? "IDS_UNDOING" : "IDS_REDOING";
    // Two passes over the elements that the step touched: the exchange of their states, and the warnings about
    // identical instances, which is most of what the observers of the change then do.
    const ProgressScope progress(AString::loadString(ResourceId(label)), 2 * step->changes.touchedCount());
    // The exchange leaves the opposite states in the step, so the same object serves for the way
    // back. It joins the other list before the event is published, so that observers find the
    // history complete.
    ChangedIds changed = step->changes.exchange(m_document);
    to.push_back(std::move(step));
    DocumentChangedEventArgs event(&m_document, operation, std::move(changed));
    publish(event);
}

void UndoMgr::publish(DocumentChangedEventArgs& event)
{
    // Observers come last, once the element history and the views know of the change.
    elementHistoryOf(m_document).noteChange(event);
    m_document.updateAllViews();
    event.raise();
}

void UndoMgr::pushStep(AString name, ChangeSet changes)
{
    // Revision numbers are not reused. If revision 5 was saved and one step is undone, the next
    // new step gets 6 and not 5, so the document still counts as modified.
    m_undoSteps.push_back(std::make_unique<UndoStep>(std::move(name), std::move(changes), ++m_lastRevision));
    // The undone steps start from a state that the new step has replaced.
    m_redoSteps.clear();
}

// Folds later steps into the one at `depth`, oldest first: of five steps and depth 2, steps 3 and
// 4 go into step 2 and three remain. An empty name keeps the name of the step at `depth`.
void UndoMgr::mergeStepsAbove(std::size_t depth, const AString& name)
{
    if (m_undoSteps.size() <= depth)
        return;
    UndoStep& merged = *m_undoSteps[depth];
    for (std::size_t i = depth + 1; i < m_undoSteps.size(); ++i)
        merged.changes.append(std::move(m_undoSteps[i]->changes));
    // Must run before the resize, while the newest step is still last. The merged step takes over
    // its revision, so a document saved in this state stays unmodified.
    merged.revision = currentRevision();
    if (!name.empty())
        merged.name = name;
    m_undoSteps.resize(depth + 1);
}

bool UndoMgr::lastStepChanged(ElementId element) const
{
    return !m_undoSteps.empty() && m_undoSteps.back()->changes.touches(element);
}

void UndoMgr::mergeStepsSinceAdding(ElementId element)
{
    if (isaNonEmptyTransactionPending() || redoCount() > 0)
        return;
    const std::optional<std::size_t> depth = depthOfStepAdding(element);
    if (!depth)
        return;
    mergeStepsAbove(*depth, {});
    // An element that was added and deleted again leaves no net change. An emptied step is
    // removed, as undoing it would do nothing.
    m_undoSteps.back()->changes.dropUnchanged(m_document);
    if (m_undoSteps.back()->changes.isEmpty())
        m_undoSteps.pop_back();
}

std::optional<std::size_t> UndoMgr::depthOfStepAdding(ElementId element) const
{
    // The search ends where the innermost group began, so steps made before it are neither merged
    // nor taken back.
    const auto reachableEnd = m_undoSteps.rbegin() + reachableUndoCount();
    const auto first = std::find_if(m_undoSteps.rbegin(), reachableEnd,
                                    [&](const auto& step) { return step->changes.exchangeRemoves(element); });
    if (first == reachableEnd)
        return std::nullopt;
    // Turns the reverse position into an index: in five steps, a match one behind the newest gives
    // 4 - 1 = 3.
    return static_cast<std::size_t>(m_undoSteps.rend() - first) - 1;
}

bool UndoMgr::rollBackStepsSinceAdding(ElementId element)
{
    if (isaNonEmptyTransactionPending())
        return false;
    const std::optional<std::size_t> depth = depthOfStepAdding(element);
    if (!depth)
        return false;
    // Merging first means that one exchange and one event take back everything.
    mergeStepsAbove(*depth, {});
    // The step moves to a local list instead of the redo list and is destroyed on return.
    OwnerArr<UndoStep> discarded;
    moveStep(m_undoSteps, discarded, UndoOperation::TransactionUndone);
    m_redoSteps.clear();
    return true;
}

void UndoMgr::clearHistory()
{
    // Must be read before the steps go: with an empty history currentRevision() answers
    // m_baseRevision, and isModified() then gives the same result as before.
    m_baseRevision = currentRevision();
    m_undoSteps.clear();
    m_redoSteps.clear();
    for (const Owner<OpenPhase>& phase : m_phases) {
        // The depth counts steps that are now gone. Left at 3, it would make the reachable count
        // -3, and a group's rollback would resize the history to three null steps.
        phase->undoDepth = 0;
        phase->formerRedoSteps.clear();
    }
}

int UndoMgr::currentRevision() const
{
    return m_undoSteps.empty() ? m_baseRevision : m_undoSteps.back()->revision;
}

bool UndoMgr::isModified() const
{
    // Comparing revisions lets undo and redo return to the saved state: saved at 5, an undo to 4
    // is modified and a redo to 5 is not.
    return currentRevision() != m_savedRevision || isaNonEmptyTransactionPending();
}

void UndoMgr::markSaved()
{
    m_savedRevision = currentRevision();
}

UndoableTransactions::UndoableTransactions(ADocument* document)
    : m_document(*document), m_undoMgr(document->getUndoMgr())
{
}

bool UndoableTransactions::undo(int count)
{
    return stepKeepingAView(m_document, count, &UndoMgr::removedByUndo, &UndoMgr::undo);
}

RedoableTransactions::RedoableTransactions(ADocument* document)
    : m_document(*document), m_undoMgr(document->getUndoMgr())
{
}

bool RedoableTransactions::redo(int count)
{
    return stepKeepingAView(m_document, count, &UndoMgr::removedByRedo, &UndoMgr::redo);
}

} // namespace tlv
