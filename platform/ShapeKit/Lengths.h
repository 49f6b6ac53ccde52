#pragma once

namespace tlv {

/// Lengths are kept in feet; these convert to them.
constexpr double meters(double length)
{
    return length / 0.3048;
}

constexpr double millimeters(double length)
{
    return meters(length / 1000);
}

} // namespace tlv
