#pragma once

#include <cstdint>

namespace tlv {

/// How long two users work on one central model, and on which of its engines.
struct ColleaguesRun {
    std::uint64_t seed = 0;
    int rounds = 0;
    bool onServer = false; ///< a model on the PostgreSQL cluster of the tests; else a central file
};

/// Two users, each in a process of their own, share one central model. Each works at random in a local copy and ends
/// every round with a synchronise, a reload, a relinquish, a save or a reopening; now and then one of them is killed,
/// often in the middle of a synchronise, and starts again from what their copy kept. At the end the central must be
/// sound and at a whole version, each copy must synchronise and reload, the copies must agree with each other and
/// with the central, and every change that a synchronise sent must be in the central's latest model unless a later
/// version changed it again. Answers the exit status of the program.
int runColleagues(const ColleaguesRun& run);

} // namespace tlv
