/*
 * Adds up time and hits for each timer and writes the sums into the journal as comments. Timers
 * enter themselves in one common list, which `reportAll` walks, while a Scope measures from its
 * construction to its destruction. Nothing here takes a lock, so threads must not use these timers
 * at the same time.
 */
#include "JournalTimer.h"

#include "Bedrock/Diagnostics/DebugModes.h"
#include "Bedrock/Objects/Singleton.h"
#include "Bedrock/Text/AString.h"
#include "FYI.h"

#include <chrono>
#include <utility>

namespace tlv {
namespace {

DebugModes::DebugMode journalTimersOn{"JournalTimers", DebugModes::Category::Tracing,
                                      "notes at the end of the journal where the time went"};

Arr<JournalTimer*>& journalTimers()
{
    return singleton<Arr<JournalTimer*>>();
}

double steadySeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

JournalTimer::JournalTimer(const char* format) : m_format(format)
{
    journalTimers().push_back(this);
}

JournalTimer::~JournalTimer()
{
    std::erase(journalTimers(), this);
}

void JournalTimer::reportAll()
{
    for (JournalTimer* timer : journalTimers()) {
        const double seconds = std::exchange(timer->m_seconds, 0);
        // Skipping timers without hits also keeps the division from having a zero below.
        if (const std::int64_t hits = std::exchange(timer->m_hits, 0))
            FYI::fyiComment(AString::format(timer->m_format, seconds, seconds / static_cast<double>(hits), hits));
    }
}

JournalTimer::Scope::Scope(JournalTimer& timer)
    : m_timer(journalTimersOn.isSet() ? &timer : nullptr), m_start(m_timer ? steadySeconds() : 0)
{
}

JournalTimer::Scope::~Scope()
{
    if (m_timer) {
        m_timer->m_seconds += steadySeconds() - m_start;
        ++m_timer->m_hits;
    }
}

} // namespace tlv
