/*
 * Turns letters into distance fields when they are first asked for, and packs them into one square
 * image. glyph() looks a letter up or has add() make it; add() takes the outline from a font,
 * finds a place with reserve() and fills it texel by texel from signedDistance(). The question
 * mark is made first, as it stands in for letters that find no room.
 */
#include "GlyphAtlas.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tlv {

namespace {

constexpr int emTexels = 44;
/// Outlines are taken from a larger font, as curves are flattened to a fixed tolerance.
constexpr int outlineMagnification = 4;
constexpr char32_t missingLetter = U'?';

struct OutlineSegment {
    float x, y, dx, dy;
};

QFont atlasFont()
{
    QFont font("DejaVu Sans");
    font.setPixelSize(emTexels * outlineMagnification);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

/// In texels, with y upwards.
std::vector<OutlineSegment> segmentsOf(const QPainterPath& outline)
{
    std::vector<OutlineSegment> segments;
    for (const QPolygonF& loop : outline.toSubpathPolygons(QTransform::fromScale(1, -1))) {
        for (qsizetype i = 1; i < loop.size(); ++i) {
            const QPointF from = loop[i - 1] / outlineMagnification;
            const QPointF step = loop[i] / outlineMagnification - from;
            // A step of no length would make signedDistance() divide by zero.
            if (!step.isNull())
                segments.push_back({float(from.x()), float(from.y()), float(step.x()), float(step.y())});
        }
    }
    return segments;
}

/// Positive inside the outline.
float signedDistance(const std::vector<OutlineSegment>& outline, float x, float y)
{
    // The start value caps the distance at 12 texels, which loses nothing, as add() clamps the
    // field from 6 texels on.
    float nearestSquared = GlyphAtlas::fieldRange * GlyphAtlas::fieldRange;
    int winding = 0;
    for (const OutlineSegment& s : outline) {
        const float px = x - s.x, py = y - s.y;
        const float along = (px * s.dx + py * s.dy) / (s.dx * s.dx + s.dy * s.dy);
        const float t = along < 0 ? 0 : along > 1 ? 1 : along;
        const float squared = (px - t * s.dx) * (px - t * s.dx) + (py - t * s.dy) * (py - t * s.dy);
        if (squared < nearestSquared)
            nearestSquared = squared;
        // Counts the edges that cross this height to the right of the point, up as 1 and down as
        // -1. As only one end is inclusive, a crossing at a shared corner counts once, and a level
        // edge never reaches the division by its zero `dy`.
        if ((py >= 0) != (py >= s.dy) && px < s.dx * py / s.dy)
            winding += s.dy > 0 ? 1 : -1;
    }
    return winding != 0 ? std::sqrt(nearestSquared) : -std::sqrt(nearestSquared);
}

} // namespace

const GlyphAtlas::Glyph& GlyphAtlas::glyph(char32_t letter)
{
    if (m_glyphs.empty()) {
        m_image.resize(side * side);
        m_glyphs[missingLetter] = add(missingLetter);
    }
    auto found = m_glyphs.find(letter);
    // A letter that found no room is stored too, as a copy of the question mark, so it is not
    // tried again.
    if (found == m_glyphs.end())
        found = m_glyphs.emplace(letter, add(letter)).first;
    return found->second;
}

GlyphAtlas::Glyph GlyphAtlas::add(char32_t letter)
{
    const QFont font = atlasFont();
    const QFontMetricsF metrics(font);
    const QString text = QString::fromUcs4(&letter, 1);
    const float capitalTexels = float(metrics.capHeight()) / outlineMagnification;
    const auto advance = float(metrics.horizontalAdvance(text) / metrics.capHeight());

    QPainterPath path;
    path.addText(0, 0, font, text);
    if (path.isEmpty())
        return {.advance = advance};

    // Half the range on each side lets the field fall to about 0 at the edge of the box, so
    // neighbours in the image stay apart.
    constexpr int margin = int(fieldRange) / 2;
    const QRectF ink = path.boundingRect();
    const glm::ivec2 low(std::floor(ink.left() / outlineMagnification) - margin,
                         std::floor(-ink.bottom() / outlineMagnification) - margin);
    const glm::ivec2 high(std::ceil(ink.right() / outlineMagnification) + margin,
                          std::ceil(-ink.top() / outlineMagnification) + margin);
    const glm::ivec2 size = high - low;
    glm::ivec2 corner;
    if (!reserve(size, corner))
        return m_glyphs[missingLetter];

    const std::vector<OutlineSegment> outline = segmentsOf(path);
    for (int row = 0; row < size.y; ++row) {
        for (int column = 0; column < size.x; ++column) {
            const float distance = signedDistance(outline, low.x + column + 0.5f, low.y + row + 0.5f);
            // The outline lies at 0.5: 3 texels inside gives 0.75, stored as 191, and 6 or more
            // outside gives 0.
            const float field = std::clamp(0.5f + distance / fieldRange, 0.f, 1.f);
            m_image[(corner.y + row) * side + corner.x + column] = std::uint8_t(std::lround(255 * field));
        }
    }
    return {glm::vec2(low) / capitalTexels, glm::vec2(high) / capitalTexels, corner, corner + size, advance};
}

bool GlyphAtlas::reserve(glm::ivec2 size, glm::ivec2& corner)
{
    // Letters stand side by side on a shelf as high as its tallest one. At x 1000 a letter 40 wide
    // would end at 1040, beyond 1024, and so opens the next shelf.
    if (m_pen.x + size.x > side) {
        m_pen = {0, m_pen.y + m_shelfHeight};
        m_shelfHeight = 0;
    }
    if (m_pen.y + size.y > side || size.x > side)
        return false;
    corner = m_pen;
    m_pen.x += size.x;
    m_shelfHeight = std::max(m_shelfHeight, size.y);
    return true;
}

} // namespace tlv
