#pragma once

#include "ShapeKit/Outline.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tlv {

/// Triangles over shared vertices, each counter-clockwise seen from its front.
struct Mesh {
    using Triangle = std::array<std::uint32_t, 3>;

    std::vector<XYZ> vertices;
    std::vector<Triangle> triangles;

    /// A faceted ellipsoid that fills `box`, with `segments` facets around its equator.
    static Mesh ellipsoid(const Outline& box, int segments);

    /// The unit normal of the front; zero for a degenerate triangle.
    XYZ normalOf(const Triangle& triangle) const;
    double area() const;
    Outline outline() const;
};

} // namespace tlv
