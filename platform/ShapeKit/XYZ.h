#pragma once

#include <cmath>

namespace tlv {

/// Lengths closer than this, in feet, are the same length.
inline constexpr double lengthTolerance = 1e-9;
inline constexpr double pi = 3.14159265358979323846;

constexpr double radians(double angleInDegrees)
{
    return angleInDegrees * pi / 180;
}

/// A point or vector in a plane.
struct UV {
    double u = 0;
    double v = 0;

    friend constexpr bool operator==(const UV&, const UV&) = default;
    friend constexpr UV operator+(const UV& a, const UV& b) { return {a.u + b.u, a.v + b.v}; }
    friend constexpr UV operator-(const UV& a, const UV& b) { return {a.u - b.u, a.v - b.v}; }
    friend constexpr UV operator*(const UV& a, double s) { return {a.u * s, a.v * s}; }

    constexpr double dot(const UV& other) const { return u * other.u + v * other.v; }
    /// Positive when `other` lies counter-clockwise of this vector.
    constexpr double cross(const UV& other) const { return u * other.v - v * other.u; }
    constexpr double lengthSquared() const { return dot(*this); }
    double length() const { return std::sqrt(lengthSquared()); }
};

/// A point or vector in space. Model lengths are feet and z points up.
struct XYZ {
    double x = 0;
    double y = 0;
    double z = 0;

    static constexpr XYZ basisX() { return {1, 0, 0}; }
    static constexpr XYZ basisY() { return {0, 1, 0}; }
    static constexpr XYZ basisZ() { return {0, 0, 1}; }

    constexpr double operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr double& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }

    friend constexpr bool operator==(const XYZ&, const XYZ&) = default;
    friend constexpr XYZ operator+(const XYZ& a, const XYZ& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr XYZ operator-(const XYZ& a, const XYZ& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr XYZ operator-(const XYZ& a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr XYZ operator*(const XYZ& a, double s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr XYZ operator*(double s, const XYZ& a) { return a * s; }
    friend constexpr XYZ operator/(const XYZ& a, double s) { return {a.x / s, a.y / s, a.z / s}; }
    constexpr XYZ& operator+=(const XYZ& other) { return *this = *this + other; }
    constexpr XYZ& operator-=(const XYZ& other) { return *this = *this - other; }
    constexpr XYZ& operator*=(double s) { return *this = *this * s; }

    constexpr double dot(const XYZ& other) const { return x * other.x + y * other.y + z * other.z; }
    constexpr XYZ cross(const XYZ& other) const
    {
        return {y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x};
    }
    constexpr double lengthSquared() const { return dot(*this); }
    double length() const { return std::sqrt(lengthSquared()); }
    double distanceTo(const XYZ& other) const { return (*this - other).length(); }
    constexpr XYZ withZ(double height) const { return {x, y, height}; }

    constexpr bool isZero() const { return lengthSquared() <= lengthTolerance * lengthTolerance; }
    bool isFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

    /// The vector scaled to length one; zero when it has no direction.
    XYZ asUnitOrZero() const { return isZero() ? XYZ{} : *this / length(); }

    /// Some unit vector at a right angle to this one: a horizontal one where there is a choice.
    XYZ anyPerpendicular() const
    {
        const XYZ horizontal = basisZ().cross(asUnitOrZero()).asUnitOrZero();
        return horizontal.isZero() ? basisX() : horizontal;
    }
};

/// The point a fraction `t` of the way from `a` to `b`.
constexpr XYZ lerp(const XYZ& a, const XYZ& b, double t)
{
    return a + (b - a) * t;
}

constexpr bool vecAlmostEqual(const XYZ& a, const XYZ& b, double tolerance = lengthTolerance)
{
    return (a - b).lengthSquared() <= tolerance * tolerance;
}

/// True for the same and for opposite directions.
inline bool vecsAreParallel(const XYZ& a, const XYZ& b)
{
    return a.asUnitOrZero().cross(b.asUnitOrZero()).isZero();
}

} // namespace tlv
