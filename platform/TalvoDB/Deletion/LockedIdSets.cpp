/*
 * Sorts out how pins, locks and groups bear on a deletion, in two passes. The first takes
 * resisting elements out of the picks; the second walks the closure of the rest and notes what
 * goes anyway and which locks are released by it.
 */
#include "LockedIdSets.h"

#include "DeletionFailures.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Groups/GroupMembership.h"
#include "TalvoDB/Selection/SelectionFacts.h"

namespace tlv {
namespace {

bool isPinnedOrFamilyLocked(const Element& element)
{
    return element.isPinned() || element.fact(SelectionFacts::lockedByFamily);
}

bool resistsDeletion(const Element& element)
{
    // Membership in the group that is in paste mode does not hold an element back.
    const bool heldByGroup =
        isLockedByGroupMembership(element) && element.getGroupId() != element.getDocument()->getPasteModeGroupId();
    return heldByGroup || isPinnedOrFamilyLocked(element) || element.fact(SelectionFacts::lockedByElement);
}

} // namespace

LockedIdSets LockedIdSets::calculate(const ADocument& document, Arr<ElementId>& ids)
{
    LockedIdSets sets;
    std::erase_if(ids, [&](ElementId id) {
        const Element* element = document.getElement(id);
        // Ids without an element stay in `ids`.
        if (!element || !resistsDeletion(*element))
            return false;
        sets.pinnedIds.insert(id);
        return true;
    });

    const Arr<ElementId> going = document.elements().deletionClosure(ids);
    const IdSet isGoing(going);
    for (const ElementId id : going) {
        const Element& element = *document.getElement(id);
        // An element taken out above can return through the closure. A door held only by its
        // group, picked along with its wall, goes with the wall and is struck from the set again;
        // a pinned one remains listed.
        if (isPinnedOrFamilyLocked(element))
            sets.pinnedIds.insert(id);
        else
            sets.pinnedIds.erase(id);
        if (element.fact(SelectionFacts::lockedByElement))
            sets.lockedIds.insert(id);
        sets.warningOnly &= !element.fact(SelectionFacts::lockedByFamily);

        const ElementId held = element.fact(locksElement);
        // If the held element goes too, there is no lock left to report.
        if (document.isElementValid(held) && !isGoing.contains(held)) {
            sets.idsToNotify.push_back(id);
            sets.unlockFailures[EditingFailures::ElementsUnlocked].idsToShow.insert(held);
        }
    }
    return sets;
}

void notifyElementOnLock(Element& holder)
{
    if (Element* held = holder.getDocument()->getElement(holder.fact(locksElement)))
        held->setFact(SelectionFacts::lockedByElement, false);
}

} // namespace tlv
