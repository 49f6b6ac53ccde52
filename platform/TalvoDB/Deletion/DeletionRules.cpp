/*
 * Answers the questions asked around a deletion: whether a picked element may go, which group
 * members leave a group that stays, what else depends on the picks, and whether open views or the
 * starting view are hit. The functions work on id sets that the caller has gathered, and apart
 * from the posted starting view warning they leave the document unchanged.
 */
#include "DeletionRules.h"

#include "DeletionFailures.h"
#include "TalvoDB/Building/HostType.h"
#include "TalvoDB/Building/Level.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Selection/SelectionFacts.h"
#include "TalvoDB/Views/DBView.h"

#include <algorithm>

namespace tlv {
namespace {

/// Whether every `Class` of the element's category is going.
template <class Class>
bool leavesNoneOfItsKind(const Element& element, const IdSet& going)
{
    const ADocument& document = *element.getDocument();
    // `going` must hold the element itself, or it would count as one that stays. Of two levels in
    // a category, picking one leaves the other and gives false; picking both gives true.
    return isKind<Class>(&element) && std::ranges::none_of(document.idsOf<Class>(), [&](ElementId other) {
               return !going.contains(other) && document.getElement(other)->getCategoryId() == element.getCategoryId();
           });
}

} // namespace

DeletionVerdict canDeletePick(const Element& element, const IdSet& going)
{
    // Comes before the refusals, so an element that deletion passes over never yields a reason.
    if (element.isTransient() || element.fact(skippedByDeletion))
        return {DeletionVerdict::Skipped};
    // An empty text means that the element raises no objection.
    if (AString reason = element.fact(deletionRefusal); !reason.empty())
        return {DeletionVerdict::Refused, std::move(reason)};
    if (leavesNoneOfItsKind<Level>(element, going))
        return {DeletionVerdict::Refused, AString::loadString(ResourceId("IDS_CANNOT_DELETE_LAST_LEVEL"))};
    if (leavesNoneOfItsKind<HostType>(element, going))
        return {DeletionVerdict::Refused, AString::loadString(ResourceId("IDS_CANNOT_DELETE_LAST_TYPE"))};
    return {};
}

Set<ElementId> getSubordinateGroupMembers(const ADocument& document, const IdSet& going)
{
    Set<ElementId> members;
    for (const ElementId id : going) {
        const Element* element = document.getElement(id);
        // An id without an element gets an invalid cluster and so fails the test below.
        const ElementId cluster = element ? element->fact(SelectionFacts::clusterId) : ElementId();
        if (document.isElementValid(cluster) && !going.contains(cluster))
            members.insert(id);
    }
    return members;
}

// Counts those in `closure` whose type, level or design option is among `ids`. Each id in
// `closure` must still have its element, and `others` should come in empty, since its size makes
// the text: a level with five walls and two views gives 7 others, reported as 5 elements and 2
// views.
AString getWarningWhenDeletingOtherElements(const ADocument& document, const Arr<ElementId>& ids,
                                            const Set<ElementId>& closure, Set<ElementId>* others)
{
    const IdSet chosen(ids);
    int views = 0;
    for (const ElementId id : closure) {
        const Element& element = *document.getElement(id);
        if (chosen.contains(element.getTypeId()) || chosen.contains(element.getLevelId()) ||
            chosen.contains(element.getDesignOptionId())) {
            // The ids come in ascending order, so the end is the right hint for the insertion.
            others->insert(others->end(), id);
            views += isKind<DBView>(&element);
        }
    }
    if (others->empty())
        return {};
    return views == 0
               ? AString::formatRes(ResourceId("IDS_DELETES_OTHER_ELEMENTS"), others->size())
               : AString::formatRes(ResourceId("IDS_DELETES_OTHER_ELEMENTS_AND_VIEWS"), others->size() - views, views);
}

bool deletionClosureIncludeAllOpenViews(const ADocument& document, const IdSet& going)
{
    const Arr<ElementId> open = document.getOpenDBViews();
    // `all_of` is true for an empty list, so without the first test a document with no open view
    // would count as losing all of them.
    return !open.empty() && std::ranges::all_of(open, [&](ElementId view) { return going.contains(view); });
}

void InitialViewSettings::warnIfStartingViewDeleted(const Arr<ElementId>& ids, ADocument& document)
{
    if (contains(ids, document.fact(startingViewId)))
        document.postFailure(FailureMessage(EditingFailures::StartingViewDeleted));
}

} // namespace tlv
