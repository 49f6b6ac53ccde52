#pragma once

#include "ShapeKit/Curves.h"
#include "ShapeKit/Mesh.h"
#include "ShapeKit/Plane.h"

#include <span>
#include <vector>

namespace tlv {

/// A closed polygon; the last point joins the first.
using Loop = std::vector<XYZ>;

/// A straight edge of a solid.
struct Edge : Segment {};

/// A planar region. Outer loops run counter-clockwise seen from the front, holes clockwise, and no two cross.
struct Face {
    std::vector<Loop> loops;

    /// The horizontal rectangle with these opposite corners, at the height of the first, facing up.
    static Face rectangle(const XYZ& corner, const XYZ& opposite);

    /// The parts of the rectangle `bounds` that none of `openings` covers, at z = 0 and facing up.
    /// Only x and y of the boxes count. Openings may overlap each other and the border.
    static Face rectangleWithOpenings(const Outline& bounds, std::span<const Outline> openings);

    /// The unit normal of the front; zero for a face without area.
    XYZ normal() const;
    double area() const;
    Outline outline() const;

    Face transformed(const Trf& trf) const;
    /// The same region with front and back exchanged.
    Face reversed() const;
    Mesh triangulate() const;

    /// Where `plane` crosses the face. Seen from above the plane, the back of the face is to the left of each piece.
    std::vector<Segment> intersect(const Plane& plane) const;
    /// What lies below `plane`. Pieces that the plane separates stay joined along it.
    Face below(const Plane& plane) const;
};

} // namespace tlv
