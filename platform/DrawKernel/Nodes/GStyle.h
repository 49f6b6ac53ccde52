#pragma once

#include <cstdint>

namespace tlv {

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;

    /// From 0xRRGGBB.
    static constexpr Color rgb(std::uint32_t packed, std::uint8_t alpha = 255)
    {
        return {static_cast<std::uint8_t>(packed >> 16), static_cast<std::uint8_t>(packed >> 8),
                static_cast<std::uint8_t>(packed), alpha};
    }

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

/// Dashes are measured on the screen.
enum class LinePattern : std::uint8_t { Solid, Dashed, Dotted, DashDot };

/// How nodes look. A node without a style of its own has that of the group around it.
struct GStyle {
    Color line = Color::rgb(0x24282c); ///< Curves, edges, text and the rims of points.
    Color fill = Color::rgb(0xd8d8d4); ///< Faces, meshes and points; see-through when alpha is below 255.
    float lineWeight = 1;              ///< In pixels.
    LinePattern pattern = LinePattern::Solid;
    bool shaded = true; ///< Whether light falls on the fill. A drawing's flat fills keep their exact colour.

    friend constexpr bool operator==(const GStyle&, const GStyle&) = default;
};

} // namespace tlv
