#pragma once

#include "DrawKernel/Nodes/GStyle.h"

/// The pens and fills of the model's graphics.
namespace tlv::Styles {

inline constexpr Color ink = Color::rgb(0x23282e);
inline constexpr Color softInk = Color::rgb(0x5c6570);
inline constexpr Color paper = Color::rgb(0xffffff);

inline constexpr GStyle cut{.line = ink, .fill = Color::rgb(0x59616b), .lineWeight = 1.5f, .shaded = false};
inline constexpr GStyle annotation{.line = ink, .fill = paper, .shaded = false};
inline constexpr GStyle symbolic{.line = softInk, .fill = paper, .shaded = false};
inline constexpr GStyle overhead{.line = softInk, .pattern = LinePattern::Dashed};
inline constexpr GStyle datum{.line = Color::rgb(0x8a94a0), .pattern = LinePattern::DashDot};

/// `from` with a share of `to` mixed in.
constexpr Color mix(Color from, Color to, double share)
{
    const auto channel = [share](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(a + (b - a) * share);
    };
    return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue), from.alpha};
}

/// A material in a model view.
constexpr GStyle surface(Color color)
{
    return {.line = mix(ink, color, 0.15), .fill = color};
}

/// A material seen from above in a plan: paler, and without light and shade.
constexpr GStyle planSurface(Color color)
{
    return {.line = softInk, .fill = mix(color, paper, 0.62), .shaded = false};
}

/// The joints between the boards or tiles of a surface in `style`.
constexpr GStyle joints(GStyle style)
{
    style.line = mix(style.fill, ink, style.shaded ? 0.55 : 0.11);
    return style;
}

} // namespace tlv::Styles
