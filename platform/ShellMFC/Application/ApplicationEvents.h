#pragma once

#include "Bedrock/Events/EventArgs.h"

namespace tlv {

/// The application is up, and has opened no document yet.
class NativeApplicationInitializedEventArgs : public EventArgs {
    TLV_EVENT_CLASS(NativeApplicationInitializedEventArgs, EventArgs);
};

/// The user wants to leave. Whoever has unsaved work asks about it, and may cancel.
class ApplicationClosingEventArgs : public EventArgs {
    TLV_EVENT_CLASS(ApplicationClosingEventArgs, EventArgs);

public:
    bool cancelled = false;
};

/// The user's events have been dealt with: the time for work that was put off. It follows every mouse move too, so an
/// observer with nothing to do must find that out at once.
class IdleEvent : public EventArgs {
    TLV_EVENT_CLASS(IdleEvent, EventArgs);
};

/// The main window has asked the commands for their state again, as whoever else shows commands should now.
class CommandsRefreshedEvent : public EventArgs {
    TLV_EVENT_CLASS(CommandsRefreshedEvent, EventArgs);
};

} // namespace tlv
