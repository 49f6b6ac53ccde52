#pragma once

#include "Bedrock/Hooks/UIIFun.h"

namespace tlv {

class AString;

#include "BedrockHooks.def"

} // namespace tlv
