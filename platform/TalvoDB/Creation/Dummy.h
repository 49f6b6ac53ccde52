#pragma once

#include "TalvoDB/Elements/Fact.h"

namespace tlv {

/// Marks the stand-in for what a tool is about to create. No view shows it: the tool draws it where it wants it.
inline constexpr Fact<bool> isDummyElement{"dummy"};

} // namespace tlv
