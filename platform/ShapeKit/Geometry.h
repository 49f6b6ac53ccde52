#pragma once

#include "ShapeKit/Face.h"
#include "ShapeKit/Plane.h"

namespace tlv {

struct GeomValidationOptions;
struct GeomValidationInfo;

/// What a plane cuts out of a solid.
struct CrossSection {
    /// A piece of the cut's border, with the index of the solid's face that it runs across.
    struct Trace {
        Edge edge;
        int faceIndex = 0;
    };

    Face face; ///< Faces the way the plane does; without loops when the plane misses the solid.
    std::vector<Trace> traces;
};

/// A solid bounded by planar faces whose fronts look outwards.
struct Geometry {
    std::vector<Face> faces;
    std::vector<Edge> edges;

    static Geometry box(const Outline& bounds);
    /// `profile` swept along `offset`, to either side of it.
    static Geometry extrusion(const Face& profile, const XYZ& offset);
    /// The solid between two faces that look the same way and whose loops correspond point for point.
    /// Its first two faces are `from` and `to`.
    static Geometry loft(const Face& from, const Face& to);

    Outline outline() const;
    double volume() const;
    CrossSection section(const Plane& plane) const;

    /// Whether the solid is what `options` asks for; each problem found goes to `info`, which may be null.
    bool validate(const GeomValidationOptions& options, GeomValidationInfo* info) const;
};

} // namespace tlv
