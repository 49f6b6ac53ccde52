/*
 * Declares the debug switches for selection event timing and temporary elements.
 */
#pragma once

#include "Bedrock/Diagnostics/DebugModes.h"

namespace tlv::DebugModes {

extern DebugMode EnableSelectionChangedEventSync;
extern DebugMode OldUpdateTempElements;

} // namespace tlv::DebugModes
