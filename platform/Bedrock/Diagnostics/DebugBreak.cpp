#include "DebugBreak.h"

#include <csignal>

namespace tlv {

DebugModes::DebugMode DebugModes::DebugFileContention{
    "DebugFileContention", Category::Testing, "Pause while a lock on a shared file is held, to test contention."};

void dbgBreak()
{
    // A debugger sees the signal even though the program ignores it.
    const auto previous = std::signal(SIGTRAP, SIG_IGN);
    std::raise(SIGTRAP);
    std::signal(SIGTRAP, previous);
}

} // namespace tlv
