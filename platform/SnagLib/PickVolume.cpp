/*
 * Builds convex regions from planes or from a rectangle of the page, carries them into other
 * coordinates, and tests or clips geometry against them. Each side holds an inward normal and an
 * offset, and depth counts positive inwards: normal (0, 0, 1) with offset 2 puts a point at z = 5
 * at depth 3. Exact answers come from the sides alone; the box fences serve only the quick test of
 * boxes.
 */
#include "PickVolume.h"

#include "DrawKernel/View/GView.h"

#include <algorithm>

namespace tlv {

namespace {

/// What lies in a side, such as the edges of a clip box, counts as inside whatever the rounding.
constexpr double sideSlack = 1e-7;

} // namespace

PickVolume::PickVolume(const Arr<Plane>& planes)
{
    for (const Plane& plane : planes)
        addSide(plane);
}

PickVolume PickVolume::behindRectangle(const GView& view, const UV& corner, const UV& opposite)
{
    // The corners may come in any order.
    const auto [left, right] = std::minmax(corner.u, opposite.u);
    const auto [top, bottom] = std::minmax(corner.v, opposite.v);
    const GView::ViewVectors axes = view.getViewVectors();
    const Ray topLeft = view.rayAt(left, top);
    const Ray bottomRight = view.rayAt(right, bottom);

    PickVolume volume;
    volume.m_sides.reserve(5);
    // Looking along -z with y up, direction cross up is +x, so the left side keeps what lies to
    // its right; the other three turn inwards likewise. Unit normals make `sideSlack` a distance
    // in model space.
    volume.addSide({topLeft.origin, topLeft.direction.cross(axes.up).asUnitOrZero()});
    volume.addSide({topLeft.origin, topLeft.direction.cross(axes.right).asUnitOrZero()});
    volume.addSide({bottomRight.origin, axes.up.cross(bottomRight.direction).asUnitOrZero()});
    volume.addSide({bottomRight.origin, axes.right.cross(bottomRight.direction).asUnitOrZero()});
    if (view.isPerspective())
        volume.addSide({view.getTrf().transformPoint({0, 0, view.nearestDepth()}), -axes.towardEye});
    volume.addBoxFences({topLeft, view.rayAt(right, top), bottomRight, view.rayAt(left, bottom)});
    return volume;
}

PickVolume PickVolume::inCoordinatesOf(const Trf& placement) const
{
    // A plane pulled back through an affine map keeps its side: only its normal and offset change.
    const auto pulledBack = [&](const Arr<Side>& sides) {
        // Follows from putting `placement` into the plane's equation: under a shift by (10, 0, 0),
        // the side x >= 12 becomes x >= 2. The normals are not made unit again, so depths and
        // slack still measure in the outer coordinates when `placement` scales.
        Arr<Side> pulled;
        pulled.reserve(sides.size());
        for (const Side& side : sides)
            pulled.push_back(
                {{placement.xAxis.dot(side.inward), placement.yAxis.dot(side.inward), placement.zAxis.dot(side.inward)},
                 side.offset - side.inward.dot(placement.origin)});
        return pulled;
    };
    PickVolume pulled;
    pulled.m_sides = pulledBack(m_sides);
    pulled.m_boxFences = pulledBack(m_boxFences);
    return pulled;
}

void PickVolume::addBoxFences(const std::array<Ray, 4>& edges)
{
    constexpr double rounding = 1e-12;
    m_boxFences.reserve(6);
    // For each direction, looks for an edge whose plane along that axis has all four edges on its
    // inner side. If none qualifies, that direction gets no fence. An edge parallel to the axis
    // gives a zero normal, and every box passes such a fence.
    for (const XYZ& axis :
         {XYZ::basisX(), -XYZ::basisX(), XYZ::basisY(), -XYZ::basisY(), XYZ::basisZ(), -XYZ::basisZ()}) {
        for (const Ray& touched : edges) {
            const XYZ inward = touched.direction.cross(axis);
            const auto staysInside = [&](const Ray& edge) {
                return inward.dot(edge.origin - touched.origin) >= 0 && inward.dot(edge.direction) >= -rounding;
            };
            if (std::ranges::all_of(edges, staysInside)) {
                m_boxFences.push_back({inward, inward.dot(touched.origin) - sideSlack});
                break;
            }
        }
    }
}

void PickVolume::addSide(const Plane& plane)
{
    m_sides.push_back({plane.normal, plane.normal.dot(plane.origin) - sideSlack});
}

bool PickVolume::contains(const XYZ& point) const
{
    return std::ranges::all_of(m_sides, [&](const Side& side) { return side.depthOf(point) >= 0; });
}

bool PickVolume::contains(const Outline& box) const
{
    return std::ranges::all_of(m_sides, [&](const Side& side) { return side.leastDepthOf(box) >= 0; });
}

// Rejects only when all three corners lie outside one and the same side, so a triangle that passes
// a corner of the volume may still get through.
bool PickVolume::mayTouch(const Triangle& triangle) const
{
    return std::ranges::all_of(m_sides, [&](const Side& side) {
        return side.depthOf(triangle[0]) >= 0 || side.depthOf(triangle[1]) >= 0 || side.depthOf(triangle[2]) >= 0;
    });
}

std::optional<Segment> PickVolume::clip(Segment segment) const
{
    for (const Side& side : m_sides) {
        const double atStart = side.depthOf(segment.start);
        const double atEnd = side.depthOf(segment.end);
        if (atStart < 0 && atEnd < 0)
            return std::nullopt;
        // Depths of -1 and 3 give -1 / (-1 - 3) = 0.25, so the start moves a quarter of the way
        // along. The divisor cannot be zero, as exactly one end is negative here.
        if (atStart < 0 || atEnd < 0)
            (atStart < 0 ? segment.start : segment.end) = segment.evaluate(atStart / (atStart - atEnd));
    }
    return segment;
}

Arr<XYZ> PickVolume::clip(Arr<XYZ> convexPolygon) const
{
    // Cuts by one side at a time: corners inside stay, and each edge that changes sides adds its
    // crossing point. Once the polygon is empty the inner loop no longer runs, so the remainder by
    // its size is never taken with zero.
    for (const Side& side : m_sides) {
        Arr<XYZ> kept;
        for (std::size_t i = 0; i < convexPolygon.size(); ++i) {
            const XYZ& from = convexPolygon[i];
            const XYZ& to = convexPolygon[(i + 1) % convexPolygon.size()];
            const double atFrom = side.depthOf(from);
            const double atTo = side.depthOf(to);
            if (atFrom >= 0)
                kept.push_back(from);
            if ((atFrom < 0) != (atTo < 0))
                kept.push_back(lerp(from, to, atFrom / (atFrom - atTo)));
        }
        convexPolygon = std::move(kept);
    }
    return convexPolygon;
}

} // namespace tlv
