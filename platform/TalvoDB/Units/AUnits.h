#pragma once

#include "Bedrock/Core/Expected.h"
#include "Bedrock/Resources/ResourceId.h"
#include "Bedrock/Text/AString.h"

namespace tlv {

class ADocument;
enum class UnitSystem;

enum class AllowedValues { All, NonNegative, Positive };

/// How one value is shown and read, where that differs from the ways of its document.
struct FormatOptions {
    std::optional<UnitSystem> unitSystem;
};

/// A number that was typed in, or the text that tells the user what is wrong with it.
using ParsedNumber = Expected<double, ResourceId>;

/// Shows and reads measures in a system of units. Inside, lengths are feet and angles are radians.
/// Nothing here depends on the locale.
class AUnits {
public:
    explicit AUnits(UnitSystem system) : m_system(system) {}
    explicit AUnits(const ADocument& document);

    AUnits with(const FormatOptions& format) const { return AUnits(format.unitSystem.value_or(m_system)); }

    /// Such as `2800 mm`, or `9' 2 1/4"`.
    AString formatLength(double feet) const;
    AString formatArea(double squareFeet) const;
    AString formatVolume(double cubicFeet) const;
    static AString formatAngle(double radians);
    /// With at most `decimals` places and no trailing zeros.
    static AString formatNumber(double number, int decimals = 6);

    /// Takes the units of either system, largest first: `3 m`, `1m 20cm`, `9'-2 1/4"`, `1/2 in`.
    /// A bare number is millimetres or feet, and one that follows feet is inches.
    ParsedNumber parseLength(const AString& text, AllowedValues allowed = AllowedValues::All) const;
    /// Degrees, with or without their sign, or `rad`.
    static ParsedNumber parseAngle(const AString& text);

private:
    UnitSystem m_system;
};

} // namespace tlv
