#pragma once

#include <cstdint>
#include <functional>

namespace tlv {

/// The clocks by which animations advance: milliseconds that only go forward, and the wall clock's seconds. Tests
/// set their own.
namespace AnimationClock {

std::uint64_t tickMilliseconds();
std::int64_t nowSeconds();

/// Empty functions give back the real clocks.
void setForTests(std::function<std::uint64_t()> ticks, std::function<std::int64_t()> seconds);

} // namespace AnimationClock

} // namespace tlv
