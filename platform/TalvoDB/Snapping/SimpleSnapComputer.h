#pragma once

#include "Bedrock/Core/Containers.h"
#include "DrawKernel/Nodes/GRep.h"

#include <optional>

namespace tlv {

class GView;

/// Corrects a move so that points of the moving element come into line with points that they nearly are in line with.
/// Each direction snaps on its own, to the pair of points that differs least along it.
class SimpleSnapComputer {
public:
    static constexpr double snapDistanceInPixels = 10;

    /// A `constrained` move keeps to the direction that it mostly follows, and one with a `fixedDirection` to that.
    SimpleSnapComputer(const XYZ& moveVec, const GView& view, bool constrained,
                       const std::optional<XYZ>& fixedDirection = {});

    /// Directions are unit vectors at right angles to each other. Answers the index of the new one.
    int addDir(const XYZ& direction);
    /// `own` is where the point is before the move.
    void addPoints(int direction, const XYZ& own, const XYZ& target);
    /// The point, before the move, at which the snap distance is measured.
    void addMyPnt(const XYZ& point) { m_myPoint = point; }

    /// Appends a guide line for each direction that snapped.
    void computeSnaps(XYZ* snappedMoveVec, Arr<GRepPtr>* guides) const;

private:
    struct Pair {
        XYZ own;
        XYZ target;
    };
    struct Direction {
        XYZ unit;
        Arr<Pair> pairs;
    };

    std::optional<XYZ> lineOfMotion() const;

    XYZ m_moveVec;
    const GView& m_view;
    bool m_constrained;
    std::optional<XYZ> m_fixedDirection;
    Arr<Direction> m_directions;
    XYZ m_myPoint;
};

} // namespace tlv
