/*
 * Gives each connector enum its table of names; the argument only selects the overload, and its
 * value is ignored.
 */
#include "FabricationTypes.h"

namespace tlv {

EnumNames ConnectorDomainType::enumNames(Enum)
{
    static constexpr EnumName names[] = {
        {Undefined, "Undefined"},
        {Hvac, "Hvac"},
        {Electrical, "Electrical"},
        {Piping, "Piping"},
        {CableTrayConduit, "CableTrayConduit"},
        {StructuralAnalytical, "StructuralAnalytical"},
    };
    return {"ConnectorDomainType", names};
}

EnumNames ConnectorProfileType::enumNames(Enum)
{
    // Pairs carry their own value, as `Invalid` is -1 and positions therefore differ: `Round` is 0
    // but stands second.
    static constexpr EnumName names[] = {
        {Invalid, "Invalid"},
        {Round, "Round"},
        {Rectangular, "Rectangular"},
        {Oval, "Oval"},
    };
    return {"ConnectorProfileType", names};
}

} // namespace tlv
