#pragma once

#include "TalvoDB/Elements/Fact.h"

namespace tlv {

/// Facts of a family document: whether it draws the shape of reinforcing bars, and whether the family that owns it is
/// locked, which rules out changing its contents from here.
inline constexpr Fact<bool> isRebarShapeFamily{"rebarShapeFamily"};
inline constexpr Fact<bool> isOwnerFamilyLocked{"ownerFamilyLocked"};

} // namespace tlv
