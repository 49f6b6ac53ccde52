#pragma once

#include "Bedrock/Core/Containers.h"

#include <string_view>

namespace tlv {

/// The classes that have a factory, so that files may hold them, in alphabetical order: the class dictionary of
/// model files.
Arr<std::string_view> allElementClassNames();

} // namespace tlv
