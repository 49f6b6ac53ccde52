/*
 * Estimates the size of a line of text from fixed letter widths. The widths add up to a width at
 * height one, which `extent` shifts by the alignment and scales, and `corners` lays along the
 * text's axes for `outline`.
 */
#include "GText.h"

#include <string_view>

namespace tlv {
namespace {

/// In heights of a capital letter.
double advanceOf(char16_t letter)
{
    // Searched before the test for capitals, so that a narrow `I` gets 0.39 and not 0.95.
    constexpr std::pair<std::u16string_view, double> groups[] = {
        {u"ijlIJ'", 0.39}, {u" .,:;/|", 0.44}, {u"frt-()[]!", 0.53}, {u"cszL?", 0.74}, {u"mwMW%@", 1.26}};
    for (const auto& [letters, advance] : groups) {
        if (letters.find(letter) != letters.npos)
            return advance;
    }
    constexpr double capital = 0.95;
    constexpr double ordinary = 0.86;
    return letter >= u'A' && letter <= u'Z' ? capital : ordinary;
}

} // namespace

double GText::widthOf(const AString& text)
{
    double width = 0;
    for (const char16_t letter : text)
        width += advanceOf(letter);
    return width;
}

std::array<UV, 2> GText::extent() const
{
    constexpr double descent = 0.3;
    constexpr double shareLeftOfAnchor[] = {0, 0.5, 1};
    constexpr double baselineBelowAnchor[] = {0, 0.5, 1};
    const double width = widthOf(m_text);
    const double left = -width * shareLeftOfAnchor[static_cast<int>(m_placement.horizontal)];
    const double baseline = -baselineBelowAnchor[static_cast<int>(m_placement.vertical)];
    // A centred, middle-aligned "A" of height 2 is 0.95 wide at height one, so its corners are
    // (-0.95, -1.6) and (0.95, 1).
    return {UV{left, baseline - descent} * m_placement.height, UV{left + width, baseline + 1} * m_placement.height};
}

std::array<XYZ, 4> GText::corners() const
{
    const auto at = [this](double u, double v) {
        return m_placement.screenSized ? m_placement.anchor
                                       : m_placement.anchor + m_placement.right * u + m_placement.up * v;
    };
    const auto [low, high] = extent();
    return {at(low.u, low.v), at(high.u, low.v), at(high.u, high.v), at(low.u, high.v)};
}

Outline GText::outline() const
{
    Outline box;
    // All four corners count, because `right` and `up` may be tilted against the axes of the box.
    for (const XYZ& corner : corners())
        box.add(corner);
    return box;
}

} // namespace tlv
