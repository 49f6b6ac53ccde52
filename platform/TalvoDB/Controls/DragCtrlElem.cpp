/*
 * Ties a grip to a numbered handle of its element: the place is asked from the element's
 * MoveHelper, and the number travels inside a pick, from which handleOf() reads it back.
 */
#include "DragCtrlElem.h"

#include "Bedrock/Resources/ControlCommandIds.h"
#include "TalvoDB/Move/MoveHelper.h"

namespace tlv {
namespace {

/// Beyond the tags of any element's graphics.
constexpr int firstHandleTag = 1 << 24;

} // namespace

DragCtrlElem::DragCtrlElem(const Element& controlled, int handle)
    : ControlElem(controlled, ControlCmd::DragElements, GripKind::Drag), m_handle(handle)
{
}

Pick DragCtrlElem::getPick() const
{
    // Handle 1 becomes tag 16777217, from which handleOf() subtracts 16777216 to get 1 again.
    // Lower tags are taken as ordinary graphics and name no handle.
    return {getControlledId(), firstHandleTag + m_handle};
}

std::optional<XYZ> DragCtrlElem::getOrigin() const
{
    const auto helper = MoveHelper::createHelper(getControlled());
    return helper ? helper->getHandlePosition(m_handle) : std::nullopt;
}

std::optional<int> handleOf(const Pick& pick)
{
    return pick.getLastTag() >= firstHandleTag ? std::optional(pick.getLastTag() - firstHandleTag) : std::nullopt;
}

} // namespace tlv
