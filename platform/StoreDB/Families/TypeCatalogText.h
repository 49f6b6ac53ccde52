#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Text/AString.h"

#include <optional>

namespace tlv::TypeCatalogText {

/// A line of a catalog as its cells, trimmed: separated by commas, a cell in double quotes may hold commas, and two
/// double quotes stand for one. Nothing when a quote is left open.
std::optional<Arr<AString>> cellsOf(const AString& line);

/// A cell as a line holds it: quoted when it holds a comma, a quote or spaces at its ends.
AString quoted(const AString& cell);

/// A length unit of a catalog's heading, as in "Width (mm)".
struct LengthUnit {
    const char* symbol;
    double feet; ///< the length of one
};

/// The units a heading may give a length in; millimetres first, which a heading without a unit means.
const Arr<LengthUnit>& lengthUnits();

/// A heading cell split into the parameter's name and its unit; the unit is null when the heading names one that is
/// not known, and millimetres when it names none.
struct Heading {
    AString name;
    const LengthUnit* unit;
};
Heading headingOf(const AString& cell);

} // namespace tlv::TypeCatalogText
