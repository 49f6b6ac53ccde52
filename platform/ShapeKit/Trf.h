#pragma once

#include "ShapeKit/XYZ.h"

namespace tlv {

/// An affine transform, given by the images of the three axes and of the origin. The default is the identity.
struct Trf {
    XYZ xAxis = XYZ::basisX();
    XYZ yAxis = XYZ::basisY();
    XYZ zAxis = XYZ::basisZ();
    XYZ origin;

    static constexpr Trf translation(const XYZ& offset) { return {.origin = offset}; }
    static constexpr Trf scaling(double factor) { return {{factor, 0, 0}, {0, factor, 0}, {0, 0, factor}, {}}; }
    /// Counter-clockwise by `angle` radians, seen from the tip of `axis`, which passes through `center`.
    static Trf rotation(const XYZ& axis, double angle, const XYZ& center = {});
    /// The right-handed frame with these two orthogonal unit axes.
    static constexpr Trf frame(const XYZ& origin, const XYZ& xAxis, const XYZ& yAxis)
    {
        return {xAxis, yAxis, xAxis.cross(yAxis), origin};
    }

    constexpr XYZ transformVector(const XYZ& v) const { return xAxis * v.x + yAxis * v.y + zAxis * v.z; }
    constexpr XYZ transformPoint(const XYZ& p) const { return transformVector(p) + origin; }

    constexpr double determinant() const { return xAxis.cross(yAxis).dot(zAxis); }

    /// A rotation in plan, in radians counter-clockwise from the x axis, turned as the transform turns the plan's x
    /// axis, within a half turn either way.
    double turnInPlan(double rotation) const;

    /// The transform must not be singular.
    Trf inverse() const;

    friend constexpr bool operator==(const Trf&, const Trf&) = default;

    /// `inner` first, then `outer`.
    friend constexpr Trf operator*(const Trf& outer, const Trf& inner)
    {
        return {outer.transformVector(inner.xAxis), outer.transformVector(inner.yAxis),
                outer.transformVector(inner.zAxis), outer.transformPoint(inner.origin)};
    }
};

} // namespace tlv
