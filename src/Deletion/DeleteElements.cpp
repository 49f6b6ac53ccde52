/*
 * Deletes the current selection in two phases. The entry point turns away an empty selection or an
 * unclean transaction state and builds a DeletionPlan; settlePlan then vets it and asks the user,
 * with no transaction open yet. carryOut does the work in one transaction, and leaving it before
 * the commit abandons the changes. A plan without whole elements takes the short way through
 * deleteSubelementsOnly. The steps share the plan and change its ids on the way, so their order
 * matters.
 */
#include "DeleteElements.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Progress/ProgressNotifierManager.h"
#include "DeleteConfirmations.h"
#include "DeletionFailurePosting.h"
#include "DeletionPlan.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "StoreDB/Worksharing/WorksharingSession.h"
#include "TalvoDB/Deletion/DeletionFailures.h"
#include "TalvoDB/Deletion/DeletionRules.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/ExternalData/SubelementHelper.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/Section.h"
#include "TalvoDB/Worksharing/Worksets.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"

namespace tlv {
namespace {

const AString deletionTransaction = registerTransaction("ElementUtil_1");

/// When no whole element is left to delete. With no part either, rolling back still tells the user why.
bool deleteSubelementsOnly(const DeletionPlan& plan)
{
    Transaction transaction(TransactionIdentity(deletionTransaction), &plan.document, plan.undoName);
    transaction.setEndOptions({.keepSelection = true});
    if (!transaction.hasStarted())
        return false;
    postPinnedElementFailures(plan);
    // The tests run from left to right, so the commit is reached only when there were parts and
    // their deletion worked.
    return !plan.subelements.empty() && SubelementHelper::deleteSubelements(&plan.document, plan.subelements) &&
           transaction.commit() == TransactionStatus::Committed;
}

// Looks at selected and dependent elements together, since an open view may go merely because its
// parent does.
bool keepsAViewOpen(const DeletionPlan& plan)
{
    if (!deletionClosureIncludeAllOpenViews(plan.document, plan.going()))
        return true;
    stdMessageBox(ResourceId("String_Talvo_MayNotDeleteLastOpenView"), MessageStyle::Warning);
    return false;
}

/// Completes the plan, with the user where need be, and answers whether to carry it out.
bool settlePlan(DeletionPlan& plan, bool guardLastOpenView)
{
    // The order is fixed: vetSelected computes the closure that the callout question reads, and
    // vetClosure runs after the answer so that kept callouts raise no refusals.
    plan.vetSelected();
    if (!askAboutDependentCallouts(plan.document, plan.ids, plan.closure, plan.keptCallouts))
        return false;
    plan.vetClosure();
    // Vetting may have emptied the list. Pinned ids still carry the plan on, so that the user can
    // be told about them.
    if (plan.ids.empty() && plan.locks.pinnedIds.empty())
        return false;

    if (plan.allowed && !plan.ids.empty()) {
        plan.dropSubordinateGroupMembers();
        if (plan.ids.empty() && plan.closure.empty())
            return false;
    }
    // Comes before the confirmations, so the user is not asked to confirm a deletion that is then
    // refused.
    if (guardLastOpenView && !keepsAViewOpen(plan))
        return false;
    // Puts its warning into the plan's messages and so must precede confirmDeletionMessages. A
    // refused plan goes without it and shows its refusals.
    if (plan.allowed)
        plan.noteOtherElements();
    // The first refusal ends the chain, and the remaining questions are not asked.
    return confirmDeletionMessages(plan) && confirmDeleteReferenceViews(plan.document, plan.ids) &&
           confirmDeleteUnrestorableViews(plan.document, plan.ids);
}

// Clears the parent link so that deleting the parent no longer takes the callout along; this has
// to happen before the deletion. The casts need no check because dependentCallouts picked just
// views whose viewer is a Section.
void detachKeptCallouts(const DeletionPlan& plan)
{
    for (const ElementId id : plan.keptCallouts)
        kindCast<Section>(plan.document.getElement<DBView>(id)->getViewer())->setParentDBViewId({});
}

/// Deleting ends a paste, which dissolves the group of the pasted elements; if that is selected, they are meant.
bool endPaste(DeletionPlan& plan)
{
    if (plan.document.getPasteModeState() < PasteModeState::Placed)
        return true;
    // The members are read while the group still exists, then take its place: with ids 10 and 20,
    // where 20 is the group of 21 and 22, the list becomes 10, 21, 22.
    if (const ElementId group = plan.document.getPasteModeGroupId(); std::erase(plan.ids, group) > 0) {
        for (const ElementId member : plan.document.elements().membersOf(group))
            plan.ids.push_back(member);
    }
    return succeeded(plan.document.setPasteMode(PasteModeState::None));
}

// Listeners may veto at both stages; after the deletion, a veto keeps carryOut from committing.
bool othersAgree(const DeletionPlan& plan, UserDeletionEvent::Stage stage)
{
    UserDeletionEvent event(plan.document, plan.ids, stage);
    event.raise();
    return !event.vetoed;
}

// Runs before the deletion, while the holders can still be looked up. An id without an element is
// logged and passed over.
void releaseLocks(const DeletionPlan& plan)
{
    for (const ElementId id : plan.locks.idsToNotify) {
        if (Element* holder = plan.document.getElement(id))
            notifyElementOnLock(*holder);
        else
            dbgWarn("Unexpected");
    }
}

// Merges two sources, the mark on the element itself and the session's list of requests, into one
// set, so an element known to both is named once. Must run before the deletion, as it looks the
// elements up.
void warnOfEditingRequests(const DeletionPlan& plan)
{
    if (!plan.document.isWorksharingEnabled())
        return;
    Set<ElementId> requested;
    for (const ElementId id : plan.ids) {
        if (const Element* element = plan.document.getElement(id); element && element->fact(hasEditingRequests))
            requested.insert(id);
    }
    // What others asked this user for, as the central model has it.
    if (WorksharingSession* session = WorksharingSession::of(plan.document); session && session->isConnected()) {
        const Set<ElementId> deleted(plan.ids.begin(), plan.ids.end());
        try {
            for (const EditingRequest& request : session->requestsToAnswer()) {
                if (deleted.contains(request.element))
                    requested.insert(request.element);
            }
        } catch (const ModelServerException&) {
            // A central that does not answer now has no requests to warn of; the commit will say what is wrong.
        }
    }
    if (requested.empty())
        return;
    FailureMessage warning(EditingFailures::DeletedRequestedWarn);
    warning.setRefsToShow(std::move(requested));
    plan.document.postFailure(warning);
}

// Returns true only after a successful commit. A failed step, a veto or an empty result returns
// earlier and leaves the transaction uncommitted.
bool carryOut(DeletionPlan& plan)
{
    ADocument& document = plan.document;
    const NewProgressNotifierScopeWithoutRangeWithEmptyLabel progress;
    Transaction transaction(TransactionIdentity(deletionTransaction), &document, plan.undoName);
    if (!transaction.hasStarted())
        return false;

    detachKeptCallouts(plan);
    // endPaste may replace a group id by its members, so it comes before the ids go to the
    // listeners and to the deletion.
    if (!SubelementHelper::deleteSubelements(&document, plan.subelements) || !endPaste(plan))
        return false;
    // The plan holds its own lists by now, so clearing the selection does not change what is
    // deleted.
    ModScopeUtil::getModScope(&document)->clearSelected();
    if (!othersAgree(plan, UserDeletionEvent::Stage::Before))
        return false;

    InitialViewSettings::warnIfStartingViewDeleted(plan.ids, document);
    warnOfEditingRequests(plan);
    releaseLocks(plan);
    document.deleteElementsAndChildren(plan.ids);
    // Has to follow the deletion: it tells deleted from kept elements by whether their ids are
    // still valid.
    postLockFailures(plan);

    const bool sound = othersAgree(plan, UserDeletionEvent::Stage::After);
    document.updateAllViews();
    // With pinned elements alone the ids and parts are both empty: the failures have been posted,
    // but there is nothing to commit and the answer is false.
    const bool deletedSomething = !plan.ids.empty() || !plan.subelements.empty();
    return sound && deletedSomething && transaction.commit() == TransactionStatus::Committed;
}

} // namespace

bool deleteElementsAndOrPostWarnings(ADocument* document, bool guardLastOpenView)
{
    const ModScope* selection = ModScopeUtil::getModScope(document);
    if (!selection || selection->isEmpty())
        return false;
    if (!document->getUndoMgr().isTransactionStateClean(true)) {
        dbgWarn("Transaction is not clean in deleteElementsAndOrPostWarnings -- disallowing.");
        return false;
    }

    DeletionPlan plan = DeletionPlan::ofSelection(*document);
    // Empty when just parts were selected, or when the lock calculation took out the whole
    // elements that were.
    if (plan.ids.empty())
        return deleteSubelementsOnly(plan);
    return settlePlan(plan, guardLastOpenView) && carryOut(plan);
}

} // namespace tlv
