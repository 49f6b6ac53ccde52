/*
 * Derives the normal, area and bounds of a planar face from its loops, and makes moved or reversed
 * copies. Normal and area come from the same vector, so the order of the points in the loops
 * decides which way the face looks.
 */
#include "Face.h"

#include "Trf.h"

#include <algorithm>

namespace tlv {
namespace {

XYZ areaVector(const Face& face)
{
    XYZ sum;
    for (const Loop& loop : face.loops) {
        // Triangles that turn the other way subtract, which corrects for notches and takes off
        // holes: a 4 by 3 rectangle with a 1 by 1 hole gives 11. A loop of fewer than three points
        // adds nothing.
        for (std::size_t i = 2; i < loop.size(); ++i)
            sum += (loop[i - 1] - loop[0]).cross(loop[i] - loop[0]);
    }
    return sum / 2;
}

} // namespace

Face Face::rectangle(const XYZ& corner, const XYZ& opposite)
{
    const auto [low, high] = Outline::between(corner, opposite.withZ(corner.z));
    // `rectangleWithOpenings` relies on this order of sides: low y, high x, high y, low x.
    return {{Loop{low, {high.x, low.y, low.z}, high, {low.x, high.y, low.z}}}};
}

XYZ Face::normal() const
{
    return areaVector(*this).asUnitOrZero();
}

double Face::area() const
{
    return areaVector(*this).length();
}

Outline Face::outline() const
{
    Outline box;
    for (const Loop& loop : loops) {
        for (const XYZ& point : loop)
            box.add(point);
    }
    return box;
}

Face Face::transformed(const Trf& trf) const
{
    Face result = *this;
    for (Loop& loop : result.loops) {
        for (XYZ& point : loop)
            point = trf.transformPoint(point);
    }
    return result;
}

Face Face::reversed() const
{
    Face result = *this;
    for (Loop& loop : result.loops)
        std::reverse(loop.begin(), loop.end());
    return result;
}

} // namespace tlv
