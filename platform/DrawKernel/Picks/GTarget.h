#pragma once

#include <cstdint>

namespace tlv {

/// The kinds of thing that a picker looks for, or that a pick is. A set of bits, whose numbers journals record.
enum class GTarget : std::uint32_t {
    None = 0,
    Element = 0x1,        ///< A whole element.
    Control = 0x2,        ///< A grip, arrow or button.
    Reference = 0x4,      ///< A point, or a line that can be measured from.
    SubElement = 0x8,     ///< A part of an element that can be selected on its own.
    SurfacePoint = 0x20,  ///< A place on a face.
    Edge = 0x40,          ///< An edge of a solid.
    Curve = 0x80,         ///< A line or arc that bounds no solid.
    Face = 0x200,         ///< A face of a solid.
    CutEdge = 0x800,      ///< Where the view's cut plane crosses a face.
    ExternalData = 0x4000 ///< Graphics that an external server draws.
};

constexpr GTarget operator|(GTarget a, GTarget b)
{
    return GTarget{static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b)};
}

constexpr GTarget operator&(GTarget a, GTarget b)
{
    return GTarget{static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b)};
}

constexpr GTarget operator~(GTarget a)
{
    return GTarget{~static_cast<std::uint32_t>(a)};
}

constexpr GTarget& operator|=(GTarget& a, GTarget b)
{
    return a = a | b;
}

constexpr GTarget& operator&=(GTarget& a, GTarget b)
{
    return a = a & b;
}

constexpr bool hasAny(GTarget set, GTarget bits)
{
    return (set & bits) != GTarget::None;
}

constexpr bool hasAll(GTarget set, GTarget bits)
{
    return (set & bits) == bits;
}

} // namespace tlv
