// The handles of walls and of walkthrough paths: where they are, and what dragging them does.

#include "DragCtrlElem.h"
#include "TalvoDB/Building/Wall.h"
#include "TalvoDB/Move/MoveHelper.h"
#include "TalvoDB/Views/Viewer.h"

namespace tlv {
namespace {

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

        // An end that passed the other one would turn the wall round, and its doors with it.
        constexpr double shortest = 0.5;
        auto& wall = static_cast<Wall&>(*getElement());
        const XYZ outwards = wall.getLine().direction() * (*handle == Wall::AtStart ? -1 : 1);
        const double stretch = std::max(delta.dot(outwards), std::min(shortest - wall.getLength(), 0.0));
        wall.moveEnd(Wall::End(*handle), *end + outwards * stretch);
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
