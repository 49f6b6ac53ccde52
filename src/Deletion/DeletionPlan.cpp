/*
 * Works out what a deletion would take with it and whether it may go ahead, without deleting
 * anything. ofSelection starts the plan from the selection, minus what locks hold back;
 * vetSelected computes the closure, which the later steps rely on. Refusals clear the `allowed`
 * flag and add their reasons to the messages, which are shown to the user afterwards. When
 * selected elements are dropped during vetting, the closure is computed afresh.
 */
#include "DeletionPlan.h"

#include "TalvoDB/Deletion/DeletionRules.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/ExternalData/SubelementHelper.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"

namespace tlv {
namespace {

Arr<Pick> unlockedSubelements(const ADocument& document, const Selection& selection)
{
    Arr<Pick> picks;
    Set<ElementId> owners;
    for (const Pick& pick : selection.getPicks()) {
        // A part whose element is selected too is left out, since it goes with the element.
        if (SubelementHelper::isSubelement(&document, pick) && !selection.contains(pick.getElementId())) {
            picks.push_back(pick);
            owners.insert(pick.getElementId());
        }
    }

    Arr<ElementId> freeOwners(owners.begin(), owners.end());
    // Takes locked ids out of the list it is given, so what remains are the owners that are free.
    // Parts of a free owner stay; parts of a locked one stay only if they are not locked along
    // with it.
    LockedIdSets::calculate(document, freeOwners);
    const HashSet<ElementId> free(freeOwners.begin(), freeOwners.end());
    std::erase_if(picks, [&](const Pick& pick) {
        return !free.contains(pick.getElementId()) &&
               SubelementHelper::isSubelementLockedWithItsElement(&document, pick);
    });
    return picks;
}

/// Collects refusals, each reason once.
class Refusals {
public:
    // Starts from the reasons already in the plan, so vetting the closure does not repeat what
    // vetting the selection found.
    explicit Refusals(DeletionPlan& plan) : m_plan(plan), m_known(plan.messages.begin(), plan.messages.end()) {}

    void note(const DeletionVerdict& verdict)
    {
        if (verdict.kind != DeletionVerdict::Refused)
            return;
        // Refusals only ever clear this flag; a later element that may go does not set it again.
        m_plan.allowed = false;
        if (m_known.insert(verdict.reason).second)
            m_plan.messages.push_back(verdict.reason);
    }

private:
    DeletionPlan& m_plan;
    HashSet<AString> m_known;
};

void computeClosure(DeletionPlan& plan)
{
    plan.closure.clear();
    plan.document.computeDeletionClosure(plan.ids, &plan.closure);
}

/// Answers whether any was selected.
bool dropFromPlan(DeletionPlan& plan, const Set<ElementId>& dropped)
{
    // Dropped ids leave the pinned set as well, or they would keep an otherwise empty plan going
    // and be reported later.
    for (const ElementId id : dropped)
        plan.locks.pinnedIds.erase(id);
    return std::erase_if(plan.ids, [&](ElementId id) { return dropped.contains(id); }) > 0;
}

} // namespace

DeletionPlan DeletionPlan::ofSelection(ADocument& document)
{
    const Selection& selection = *ModScopeUtil::getModScope(&document);
    DeletionPlan plan{.document = document, .ids = selection.getSelectedElements()};
    // Judged before the lock calculation below can shorten the list, so the undo name follows what
    // the user selected.
    const bool isOneView = plan.ids.size() == 1 && document.getElement<DBView>(plan.ids.front());
    plan.undoName = ResourceId(isOneView ? "String_Talvo_DeleteView" : "IDS_DELETE_MENU");

    plan.locks = LockedIdSets::calculate(document, plan.ids);
    // The pinned set may also hold dependents. Those that were selected are remembered apart,
    // because just they are reported when they are kept.
    for (const ElementId id : plan.locks.pinnedIds) {
        if (selection.contains(id))
            plan.pinnedInSelection.insert(id);
    }
    plan.subelements = unlockedSubelements(document, selection);
    return plan;
}

// The set merges ids that are both selected and in the closure.
IdSet DeletionPlan::going() const
{
    IdSet all(ids);
    for (const ElementId id : closure)
        all.insert(id);
    return all;
}

void DeletionPlan::vetSelected()
{
    computeClosure(*this);
    const IdSet all = going();
    Refusals refusals(*this);
    Set<ElementId> skipped;
    // Runs from the last selected element to the first, which is also the order in which new
    // reasons join the messages.
    for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
        const Element* element = document.getElement(*id);
        const DeletionVerdict verdict = element ? canDeletePick(*element, all) : DeletionVerdict();
        refusals.note(verdict);
        if (verdict.kind == DeletionVerdict::Skipped)
            skipped.insert(*id);
    }
    // The old closure still holds what depended on the dropped elements, so it is computed again.
    if (dropFromPlan(*this, skipped))
        computeClosure(*this);
}

void DeletionPlan::vetClosure()
{
    const IdSet all = going();
    Refusals refusals(*this);
    // Just refusals count here: a skipped verdict on a dependent element changes nothing.
    for (const ElementId id : closure)
        refusals.note(canDeletePick(*document.getElement(id), all));
}

void DeletionPlan::dropSubordinateGroupMembers()
{
    const Set<ElementId> members = getSubordinateGroupMembers(document, going());
    if (members.empty())
        return;
    // A notice and not a refusal: `allowed` stays as it was, and the deletion can go on without
    // these members.
    messages.push_back(AString::loadString(ResourceId("String_Talvo_CantDeleteSubordinateGroupMembers")));
    dropFromPlan(*this, members);
}

void DeletionPlan::noteOtherElements()
{
    // The warning goes in front of the messages already gathered. The call also fills
    // otherElements, which the confirmation then shows as the failing elements.
    if (AString warning = getWarningWhenDeletingOtherElements(document, ids, closure, &otherElements); !warning.empty())
        messages.insert(messages.begin(), std::move(warning));
}

} // namespace tlv
