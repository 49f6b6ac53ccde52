#pragma once

#include "Bedrock/Api/EnumNames.h"
#include "Bedrock/Text/AString.h"

#include <compare>

namespace tlv {

/// What a connector joins.
namespace ConnectorDomainType {
enum Enum : int {
    Undefined = 0,
    Hvac = 1,
    Electrical = 2,
    Piping = 3,
    CableTrayConduit = 4,
    StructuralAnalytical = 5,
};
EnumNames enumNames(Enum);
} // namespace ConnectorDomainType

/// The shape of a connector's section.
namespace ConnectorProfileType {
enum Enum : int {
    Invalid = -1,
    Round = 0,
    Rectangular = 1,
    Oval = 2,
};
EnumNames enumNames(Enum);
} // namespace ConnectorProfileType

/// One size of a fabrication part: its name and its nominal dimensions, in feet.
struct FabricationPartSizeMap {
    AString sizeName;
    double nominalDiameter = 0;
    double width = 0;
    double depth = 0;

    friend auto operator<=>(const FabricationPartSizeMap&, const FabricationPartSizeMap&) = default;
};

} // namespace tlv
