/*
 * Reports, once the deletion has run, what became of pinned, locked and grouped elements. It works
 * by comparison: the plan recorded the ids beforehand, and an id that is no longer valid counts as
 * deleted. Called before the deletion, it would report everything as kept. Failures go to the
 * plan's document, and empty sets post nothing.
 */
#include "DeletionFailurePosting.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "DeletionPlan.h"
#include "TalvoDB/Deletion/DeletionFailures.h"
#include "TalvoDB/Document/ADocument.h"

namespace tlv {
namespace {

void postAbout(ADocument& document, FailureDefinitionId definition, Set<ElementId> elements)
{
    if (elements.empty())
        return;
    FailureMessage failure(definition);
    failure.setFailingElements(std::move(elements));
    document.postFailure(failure);
}

// Works on its own copy of the set, so the plan's record stays whole.
Set<ElementId> deletedAmong(const ADocument& document, Set<ElementId> ids)
{
    std::erase_if(ids, [&](ElementId id) { return document.isElementValid(id); });
    return ids;
}

/// A pinned element that was neither selected nor, in the end, deleted is none of the user's concern.
Set<ElementId> keptFromSelection(const DeletionPlan& plan)
{
    Set<ElementId> kept = plan.pinnedInSelection;
    std::erase_if(kept, [&](ElementId id) { return !plan.document.isElementValid(id); });
    return kept;
}

void postAboutPins(const DeletionPlan& plan, Set<ElementId> kept)
{
    using namespace EditingFailures;
    // Suppose 1 and 2 are selected and pinned, 3 is a pinned dependent, and 2 and 3 are gone. Then
    // `kept` is 1, `deleted` is 2 and 3, and PinnedObjectSomeDeleted names all three. Had 1 gone
    // as well, `kept` would be empty and the plan's warningOnly flag would choose the definition.
    Set<ElementId> deleted = deletedAmong(plan.document, plan.locks.pinnedIds);
    if (kept.empty()) {
        postAbout(plan.document, plan.locks.warningOnly ? PinnedObjectHostDeleted : LockedDeleted, std::move(deleted));
    } else {
        const FailureDefinitionId definition = deleted.empty() ? PinnedObjectNotDeleted : PinnedObjectSomeDeleted;
        kept.merge(deleted);
        postAbout(plan.document, definition, std::move(kept));
    }
    postAbout(plan.document, LockedDeletedWarn, deletedAmong(plan.document, plan.locks.lockedIds));
}

void postUnlockFailures(const DeletionPlan& plan)
{
    for (const auto& [definition, unlock] : plan.locks.unlockFailures) {
        FailureMessage failure(definition);
        failure.setRefsToShow(unlock.idsToShow);
        // A mismatch between the recorded flag and the definition's severity is just logged; the
        // failure is posted all the same.
        if (unlock.onlyWarningAllowed != (failure.getSeverity() == FailureSeverity::Warning))
            dbgWarn("Only warnings could be allowed to unlock");
        plan.document.postFailure(failure);
    }
}

} // namespace

void postLockFailures(const DeletionPlan& plan)
{
    Set<ElementId> pinned;
    Set<ElementId> members;
    // Kept group members are split off and reported as excluded from their group, not as pinned.
    // The lookup can be dereferenced because keptFromSelection drops ids that are no longer valid.
    for (const ElementId id : keptFromSelection(plan))
        (plan.document.getElement(id)->isElementGroupMember() ? members : pinned).insert(id);

    postUnlockFailures(plan);
    postAboutPins(plan, std::move(pinned));
    postAbout(plan.document,
              plan.locks.warningOnly ? GroupFailures::MembersExcludedWarn : GroupFailures::MembersExcluded,
              std::move(members));
}

void postPinnedElementFailures(const DeletionPlan& plan)
{
    // Makes no split by group: kept group members are reported here along with the other pinned
    // elements.
    postAboutPins(plan, keptFromSelection(plan));
}

} // namespace tlv
