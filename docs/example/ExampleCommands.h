#pragma once

#include "Bedrock/Resources/CoreId.h"

/// The commands of the README's example. They are built into its test, not into the program.
namespace tlv::ExampleCmd {

inline constexpr CoreId Pin{60001};
inline constexpr CoreId Unpin{60002};

} // namespace tlv::ExampleCmd
