#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Text/AString.h"

namespace tlv {

/// The texts that a task dialog's template takes, by the names of its placeholders.
using NamedArguments = Map<AString, AString, LessNoCase>;

} // namespace tlv
