/*
 * Defines one tracing debug mode, as an inline variable that including files share.
 */
#pragma once

#include "Bedrock/Diagnostics/DebugModes.h"

namespace tlv::DebugModes {

inline DebugMode TransactionDebug("TransactionDebug", Category::Tracing,
                                  "Note in the journal which transaction each editor starts in");

} // namespace tlv::DebugModes
