/*
 * Reads the steady clock for ticks and the system clock for wall seconds, unless a test has set a
 * function in place of either.
 */
#include "AnimationClock.h"

#include <chrono>

namespace tlv::AnimationClock {
namespace {

// A local static is built at first use, so a call from another file's static initialiser finds it
// ready.
std::function<std::uint64_t()>& ticksFunction()
{
    static std::function<std::uint64_t()> function;
    return function;
}

std::function<std::int64_t()>& secondsFunction()
{
    static std::function<std::int64_t()> function;
    return function;
}

} // namespace

std::uint64_t tickMilliseconds()
{
    if (ticksFunction())
        return ticksFunction()();
    using namespace std::chrono;
    return std::uint64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

std::int64_t nowSeconds()
{
    if (secondsFunction())
        return secondsFunction()();
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

void setForTests(std::function<std::uint64_t()> ticks, std::function<std::int64_t()> seconds)
{
    ticksFunction() = std::move(ticks);
    secondsFunction() = std::move(seconds);
}

} // namespace tlv::AnimationClock
