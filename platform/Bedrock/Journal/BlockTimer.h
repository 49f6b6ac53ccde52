#pragma once

#include "Bedrock/Core/NonCopyable.h"

#include <cstdint>

namespace tlv {

namespace DebugModes {
class DebugMode;
}

/// Milliseconds of a steady clock. The count wraps around.
std::uint32_t getTickCount();

/// While `enabled` is on, notes in the journal how long a scope took, if that was `thresholdSeconds` or more.
class [[nodiscard]] BlockTimer : NonCopyable {
public:
    BlockTimer(const char* name, const DebugModes::DebugMode& enabled, double thresholdSeconds);
    ~BlockTimer();

protected:
    BlockTimer(const char* name, double thresholdSeconds);

private:
    const char* m_name; ///< Null when switched off.
    double m_threshold;
    std::uint32_t m_start;
};

/// While one lives, block timers note nothing, so that a run over many files keeps its journal to the point.
class [[nodiscard]] BlockTimersDisabled : NonCopyable {
public:
    BlockTimersDisabled();
    ~BlockTimersDisabled();

    static bool isActive();
};

/// A block timer that is always on, and notes anything from a tenth of a second.
class [[nodiscard]] BlockTimerToJournal : public BlockTimer {
public:
    explicit BlockTimerToJournal(const char* name) : BlockTimer(name, 0.1) {}
};

} // namespace tlv
