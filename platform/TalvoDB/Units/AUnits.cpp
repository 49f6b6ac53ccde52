/*
 * Formats lengths, areas, volumes and angles held in feet and radians, and reads typed lengths and
 * angles back into them. The formatters scale a value to the unit of the document's display system
 * and trim it, or split it into feet, inches and a fraction. For parsing, the lowered text goes
 * with a table of units to a reader that sums amounts in falling units. The parse methods turn a
 * failed reading or a forbidden sign into a message resource.
 */
#include "AUnits.h"

#include "TalvoDB/Document/ADocument.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <numeric>
#include <span>

namespace tlv {
namespace {

constexpr double metresPerFoot = 0.3048;
constexpr int inchesPerFoot = 12;

struct Unit {
    std::string_view symbol;
    double size; ///< In feet or radians.
};

constexpr double foot = 1;
constexpr double inch = foot / inchesPerFoot;
// One foot is 0.3048 m, so a metre is about 3.28 feet. Multiplying by a size converts into feet or
// radians, dividing converts out of them.
constexpr double metre = foot / metresPerFoot;
constexpr double millimetre = metre / 1000;
constexpr double degree = std::numbers::pi / 180;

// A symbol stands before those that it begins with.
constexpr Unit lengthUnits[] = {{"mm", millimetre}, {"cm", metre / 100}, {"m", metre}, {"''", inch},
                                {"'", foot},        {"ft", foot},        {"\"", inch}, {"in", inch}};
constexpr Unit angleUnits[] = {{"°", degree}, {"deg", degree}, {"rad", 1}};

/// Reads a sum of measures in ever smaller units.
class MeasureReader {
public:
    MeasureReader(std::string_view text, std::span<const Unit> units) : m_rest(text), m_units(units) {}

    // The sign holds for the whole sum: -5' 6" is -(5 + 6/12) = -5.5 feet. The loop body runs at
    // least once, so an empty text fails for want of an amount.
    std::optional<double> read(double bareUnit)
    {
        const double sign = accept("-") ? -1 : 1;
        double total = 0;
        std::optional<double> previousUnit;
        do {
            // After feet a hyphen may join the inches, and a bare number means inches: 5'-6 reads
            // as 5.5 feet.
            const bool followsFeet = previousUnit == foot;
            if (followsFeet)
                accept("-");
            const std::optional<double> amount = readAmount();
            const double unit = readUnit().value_or(followsFeet ? inch : bareUnit);
            // Each unit must be smaller than the one before, so 6" 5' and 3mm 4mm are refused.
            // Trailing characters that are no number fail here too.
            if (!amount || (previousUnit && unit >= *previousUnit))
                return std::nullopt;
            total += *amount * unit;
            previousUnit = unit;
        } while (skipBlanks());
        return std::isfinite(total) ? std::optional(sign * total) : std::nullopt;
    }

private:
    /// False at the end of the text.
    bool skipBlanks()
    {
        while (m_rest.starts_with(' '))
            m_rest.remove_prefix(1);
        return !m_rest.empty();
    }

    bool accept(std::string_view symbol)
    {
        // Blanks are skipped even if the symbol does not follow, but the symbol itself is taken
        // only on a match.
        if (!skipBlanks() || !m_rest.starts_with(symbol))
            return false;
        m_rest.remove_prefix(symbol.size());
        return true;
    }

    std::optional<double> readDecimal()
    {
        // The first character is tested because from_chars() would also accept a minus sign, inf
        // and nan.
        if (!skipBlanks() || m_rest.find_first_of("0123456789.") != 0)
            return std::nullopt;
        double number = 0;
        const auto [end, error] = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), number);
        m_rest.remove_prefix(static_cast<std::size_t>(end - m_rest.data()));
        // A second point, as in 1.2.3, makes the number invalid instead of leaving .3 for the next
        // read.
        return error == std::errc() && !m_rest.starts_with('.') ? std::optional(number) : std::nullopt;
    }

    /// Reads nothing unless a whole fraction comes next.
    std::optional<double> readFraction()
    {
        const std::string_view start = m_rest;
        if (const auto numerator = readDecimal(); numerator && accept("/")) {
            // An empty optional compares as less than 0, so a missing denominator fails just like
            // a zero one.
            if (const auto denominator = readDecimal(); denominator > 0)
                return *numerator / *denominator;
        }
        m_rest = start;
        return std::nullopt;
    }

    std::optional<double> readAmount()
    {
        // The fraction is tried first. For 6 1/2 it finds no slash after 6 and goes back; then 6
        // is read as the whole and 1/2 is added, giving 6.5.
        if (const auto fraction = readFraction())
            return fraction;
        const auto whole = readDecimal();
        return whole ? std::optional(*whole + readFraction().value_or(0)) : std::nullopt;
    }

    std::optional<double> readUnit()
    {
        for (const Unit& unit : m_units) {
            if (accept(unit.symbol))
                return unit.size;
        }
        return std::nullopt;
    }

    std::string_view m_rest;
    std::span<const Unit> m_units;
};

std::optional<double> readMeasure(const AString& text, std::span<const Unit> units, double bareUnit)
{
    // Lowering lets MM match the lower-case tables. The string must stay alive during the read, as
    // the reader only holds a view of it.
    const std::string utf8 = text.trimmed().asLower().utf8();
    return MeasureReader(utf8, units).read(bareUnit);
}

AString formatFeetAndInches(double feet)
{
    constexpr int partsPerInch = 32;
    constexpr int partsPerFoot = partsPerInch * inchesPerFoot;
    // The arithmetic below needs a finite number of parts, so infinity, NaN and overflowing
    // lengths are written as decimal feet.
    if (!std::isfinite(feet * partsPerFoot))
        return AUnits::formatNumber(feet) + "'";

    // Rounding the whole length to 1/32 inch first lets it carry: 5.9999 feet become 2304 parts,
    // which is 6' 0" and not 5' 12".
    const double allParts = std::round(std::abs(feet) * partsPerFoot);
    const int parts = static_cast<int>(std::fmod(allParts, partsPerFoot));
    // 5.53125 feet are 2124 parts: 5 feet, and 204 over, which are 6 inches and 12/32, shortened
    // to 3/8. The minus sign is dropped if the length rounds to nothing.
    AString text = AString::format("%s%.0f' %d", feet < 0 && allParts > 0 ? "-" : "", (allParts - parts) / partsPerFoot,
                                   parts / partsPerInch);
    if (const int fraction = parts % partsPerInch; fraction != 0) {
        const int common = std::gcd(fraction, partsPerInch);
        text += AString::format(" %d/%d", fraction / common, partsPerInch / common);
    }
    return text + "\"";
}

} // namespace

AUnits::AUnits(const ADocument& document) : m_system(document.getDisplayUnitSystem()) {}

AString AUnits::formatNumber(double number, int decimals)
{
    AString text = AString::format(AString::format("%%.%df", decimals), number);
    // 2.50 becomes 2.5 and 3.00 becomes 3. The test for a point protects the zeros of a whole
    // number such as 100.
    while (text.contains(".") && (text.endsWith("0") || text.endsWith(".")))
        text = text.left(text.length() - 1);
    // A small negative number such as -0.001 rounds to -0.00 and would otherwise be shown as -0.
    return text == "-0" ? "0" : text;
}

AString AUnits::formatLength(double feet) const
{
    return m_system == UnitSystem::Metric ? formatNumber(feet / millimetre, 1) + " mm" : formatFeetAndInches(feet);
}

AString AUnits::formatArea(double squareFeet) const
{
    return m_system == UnitSystem::Metric ? formatNumber(squareFeet / (metre * metre), 2) + " m²"
                                          : formatNumber(squareFeet, 2) + " ft²";
}

AString AUnits::formatVolume(double cubicFeet) const
{
    return m_system == UnitSystem::Metric ? formatNumber(cubicFeet / (metre * metre * metre), 2) + " m³"
                                          : formatNumber(cubicFeet, 2) + " ft³";
}

AString AUnits::formatAngle(double radians)
{
    return formatNumber(radians / degree, 2) + "°";
}

ParsedNumber AUnits::parseLength(const AString& text, AllowedValues allowed) const
{
    // A number without a unit counts as millimetres in the metric system and as feet otherwise.
    const auto feet = readMeasure(text, lengthUnits, m_system == UnitSystem::Metric ? millimetre : foot);
    if (!feet)
        return Unexpected(ResourceId("Units_NotALength"));
    if (allowed == AllowedValues::Positive && *feet <= 0)
        return Unexpected(ResourceId("Units_MustBePositive"));
    if (allowed == AllowedValues::NonNegative && *feet < 0)
        return Unexpected(ResourceId("Units_MustNotBeNegative"));
    return *feet;
}

ParsedNumber AUnits::parseAngle(const AString& text)
{
    // A bare number is taken as degrees, so 180 gives pi. Negative angles are accepted.
    if (const auto radians = readMeasure(text, angleUnits, degree))
        return *radians;
    return Unexpected(ResourceId("Units_NotAnAngle"));
}

} // namespace tlv
