#pragma once

#include "Bedrock/Core/NonCopyable.h"

namespace tlv {

/// Asks for idle processing when the event loop next turns. Every event of the user does so by itself.
void requestIdle();
/// Runs what was posted to the main thread and raises `IdleEvent`. Does nothing in the middle of an event.
void processIdle();
/// The same if it was asked for, so that an event never overtakes the idle work of the one before.
void processRequestedIdle();

/// While it lives, posting to the main thread from any thread leads to idle processing.
class MainThreadQueueServer : NonCopyable {
public:
    MainThreadQueueServer();
    ~MainThreadQueueServer();
};

} // namespace tlv
