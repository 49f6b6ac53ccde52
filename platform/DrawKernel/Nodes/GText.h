#pragma once

#include "Bedrock/Text/AString.h"
#include "DrawKernel/Nodes/GNode.h"

#include <array>

namespace tlv {

/// Which part of a line of text stands at the anchor.
enum class HorizontalAlign : std::uint8_t { Left, Center, Right };
enum class VerticalAlign : std::uint8_t { Baseline, Middle, Top };

struct TextAlign {
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Baseline;
};

struct TextPlacement {
    XYZ anchor;
    double height = 1; ///< Of a capital letter, in model units; in pixels when `screenSized`.
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Baseline;
    XYZ right = XYZ::basisX();
    XYZ up = XYZ::basisY();
    bool screenSized = false; ///< Faces the viewer and keeps its size; `right` and `up` are not used.
    float spread = 0;         ///< The pixels by which the letters are thickened all round, as for a halo behind a text.

    TextAlign align() const { return {horizontal, vertical}; }
};

/// One line of text in the line colour of its style.
class GText : public GNode {
public:
    /// From one baseline to the next, in heights.
    static constexpr double lineSpacing = 1.7;

    GText(AString text, const TextPlacement& placement) : m_text(std::move(text)), m_placement(placement) {}

    GNodeType getGNodeType() const override { return GNodeType::Text; }
    Outline outline() const override;

    const AString& text() const { return m_text; }
    const TextPlacement& placement() const { return m_placement; }

    /// The room that `text` takes at a height of one. It is reckoned without a font, so that what is picked where
    /// does not depend on the fonts of the machine.
    static double widthOf(const AString& text);

    /// The lower left and upper right corners relative to the anchor, in the units of the height.
    std::array<UV, 2> extent() const;
    /// Counter-clockwise from the lower left; all at the anchor when sized in pixels.
    std::array<XYZ, 4> corners() const;

private:
    AString m_text;
    TextPlacement m_placement;
};

} // namespace tlv
