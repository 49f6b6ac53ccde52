/*
 * Answers questions about a pick by creating the helper of the picked element and letting it turn
 * the pick into an index. The static functions take that path, and an element without a helper
 * gets false. Deletion goes one step further and hands the indices to the helper's own override,
 * or to the refusal here.
 */
#include "SubelementHelper.h"

#include "TalvoDB/Deletion/DeletionFailures.h"
#include "TalvoDB/Document/ADocument.h"

namespace tlv {

namespace {

const HelperFactory<SubelementHelper, Element> defaultSubelementHelperFactory;

} // namespace

bool SubelementHelper::isSubelement(const ADocument* document, const Pick& pick)
{
    if (pick.isWholeElement() || pick.isInLink())
        return false;
    const auto helper = createHelper(document, pick.getElementId());
    return helper && helper->getSubelementIndex(pick) != noIndex;
}

bool SubelementHelper::isSubelementLockedWithItsElement(const ADocument* document, const Pick& pick)
{
    const auto helper = createHelper(document, pick.getElementId());
    return helper && helper->isLockedWithElement(helper->getSubelementIndex(pick));
}

bool SubelementHelper::deleteSubelements(ADocument* document, const Arr<Pick>& picks)
{
    // All the parts of one element go at once, as deleting one may renumber the others.
    Map<ElementId, Arr<Pick>> byElement;
    // Picks with tags 4 and 7 in one element become a single call with both indices.
    for (const Pick& pick : picks)
        byElement[pick.getElementId()].push_back(pick);

    for (const auto& [id, parts] : byElement) {
        const auto helper = createHelper(document, id);
        // Elements handled earlier in the loop have already lost their parts at this point, hence
        // the caller's rollback.
        if (!helper)
            return false;
        Arr<int> indices;
        for (const Pick& part : parts)
            indices.push_back(helper->getSubelementIndex(part));
        if (!helper->deleteSubelementsAt(indices))
            return false;
    }
    return true;
}

bool SubelementHelper::deleteSubelementsAt(const Arr<int>&)
{
    FailureMessage refusal(EditingFailures::CannotDeleteSubelement);
    refusal.setFailingElement(getElement()->getId());
    getElement()->getDocument()->postFailure(refusal);
    return false;
}

Pick SubelementHelper::getSubelementPick(int index) const
{
    return getElement() ? Pick(getElement()->getId(), index, PickLevelKind::Subelement) : Pick();
}

int SubelementHelper::getSubelementIndex(const Pick& pick) const
{
    // Only the last level counts, so a pick that ends at another kind gives `noIndex`.
    return pick.getLastKind() == PickLevelKind::Subelement ? pick.getLastTag() : noIndex;
}

} // namespace tlv
