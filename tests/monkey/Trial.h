#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Files/FilePath.h"
#include "TestBase/PostgresCluster.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tlv {

/// Runs of the program in one scratch folder, which is their home and their working directory. Each is a process of
/// its own that starts from the sample house and the building next door, and answers whether it ended without a fault.
/// With two users, the house is shared through a central model beside it, and each user works in a local copy of their
/// own.
///
/// On a server, one user's run also opens a central model on the PostgreSQL cluster of the tests, which the user has
/// alone, as a developer does who tries the server's tests. Each run starts from the same central there.
class Trial {
public:
    explicit Trial(bool twoUsers = false, std::optional<PostgresCluster> server = std::nullopt);

    bool play(std::uint64_t seed, int steps) const;
    /// Plays the journal, and compares the outcome with that of `play` if that came before.
    bool replay() const;

    FilePath journal() const;
    /// The journal that the last `replay` recorded of what it played.
    FilePath replayed() const;
    /// The file in which the last `play` wrote how often each command ran.
    FilePath commandsRun() const;
    /// Leaves the journal, and the one that the last replay recorded, as they were, beside a new copy of the house.
    void reset() const;
    void discard() const;

    /// The folder in which a journal was recorded, which its records of files name; empty if it does not say.
    static FilePath recordedIn(const std::string& records);
    /// Whether a journal is one of two users.
    static bool isOfTwoUsers(const std::string& records);
    /// The server's central model that a journal opens; empty if it opens none.
    static std::string serverCentralIn(const std::string& records);
    const std::string& serverCentral() const { return m_serverCentral; }

private:
    bool runProcess(const std::function<void()>& work) const;
    void makeCentral();
    void makeNextDoor();
    void makeServerCentral() const;
    void copyServerCentral() const;

    FilePath m_folder;
    bool m_twoUsers;
    /// The bytes of the central model that each run starts from, made once so that a replay meets the same one.
    std::string m_central;
    /// Likewise, the building next door, which the house may link and the user may open, and a central model of it
    /// that is shared by nobody yet.
    std::string m_nextDoor;
    std::string m_nextDoorCentral;
    std::optional<PostgresCluster> m_server;
    std::string m_serverModel;
    std::string m_serverCentral;
};

} // namespace tlv
