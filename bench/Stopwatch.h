/*
 * Times one run of a piece of work in seconds, on a steady clock that changes of the system time
 * do not move.
 */
#pragma once

#include <chrono>

namespace tlv {

/// Runs from its construction.
class Stopwatch {
public:
    double seconds() const { return std::chrono::duration<double>(Clock::now() - m_start).count(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point m_start = Clock::now();
};

template <class Work>
double secondsFor(Work work)
{
    const Stopwatch watch;
    work();
    return watch.seconds();
}

} // namespace tlv
