// The arrows by which a displacement set is dragged along the axes, and how it moves.

#include "DisplacementControls.h"
#include "Bedrock/Resources/ControlCommandIds.h"
#include "DBView.h"
#include "Displacement.h"
#include "DrawKernel/Nodes/GCurve.h"
#include "DrawKernel/Nodes/GPoint.h"
#include "DrawKernel/Nodes/GRep.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Move/MoveHelper.h"

#include <algorithm>

namespace tlv {
namespace {

// An arrow takes 0.3 of the largest side of the set's box, but is never shorter than 2 units of
// model length, so that small sets keep arrows that can be grabbed.
constexpr double shortestArrow = 2;
constexpr double arrowShare = 0.3;
constexpr float arrowHeadSize = 13;

constexpr Color axisColors[] = {Color::rgb(0xd83a2c), Color::rgb(0x2f9e44), Color::rgb(0x1565d8)};

// Any handle other than 0 and 1 answers z, so callers test `isArrow` first.
XYZ axisOf(int handle)
{
    return handle == 0 ? XYZ::basisX() : handle == 1 ? XYZ::basisY() : XYZ::basisZ();
}

bool isArrow(int handle)
{
    return handle >= 0 && handle < displacementArrowCount;
}

/// Where the set's elements are drawn: the middle of their box, moved by the set.
XYZ arrowsBase(const DisplacementElement& set)
{
    return set.getExtent().center() + set.getAbsoluteDisplacement();
}

// A box of 20 by 10 by 5 gives 0.3 * 20 = 6; one whose largest side is 4 gives 1.2, raised to 2.
// An empty box counts as size zero.
double arrowLength(const DisplacementElement& set)
{
    const XYZ size = set.getExtent().isEmpty() ? XYZ() : set.getExtent().size();
    return std::max(shortestArrow, arrowShare * std::max({size.x, size.y, size.z}));
}

/// A set moves by its relative displacement, along the arrow that is dragged.
class DisplacementMoveHelper final : public MoveHelper {
public:
    using MoveHelper::MoveHelper;

    bool canBeDragged() const override { return getElement() != nullptr; }

    // The tip of the arrow. A set with an empty extent has no middle to start from, so it has no
    // handles.
    std::optional<XYZ> getHandlePosition(int handle) const override
    {
        const auto* set = kindCast<DisplacementElement>(getElement());
        if (!set || !isArrow(handle) || set->getExtent().isEmpty())
            return std::nullopt;
        return arrowsBase(*set) + axisOf(handle) * arrowLength(*set);
    }

private:
    // Answers a direction only for a pick on an arrow; `move_` still projects the delta itself.
    std::optional<XYZ> getActualMoveDir_(const Pick& pick, const DBView*) const override
    {
        const std::optional<int> handle = handleOf(pick);
        return handle && isArrow(*handle) ? std::optional(axisOf(*handle)) : std::nullopt;
    }

    bool move_(const Pick& pick, const XYZ& delta) override
    {
        auto* set = kindCast<DisplacementElement>(getElement());
        const std::optional<int> handle = handleOf(pick);
        // Projects the delta on the axis, which has length one: dragging arrow 0 by (3, 4, 0) adds
        // (3, 0, 0). A pick elsewhere on the set adds the whole delta. Child sets follow without
        // being changed, as their absolute displacement includes this one.
        if (set && handle && isArrow(*handle))
            set->setRelativeDisplacement(set->getRelativeDisplacement() + axisOf(*handle) * delta.dot(axisOf(*handle)));
        else if (set)
            set->setRelativeDisplacement(set->getRelativeDisplacement() + delta);
        return set != nullptr;
    }
};

const HelperFactory<DisplacementMoveHelper, DisplacementElement> displacementMoveHelperFactory;

} // namespace

// The axis serves twice: the base class gets it as its second argument, and `m_axis` picks the
// colour.
DisplacementArrowControl::DisplacementArrowControl(const DisplacementElement& set, int axis)
    : DragCtrlElem(set, axis), m_axis(axis)
{
}

std::shared_ptr<const GRep> DisplacementArrowControl::createGraphics(const DBView&) const
{
    const std::optional<XYZ> tip = getOrigin();
    const auto* set = kindCast<DisplacementElement>(getControlled());
    if (!tip || !set)
        return nullptr;
    // The clamp keeps the index inside `axisColors`, which needs one entry for each of the
    // `displacementArrowCount` arrows.
    const Color color = axisColors[std::clamp(m_axis, 0, displacementArrowCount - 1)];
    auto rep = std::make_shared<GElement>(GObjectType::Annotation);
    // Shaft and head carry the same command and tag, so a pick on either starts the same drag.
    rep->add<GLine>(arrowsBase(*set), *tip)
        .setStyle({.line = color, .lineWeight = 3, .shaded = false})
        .makeControl(ControlCmd::DragElements.value())
        .setTag(0);
    rep->add<GPoint>(*tip, PointShape::Triangle, arrowHeadSize)
        .setStyle({.line = Color::rgb(0xffffff), .fill = color, .shaded = false})
        .makeControl(ControlCmd::DragElements.value())
        .setTag(0);
    return rep;
}

} // namespace tlv
