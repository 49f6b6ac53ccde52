#pragma once

#include "Bedrock/Text/AString.h"

#include <random>

namespace tlv {

/// Chance that a seed repeats on any machine, which the standard distributions do not promise.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : m_engine(seed) {}

    int below(std::size_t limit) { return static_cast<int>(m_engine() % limit); }
    int between(int least, int most) { return least + below(most - least + 1); }
    bool oneIn(int cases) { return below(cases) == 0; }

    /// `items` must not be empty.
    template <class Items>
    const auto& pick(const Items& items)
    {
        return *std::next(std::begin(items), below(std::size(items)));
    }

    /// Something to type: mostly a plausible number or name, sometimes an awkward one.
    AString text();

private:
    std::mt19937_64 m_engine;
};

} // namespace tlv
