#pragma once

#include "ShapeKit/Plane.h"
#include "ShapeKit/XYZ.h"

#include <span>

#include <vector>

namespace tlv {

/// A straight segment, with parameters from 0 at its start to 1 at its end.
struct Segment {
    XYZ start;
    XYZ end;

    constexpr XYZ evaluate(double parameter) const { return lerp(start, end, parameter); }
    double length() const { return start.distanceTo(end); }
    XYZ direction() const { return (end - start).asUnitOrZero(); }
    /// The parameter, within the segment, of its point nearest to `point`.
    double closestParameter(const XYZ& point) const;

    friend constexpr bool operator==(const Segment&, const Segment&) = default;
};

/// Where a chain of points comes nearest to a line: the place along the chain (the piece's index plus the share of
/// it) and the distance between the two. A line that starts at its origin is not searched behind it.
struct ChainApproach {
    double along = 0;
    double distance = 0;
};
ChainApproach closestPointsOnChainAndRay(std::span<const XYZ> chain, const Ray& ray, bool bounded);

/// A circular arc whose parameter is the angle from `xAxis` towards `yAxis`. The default range is the full circle.
struct Arc {
    XYZ center;
    double radius = 1;
    double startAngle = 0;
    double endAngle = 2 * pi;
    XYZ xAxis = XYZ::basisX();
    XYZ yAxis = XYZ::basisY();

    XYZ evaluate(double angle) const { return center + (xAxis * std::cos(angle) + yAxis * std::sin(angle)) * radius; }
    /// The angle, within the arc, of its point nearest to `point`.
    double closestParameter(const XYZ& point) const;
    /// Points from start to end, close enough to look round.
    std::vector<XYZ> tessellate() const;
};

} // namespace tlv
