#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace tlv {

/// The letters drawn so far, as distance fields in one image, so that text is sharp at every size.
/// Lengths are in capital heights, from the pen's place on the base line, with y upwards.
class GlyphAtlas {
public:
    static constexpr int side = 1024;
    /// How many texels lie between the values 0 and 1 of the field; the outline is at one half.
    static constexpr float fieldRange = 12;

    struct Glyph {
        glm::vec2 low{}, high{};
        glm::vec2 texelLow{}, texelHigh{};
        float advance = 0;

        bool isBlank() const { return low == high; }
    };

    /// Adds the letter when it is new. Once the image is full, new letters show as a question mark.
    const Glyph& glyph(char32_t letter);

    const std::vector<std::uint8_t>& image() const { return m_image; }
    /// Grows whenever the image changes.
    std::size_t revision() const { return m_glyphs.size(); }

private:
    Glyph add(char32_t letter);
    bool reserve(glm::ivec2 size, glm::ivec2& corner);

    std::unordered_map<char32_t, Glyph> m_glyphs;
    std::vector<std::uint8_t> m_image;
    glm::ivec2 m_pen{};
    int m_shelfHeight = 0;
};

} // namespace tlv
