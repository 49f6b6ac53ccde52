/*
 * Cuts a face with a plane, giving either the pieces along the plane or the part below it. Both
 * walk the closed loops side by side and ask one helper where a side changes between above and not
 * above, so they agree on the crossing points.
 */
#include "Face.h"

#include <algorithm>

namespace tlv {
namespace {

/// A corner in the plane counts as below it, so that neighbouring faces agree and every loop passes through the plane
/// an even number of times.
bool isAbove(const XYZ& point, const Plane& plane)
{
    return plane.signedDistance(point) > lengthTolerance;
}

std::optional<XYZ> passage(const XYZ& from, const XYZ& to, const Plane& plane)
{
    if (isAbove(from, plane) == isAbove(to, plane))
        return std::nullopt;
    const double distance = plane.signedDistance(from);
    // Distances of 3 and -1 give 3 / 4. The clamp is for corners within the tolerance: 2 and 0.5
    // tolerances give 1.33, which lies beyond the side. One distance is over the tolerance and the
    // other is not, so the divisor is not zero.
    return lerp(from, to, std::clamp(distance / (distance - plane.signedDistance(to)), 0.0, 1.0));
}

} // namespace

std::vector<Segment> Face::intersect(const Plane& plane) const
{
    std::vector<XYZ> crossings;
    for (const Loop& loop : loops) {
        for (std::size_t i = 0; i < loop.size(); ++i) {
            if (const auto crossing = passage(loop[i], loop[(i + 1) % loop.size()], plane))
                crossings.push_back(*crossing);
        }
    }
    // Sorted along the cut line, the crossings enter and leave the face in turn: 0 to 1 and 2 to 3
    // are pieces, while 1 to 2 is a gap such as a hole. This vector also sets the direction in
    // which the pieces run.
    const XYZ along = plane.normal.cross(normal());
    std::sort(crossings.begin(), crossings.end(),
              [&](const XYZ& a, const XYZ& b) { return a.dot(along) < b.dot(along); });

    std::vector<Segment> pieces;
    for (std::size_t i = 1; i < crossings.size(); i += 2) {
        if (!vecAlmostEqual(crossings[i - 1], crossings[i]))
            pieces.push_back({crossings[i - 1], crossings[i]});
    }
    return pieces;
}

Face Face::below(const Plane& plane) const
{
    Face result;
    for (const Loop& loop : loops) {
        Loop kept;
        for (std::size_t i = 0; i < loop.size(); ++i) {
            if (!isAbove(loop[i], plane))
                kept.push_back(loop[i]);
            // Added after the corner, so that the points stay in loop order. An upright unit
            // square cut at half height keeps its two lower corners, then gains the crossings on
            // the right and left sides.
            if (const auto crossing = passage(loop[i], loop[(i + 1) % loop.size()], plane))
                kept.push_back(*crossing);
        }
        if (!kept.empty())
            result.loops.push_back(std::move(kept));
    }
    return result;
}

} // namespace tlv
