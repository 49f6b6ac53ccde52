/*
 * Measures a block of text, then stacks its lines downwards from the top of the block.
 */
#include "GRichText.h"

#include <algorithm>

namespace tlv {

UV getTextOriginOffsets(TextAlign align, double width, double height)
{
    constexpr double shareToTheLeft[] = {0, 0.5, 1};
    constexpr double shareAbove[] = {1, 0.5, 0};
    return {-width * shareToTheLeft[static_cast<int>(align.horizontal)],
            height * shareAbove[static_cast<int>(align.vertical)]};
}

GRichText::GRichText(const AString& text, const TextPlacement& placement) : m_placement(placement)
{
    const std::vector<AString> lines = text.split(u'\n');
    const double pitch = placement.height * GText::lineSpacing;
    for (const AString& line : lines) {
        m_width = std::max(m_width, GText::widthOf(line) * placement.height);
        // The first line adds its own height and each later one a pitch: three lines of height 2
        // give 2 + 3.4 + 3.4 = 8.8.
        m_height += m_height > 0 ? pitch : placement.height;
    }

    TextPlacement ofLine = placement;
    ofLine.vertical = VerticalAlign::Top;
    // Only the vertical offset is applied here, since every line keeps the horizontal alignment
    // and places itself about the anchor.
    ofLine.anchor += up() * getTextOriginOffsets(align(), m_width, m_height).v;
    for (int tag = 0; const AString& line : lines) {
        add<GText>(line, ofLine).setTag(tag++);
        ofLine.anchor -= up() * pitch;
    }
}

XYZ GRichText::origin() const
{
    const UV offsets = getTextOriginOffsets(align(), m_width, m_height);
    return m_placement.anchor + right() * offsets.u + up() * offsets.v;
}

} // namespace tlv
