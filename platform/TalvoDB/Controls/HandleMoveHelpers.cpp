// The handles of walls and of walkthrough paths: where they are, and what dragging them does.

#include "DragCtrlElem.h"
#include "TalvoDB/Building/Wall.h"
#include "TalvoDB/Move/MoveHelper.h"
#include "TalvoDB/Views/Viewer.h"

#include <algorithm>

namespace tlv {
namespace {

/// How far an end can be drawn in before it would reach the other end. Doors and windows that it passes no longer fit
/// in the wall, and the wall's warnings say so.
double spareLengthAt(const Wall& wall)
{
    return std::max(wall.getLength() - wall.getThickness(), 0.0);
}

/// The handles of a wall are its ends, numbered as `Wall::End`. They stretch it along its line.
class WallMoveHelper final : public MoveHelper {
public:
    using MoveHelper::MoveHelper;

    std::optional<XYZ> getHandlePosition(int handle) const override
    {
        const auto* wall = kindCast<Wall>(getElement());
        if (!wall || (handle != Wall::AtStart && handle != Wall::AtEnd))
            return std::nullopt;
        return (handle == Wall::AtStart ? wall->getLine().start : wall->getLine().end).withZ(wall->getBaseElevation());
    }

private:
    std::optional<XYZ> getActualMoveDir_(const Pick& pick, const DBView*) const override
    {
        const auto* wall = kindCast<Wall>(getElement());
        return wall && handleOf(pick) ? std::optional(wall->getLine().direction()) : std::nullopt;
    }

    bool move_(const Pick& pick, const XYZ& delta) override
    {
        const std::optional<int> handle = handleOf(pick);
        const std::optional<XYZ> end = handle ? getHandlePosition(*handle) : std::nullopt;
        if (!end)
            return handle.has_value();

        auto& wall = static_cast<Wall&>(*getElement());
        const auto moving = Wall::End(*handle);
        const XYZ outwards = wall.getLine().direction() * (moving == Wall::AtStart ? -1 : 1);
        wall.moveEnd(moving, *end + outwards * std::max(delta.dot(outwards), -spareLengthAt(wall)));
        return true;
    }
};

/// The handles of a walkthrough's camera are the key points of its path.
class Viewer3dMoveHelper final : public MoveHelper {
public:
    using MoveHelper::MoveHelper;

    std::optional<XYZ> getHandlePosition(int handle) const override
    {
        const auto* viewer = kindCast<Viewer3d>(getElement());
        const WalkthroughPath* path = viewer ? viewer->getWalkthroughPath() : nullptr;
        if (!path || handle < 0 || handle >= std::ssize(path->keyPoints))
            return std::nullopt;
        return path->keyPoints[static_cast<std::size_t>(handle)];
    }

private:
    bool move_(const Pick& pick, const XYZ& delta) override
    {
        const std::optional<int> handle = handleOf(pick);
        if (handle && getHandlePosition(*handle)) {
            auto& viewer = static_cast<Viewer3d&>(*getElement());
            WalkthroughPath path = *viewer.getWalkthroughPath();
            path.keyPoints[static_cast<std::size_t>(*handle)] += delta;
            viewer.setWalkthroughPath(path);
        }
        return handle.has_value();
    }
};

const HelperFactory<WallMoveHelper, Wall> wallMoveHelperFactory;
const HelperFactory<Viewer3dMoveHelper, Viewer3d> viewer3dMoveHelperFactory;

} // namespace
} // namespace tlv
