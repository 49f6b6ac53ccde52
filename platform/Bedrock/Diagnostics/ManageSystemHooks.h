#pragma once

#include "Bedrock/Events/EventArgs.h"

namespace tlv {

enum class CrashStatus { Halted = 0, Resumed = 1 };

/// Tells whoever watches the program from within that it has stopped on a fault, or goes on after one.
class CrashStatusEvent : public EventArgs {
    TLV_EVENT_CLASS(CrashStatusEvent, EventArgs);

public:
    explicit CrashStatusEvent(CrashStatus status) : status(status) {}

    const CrashStatus status;
};

namespace ManageSystemHooks {

inline void broadcastCrashStatus(CrashStatus status)
{
    CrashStatusEvent(status).raise();
}

} // namespace ManageSystemHooks
} // namespace tlv
