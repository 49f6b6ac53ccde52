#pragma once

#include "Bedrock/Core/NonCopyable.h"

#include <cstdint>

namespace tlv {

/// Adds up the time spent on one kind of work while the switch `JournalTimers` is on. The sums become comments at the
/// end of the journal.
class JournalTimer : NonCopyable {
public:
    /// `format` takes the total seconds, the seconds for each hit, and the number of hits.
    explicit JournalTimer(const char* format);
    ~JournalTimer();

    /// Reports the timers that were hit, and resets them.
    static void reportAll();

    /// One hit.
    class [[nodiscard]] Scope : NonCopyable {
    public:
        explicit Scope(JournalTimer& timer);
        ~Scope();

    private:
        JournalTimer* m_timer; ///< Null while timing is off.
        double m_start;
    };

private:
    const char* m_format;
    double m_seconds = 0;
    std::int64_t m_hits = 0;
};

} // namespace tlv
