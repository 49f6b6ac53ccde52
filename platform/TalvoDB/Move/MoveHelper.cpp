/*
 * Turns a drag of picked things into changes to elements. Each pick's helper may carry out the
 * move itself; elements whose helper declines are gathered and translated in one call at the end.
 */
#include "MoveHelper.h"

#include "ShapeKit/Trf.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementTransform.h"

namespace tlv {

namespace {

const HelperFactory<MoveHelper, Element> defaultMoveHelperFactory;

} // namespace

std::optional<XYZ> MoveHelper::getActualMoveDirWrapper(const Element& element, const Pick& pick, const DBView* view)
{
    const Owner<const MoveHelper> helper = createHelper(&element);
    // No direction and a zero direction both end as zero here, and so as a free drag.
    const XYZ direction = helper->getActualMoveDir_(pick, view).value_or(XYZ()).asUnitOrZero();
    return direction.isZero() ? std::nullopt : std::optional(direction);
}

void MoveHelper::movePicks(ADocument& document, const Arr<Pick>& picks, const XYZ& delta)
{
    if (delta.isZero() || !delta.isFinite())
        return;
    Arr<ElementId> wholeElements;
    for (const Pick& pick : picks) {
        const Owner<MoveHelper> helper = createHelper(document.getElement(pick.getElementId()));
        // A true answer means that the helper has done the move, and adding the element as well
        // would move it twice.
        if (helper && !helper->move_(pick, delta))
            wholeElements.push_back(pick.getElementId());
    }
    transformElements(document, wholeElements, Trf::translation(delta));
}

bool MoveHelper::canBeDragged() const
{
    return getElement() && (getElement()->isTransient() || getElement()->canBeMoved());
}

} // namespace tlv
