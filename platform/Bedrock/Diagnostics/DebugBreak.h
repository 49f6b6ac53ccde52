#pragma once

#include "Bedrock/Diagnostics/DebugModes.h"

namespace tlv {

/// Stops in the debugger. Without one the program just goes on.
void dbgBreak();

namespace DebugModes {
extern DebugMode DebugFileContention;
}

} // namespace tlv
