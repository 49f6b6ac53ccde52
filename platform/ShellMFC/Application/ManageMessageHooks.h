#pragma once

#include "Bedrock/Text/AString.h"

namespace tlv::ManageMessageHooks {

/// Returns once what was posted to the main thread, the idle work and the toolkit's queued events have all been
/// served, so that the next step of a test starts on a quiet program. `caller` names the step, for the journal of
/// a run that hangs here.
void waitUntilAllEventsAreProcessed(const AString& caller);

} // namespace tlv::ManageMessageHooks
