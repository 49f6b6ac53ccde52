#pragma once

#include "ShapeKit/XYZ.h"

#include <optional>

namespace tlv {

/// A line with a unit direction. Parameters along it are lengths and may be negative.
struct Ray {
    XYZ origin;
    XYZ direction = XYZ::basisZ();

    constexpr XYZ at(double parameter) const { return origin + direction * parameter; }
    /// The parameter of the point of the line nearest to `point`.
    constexpr double parameterOf(const XYZ& point) const { return (point - origin).dot(direction); }
};

/// An oriented plane with a unit normal.
struct Plane {
    XYZ origin;
    XYZ normal = XYZ::basisZ();

    static constexpr Plane horizontal(double elevation) { return {{0, 0, elevation}, XYZ::basisZ()}; }

    /// Positive on the side that the normal points to.
    constexpr double signedDistance(const XYZ& point) const { return (point - origin).dot(normal); }
    constexpr XYZ projectPntToPlane(const XYZ& point) const { return point - normal * signedDistance(point); }

    /// Where the line of `ray` meets the plane; nothing when they are parallel.
    std::optional<XYZ> intersect(const Ray& ray) const
    {
        const double slope = ray.direction.dot(normal);
        if (std::abs(slope) < lengthTolerance)
            return std::nullopt;
        return ray.at(-signedDistance(ray.origin) / slope);
    }

    friend constexpr bool operator==(const Plane&, const Plane&) = default;
};

} // namespace tlv
