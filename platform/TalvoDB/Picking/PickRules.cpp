/*
 * Answers questions about picking from facts stored on elements and views, and from the chain of
 * group ids that leads from an element up through nested groups.
 */
#include "PickRules.h"

#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Groups/ElementGroup.h"
#include "TalvoDB/Hooks/ModelHooks.h"
#include "TalvoDB/Views/DBView.h"

namespace tlv {

namespace {

// The stored number is the tag plus one, so 1 gives tag 0, while 0 gives -1 and therefore no pick.
std::optional<Pick> pickOfNumberedNode(const Element& element, Fact<int> number)
{
    const int tag = element.fact(number) - 1;
    return tag < 0 ? std::nullopt : std::optional(Pick(element.getId(), tag));
}

} // namespace

GroupPickKind getGroupPickKind(const Element& element)
{
    if (!isKind<ElementGroup>(&element))
        return GroupPickKind::NoGroup;
    return element.fact(groupYieldsToMembers) ? GroupPickKind::AfterMembers : GroupPickKind::BeforeMembers;
}

bool isWithinGroup(const ADocument& document, ElementId member, ElementId group)
{
    Arr<ElementId> passed;
    const Element* inner = document.getElement(member);
    for (; inner && inner->isElementGroupMember(); inner = document.getElement(inner->getGroupId())) {
        if (inner->getGroupId() == group)
            return true;
        // Guards against groups that contain each other, which would keep the climb going forever.
        if (contains(passed, inner->getId()))
            break;
        passed.push_back(inner->getId());
    }
    return false;
}

ElementVisibility getElementVisibility(const DBView& view, const Element& element)
{
    // Outside the revealing mode `revealedAs` is ignored and the element counts as visible.
    return view.fact(revealHiddenMode) ? element.fact(revealedAs) : ElementVisibility::Visible;
}

bool usePickFaceInterior()
{
    return UIHook::isUIFaceSelectionEnabled();
}

std::optional<Pick> getPreferredFacePick(const Element& element)
{
    return pickOfNumberedNode(element, preferredFaceNumber);
}

std::optional<Pick> getWholeElementPick(const Element& element)
{
    return pickOfNumberedNode(element, wholeElementNodeNumber);
}

} // namespace tlv
