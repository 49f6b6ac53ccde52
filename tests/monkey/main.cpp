/*
 * Reads the command line and runs one of three modes: random play of one or more seeds, two users
 * in processes of their own, or the replay of a journal. A random seed passes when it plays to its
 * end and its journal then replays with success; the trial's folder is discarded then and kept
 * otherwise. A replay first rewrites the journal's paths to the folder of a new trial. Bad
 * arguments end with a code of their own, apart from that of a failed run.
 */
#include "Bedrock/Files/FileUtil.h"
#include "Colleagues.h"
#include "CommandRuns.h"
#include "Trial.h"

#include <algorithm>

#include <cstdio>

namespace tlv {
namespace {

// Differs from EXIT_FAILURE, which is 1 on POSIX, so a script can tell a wrong call from a fault
// found.
constexpr int usageError = 2;
constexpr const char* usage =
    "Usage: talvo-monkey --seed S --steps N [--users 2] [--seeds K]\n"
    "                                                     use the program at random, and check it; with two users,\n"
    "                                                     each in a local copy of one central model; with K seeds,\n"
    "                                                     S and the K-1 after it, then the commands that ran in none\n"
    "       talvo-monkey --users 2 --processes --seed S --rounds N [--server]\n"
    "                                                     two users in processes of their own, on a central file or\n"
    "                                                     on the server of TALVO_TEST_POSTGRES, killed at random\n"
    "       talvo-monkey --replay JOURNAL                 play a journal with the same checks\n"
    "With TALVO_TEST_POSTGRES, one seed of one user in three also opens a central model on that server.\n";

std::optional<int> numberAfter(const Arr<AString>& arguments, const char* option)
{
    // Stops one short of the end, so an option that comes last has no number. The first occurrence
    // counts.
    for (std::size_t index = 0; index + 1 < arguments.size(); ++index) {
        if (arguments[index] == option)
            return arguments[index + 1].toInt();
    }
    return std::nullopt;
}

/// With the PostgreSQL cluster of the tests at hand, one seed of one user in this many also works on a central model
/// on the server.
constexpr int oneSeedInOnServer = 3;

/// Adds what ran in this seed to `runs`, if it played to the end.
int playAndReplay(int seed, int steps, bool twoUsers, CommandRuns& runs)
{
    // Seeds 0, 3 and 6 qualify, 1 and 2 do not. Without a cluster at hand, such a seed gets a
    // trial with no server.
    const bool onServer = !twoUsers && seed % oneSeedInOnServer == 0;
    const Trial trial(twoUsers, onServer ? PostgresCluster::find() : std::nullopt);
    const bool played = trial.play(seed, steps);
    // Added before the replay, so a seed whose replay fails still counts its commands.
    if (played)
        runs.add(trial.commandsRun());
    // The short circuit matters: a play that failed is not replayed, and its journal stays for the
    // message below.
    if (played && trial.replay()) {
        trial.discard();
        std::printf("Seed %d: %d steps without a fault.\n", seed, steps);
        std::fflush(stdout);
        return EXIT_SUCCESS;
    }
    trial.reset();
    std::fprintf(stderr, "Seed %d failed. To see it again: talvo-monkey --replay %s\n", seed, trial.journal().c_str());
    if (played)
        std::fprintf(stderr, "What the replay played: %s\n", trial.replayed().c_str());
    return EXIT_FAILURE;
}

/// One seed after the other; then how often each command ran in those that played to the end, and in how many of
/// them, and the commands that ran in none.
int playSeveral(int firstSeed, int seeds, int steps, bool twoUsers)
{
    CommandRuns runs;
    int failures = 0;
    // First seed 5 with three seeds plays 5, 6 and 7; a failure does not stop the seeds after it.
    for (int seed = firstSeed; seed < firstSeed + seeds; ++seed)
        failures += playAndReplay(seed, steps, twoUsers, runs) == EXIT_SUCCESS ? 0 : 1;
    if (seeds > 1) {
        std::printf("Seeds %d to %d: %d failed.\n", firstSeed, firstSeed + seeds - 1, failures);
        runs.print("seeds");
    }
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

// Plays a journal in a new trial, whose folder and server model have names of their own. The names
// in the records are therefore replaced, and the result is written as the new trial's journal; the
// given file is just read.
int replay(const FilePath& journal)
{
    const std::optional<std::string> records = FileUtil::readFile(journal);
    if (!records) {
        std::perror(journal.c_str());
        return usageError;
    }
    // A central model on a server is made anew for the replay.
    const std::string serverCentral = Trial::serverCentralIn(*records);
    const std::optional<PostgresCluster> server = serverCentral.empty() ? std::nullopt : PostgresCluster::find();
    if (!serverCentral.empty() && !server) {
        std::fputs("The journal works on a central model on a server: TALVO_TEST_POSTGRES names the folder of a "
                   "cluster.\n",
                   stderr);
        return usageError;
    }
    const Trial trial(Trial::isOfTwoUsers(*records), server);
    // Recent files are journaled with their folder, which may not be the one that holds the journal now.
    const FilePath recordedIn = Trial::recordedIn(*records);
    // The path is made canonical first, so that a journal given by its bare name still has a
    // folder.
    const FilePath folder = recordedIn.empty() ? FileUtil::canonicalPath(journal).directory() : recordedIn;
    // The slash at the end keeps "/tmp/run1" from matching inside "/tmp/run10/house".
    AString moved = AString(*records).replaced(folder.asAString() + "/", trial.journal().directory().asAString() + "/");
    if (server) {
        moved = moved.replaced(AString(serverCentral), AString(trial.serverCentral()));
        // The local copies are named after the model, as "model_ana.tlx".
        const auto modelOf = [](const std::string& address) { return AString(address.substr(address.rfind('/') + 1)); };
        // The underscore limits this to names built from the model's, such as "model_ana.tlx".
        moved = moved.replaced(modelOf(serverCentral) + "_", modelOf(trial.serverCentral()) + "_");
    }
    // If the journal can't be written, nothing is played, and the trial's folder is kept as after
    // a failed replay.
    if (FileUtil::memoryToFile(moved.utf8(), trial.journal()) && trial.replay()) {
        trial.discard();
        return EXIT_SUCCESS;
    }
    std::fprintf(stderr, "What the replay played: %s\n", trial.replayed().c_str());
    return EXIT_FAILURE;
}

bool hasOption(const Arr<AString>& arguments, const char* option)
{
    return std::ranges::find(arguments, AString(option)) != arguments.end();
}

int runMonkey(const Arr<AString>& arguments)
{
    if (arguments.size() == 2 && arguments[0] == "--replay")
        return replay(arguments[1]);
    if (hasOption(arguments, "--processes")) {
        const std::optional<int> seed = numberAfter(arguments, "--seed");
        const std::optional<int> rounds = numberAfter(arguments, "--rounds");
        const bool onServer = hasOption(arguments, "--server");
        // Three options with a number and "--processes" make 7 arguments, "--server" makes 8. An
        // absent "--users" compares unequal to 2.
        if (seed && rounds && numberAfter(arguments, "--users") == 2 && arguments.size() == 7u + onServer)
            return runColleagues({.seed = std::uint64_t(*seed), .rounds = *rounds, .onServer = onServer});
        std::fputs(usage, stderr);
        return usageError;
    }
    const std::optional<int> seed = numberAfter(arguments, "--seed");
    const std::optional<int> steps = numberAfter(arguments, "--steps");
    const std::optional<int> users = numberAfter(arguments, "--users");
    const std::optional<int> seeds = numberAfter(arguments, "--seeds");
    const bool usersFit = !users || users == 1 || users == 2;
    const bool seedsFit = !seeds || *seeds > 0;
    // "--seed 1 --steps 50 --users 2" is 6 arguments. The exact count turns away anything left
    // over, such as a misspelt option.
    const std::size_t expected = 4 + (users ? 2 : 0) + (seeds ? 2 : 0);
    if (arguments.size() == expected && usersFit && seedsFit && seed && steps)
        return playSeveral(*seed, seeds.value_or(1), *steps, users == 2);
    std::fputs(usage, stderr);
    return usageError;
}

} // namespace
} // namespace tlv

int main(int argc, char** argv)
{
    // The two pointers are a range that leaves out the program's name.
    return tlv::runMonkey({argv + 1, argv + argc});
}
