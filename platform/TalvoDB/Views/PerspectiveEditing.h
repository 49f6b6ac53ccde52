#pragma once

#include "TalvoDB/Elements/Fact.h"

namespace tlv {

/// Of a document: perspective views are only for looking.
inline constexpr Fact<bool> noCommandsInPerspective{"noCommandsInPerspective"};
/// Of a document: the path of a duct, pipe or wiring system is being laid out.
inline constexpr Fact<bool> inSystemLayoutPathEditMode{"inSystemLayoutPathEditMode"};

} // namespace tlv
