/*
 * Puts numeric editors on top of the text editor. Each create() formats its number into the
 * starting text, and parse() reads the typed text back, once in validate() to judge it and again
 * in textSet() to pass the number to valueSet().
 */
#include "TextValueEditors.h"

#include "Bedrock/Resources/StdMessage.h"

#include <cmath>

namespace tlv {
namespace {

bool isSameLength(double a, double b)
{
    // Relative to the size of both: 10 and 10.00000001 differ by 1e-8, within the allowed 2e-8,
    // and are the same. The first test catches values near zero, such as 0 and 5e-10, which the
    // relative one would tell apart.
    constexpr double tolerance = 1e-9;
    const double size = std::abs(a) + std::abs(b);
    return size < tolerance || std::abs(a - b) <= size * tolerance;
}

} // namespace

bool TextNumberEditor::validate(const AString& text, StdMessage* message)
{
    const ParsedNumber number = parse(text);
    if (!number)
        *message = StdMessage(number.error());
    return number.has_value();
}

bool TextNumberEditor::textSet(CanvasInterface* canvas, const AString& text)
{
    return valueSet(canvas, parse(text).value());
}

void TextLengthEditor::create(CanvasInterface* canvas, double value, const AUnits& units, const XYZ& location,
                              TextAlign align, const FormatOptions& format, bool selectAll, const AString* text)
{
    // Must be set before the text is formatted here and before parse() is called, as both
    // dereference it.
    m_units = units.with(format);
    m_value = value;
    TextControlEditor::create(canvas, text ? *text : m_units->formatLength(value), location, align, selectAll);
}

ParsedNumber TextLengthEditor::parse(const AString& text) const
{
    return m_units->parseLength(text, m_allowedValues);
}

bool TextLengthEditor::textSet(CanvasInterface* canvas, const AString& text)
{
    const double length = parse(text).value();
    return (alwaysCommit() || !isSameLength(length, m_value)) && valueSet(canvas, length);
}

void TextAngleEditor::create(CanvasInterface* canvas, double angle, const XYZ& location, TextAlign align,
                             bool selectAll, const AString* text)
{
    TextControlEditor::create(canvas, text ? *text : AUnits::formatAngle(angle), location, align, selectAll);
}

ParsedNumber TextAngleEditor::parse(const AString& text) const
{
    return AUnits::parseAngle(text);
}

void TextDoubleEditor::create(CanvasInterface* canvas, double value, const XYZ& location, TextAlign align,
                              bool selectAll)
{
    // 3.14159 is shown as 3.14. Since commit() compares texts, leaving it untouched does not write
    // the rounded number back unless alwaysCommit() holds.
    TextControlEditor::create(canvas, AString::format("%.2f", value), location, align, selectAll);
}

ParsedNumber TextDoubleEditor::parse(const AString& text) const
{
    if (const std::optional<double> number = text.toDouble())
        return *number;
    return Unexpected(ResourceId("IDS_INVALID_INPUT"));
}

} // namespace tlv
