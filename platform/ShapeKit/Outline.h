#pragma once

#include "ShapeKit/XYZ.h"

#include <limits>

namespace tlv {

struct Trf;

/// An axis-aligned box. The default is empty: it contains nothing and adds nothing to another box.
struct Outline {
    static constexpr double far = std::numeric_limits<double>::infinity();
    static constexpr int cornerCount = 8;

    XYZ min{far, far, far};
    XYZ max{-far, -far, -far};

    /// The box with these opposite corners, in any order.
    static constexpr Outline between(const XYZ& a, const XYZ& b) { return Outline{a, a}.add(b); }

    constexpr bool isEmpty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
    constexpr XYZ center() const { return (min + max) / 2; }
    constexpr XYZ size() const { return isEmpty() ? XYZ{} : max - min; }
    double diagonal() const { return size().length(); }

    /// Bits 0, 1 and 2 of `index` choose the high side in x, y and z.
    constexpr XYZ corner(int index) const
    {
        return {index & 1 ? max.x : min.x, index & 2 ? max.y : min.y, index & 4 ? max.z : min.z};
    }

    constexpr Outline& add(const XYZ& point) { return add(Outline{point, point}); }
    constexpr Outline& add(const Outline& other)
    {
        min = {lower(min.x, other.min.x), lower(min.y, other.min.y), lower(min.z, other.min.z)};
        max = {higher(max.x, other.max.x), higher(max.y, other.max.y), higher(max.z, other.max.z)};
        return *this;
    }

    constexpr bool contains(const XYZ& point) const { return intersects({point, point}); }
    constexpr bool contains(const Outline& other) const { return contains(other.min) && contains(other.max); }
    constexpr bool intersects(const Outline& other) const
    {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y &&
               min.z <= other.max.z && other.min.z <= max.z;
    }

    constexpr Outline grown(double margin) const
    {
        return {min - XYZ{margin, margin, margin}, max + XYZ{margin, margin, margin}};
    }

    /// The smallest box around this one once transformed.
    Outline transformed(const Trf& trf) const;

    friend constexpr bool operator==(const Outline&, const Outline&) = default;

private:
    static constexpr double lower(double a, double b) { return b < a ? b : a; }
    static constexpr double higher(double a, double b) { return a < b ? b : a; }
};

} // namespace tlv
