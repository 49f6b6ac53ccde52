#pragma once

#include <random>
#include <string>

namespace tlv {

/// Damages inputs at random: in the same way in every run of the suite, but anew for each repetition under
/// `--gtest_shuffle --gtest_repeat=N`, which `--gtest_random_seed` brings back.
class Mutator {
public:
    Mutator();

    /// How many inputs a test of damaged input tries: `usual` in the suite, or as many as the environment's
    /// TALVO_DAMAGE_ROUNDS asks for in a long run.
    static int rounds(int usual);

    std::size_t below(std::size_t limit) { return m_engine() % limit; }

    /// Overwrites, inserts or removes bytes in one to three places.
    std::string damage(std::string bytes);

private:
    std::mt19937_64 m_engine;
};

} // namespace tlv
