#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Files/FilePath.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace tlv {

/// Runs of the program in one scratch folder, which is their home and their working directory. Each is a process of
/// its own that starts from the sample house and the building next door, and answers whether it ended without a fault.
/// With two users, the house is shared through a central model beside it, and each user works in a local copy of their
/// own.
class Trial {
public:
    explicit Trial(bool twoUsers = false);

    bool play(std::uint64_t seed, int steps) const;
    /// Plays the journal, and compares the outcome with that of `play` if that came before.
    bool replay() const;

    FilePath journal() const;
    /// How often each command of the catalogue ran in the last `play`, but for the spared ones.
    Arr<std::pair<std::string, int>> timesEachRan() const;
    /// Leaves the journal as it was, beside a new copy of the house.
    void reset() const;
    void discard() const;

    /// The folder in which a journal was recorded, which its records of files name; empty if it does not say.
    static FilePath recordedIn(const std::string& records);
    /// Whether a journal is one of two users.
    static bool isOfTwoUsers(const std::string& records);

private:
    bool runProcess(const std::function<void()>& work) const;
    void makeCentral();
    void makeNextDoor();

    FilePath m_folder;
    bool m_twoUsers;
    /// The bytes of the central model that each run starts from, made once so that a replay meets the same one.
    std::string m_central;
    /// Likewise, the building next door, which the house may link and the user may open.
    std::string m_nextDoor;
};

} // namespace tlv
