/*
 * Gives the camera, target and key point grips of a walkthrough their command and grip behaviour
 * at construction, and looks up their position through the controlled viewer at each call instead
 * of storing it, so that they follow the path and have no position once the viewer or its path is
 * gone.
 */
#include "WalkthroughControl.h"

#include "Bedrock/Resources/CommandIds.h"
#include "TalvoDB/Views/Viewer.h"

namespace tlv {
namespace {

CoreId commandOf(WalkthroughControl::Kind kind)
{
    switch (kind) {
    case WalkthroughControl::Kind::Camera:
        return Cmd::WalkthroughDragCamera;
    case WalkthroughControl::Kind::Target:
        return Cmd::WalkthroughMoveTarget;
    case WalkthroughControl::Kind::KeyPoint:
        break;
    }
    return Cmd::WalkthroughMoveKeyPoint;
}

} // namespace

WalkthroughControl::WalkthroughControl(const Viewer3d& viewer, Kind kind, int keyPointIndex)
    : ControlElem(viewer, commandOf(kind), kind == Kind::Target ? GripKind::Turn : GripKind::Drag),
      m_kind(kind),
      m_keyPointIndex(kind == Kind::KeyPoint ? keyPointIndex : -1)
{
}

const WalkthroughPath* WalkthroughControl::path() const
{
    const auto* viewer = kindCast<Viewer3d>(getControlled());
    return viewer ? viewer->getWalkthroughPath() : nullptr;
}

std::optional<XYZ> WalkthroughControl::getOrigin() const
{
    const WalkthroughPath* walkthrough = path();
    if (!walkthrough)
        return std::nullopt;
    // A key point keeps its position on a path that is not valid; the camera and the target do
    // not.
    if (m_kind != Kind::KeyPoint && !walkthrough->isValid())
        return std::nullopt;
    switch (m_kind) {
    case Kind::Camera:
        return walkthrough->atFrame(walkthrough->getActiveFrame()).eye;
    case Kind::Target:
        return static_cast<const Viewer3d*>(getControlled())->getTargetPos();
    case Kind::KeyPoint:
        break;
    }
    // The index is fixed at construction, while the path may have lost points since: with 4 key
    // points, 0 to 3 pass.
    if (m_keyPointIndex < 0 || m_keyPointIndex >= walkthrough->getKeyPointCount())
        return std::nullopt;
    return walkthrough->getKeyPoint(m_keyPointIndex);
}

} // namespace tlv
