#include "Bedrock/Files/FileUtil.h"
#include "Colleagues.h"
#include "Trial.h"

#include <algorithm>

#include <cstdio>

namespace tlv {
namespace {

constexpr int usageError = 2;
constexpr const char* usage =
    "Usage: talvo-monkey --seed S --steps N [--users 2]   use the program at random, and check it; with two users,\n"
    "                                                     each in a local copy of one central model\n"
    "       talvo-monkey --users 2 --processes --seed S --rounds N [--server]\n"
    "                                                     two users in processes of their own, on a central file or\n"
    "                                                     on the server of TALVO_TEST_POSTGRES, killed at random\n"
    "       talvo-monkey --replay JOURNAL                 play a journal with the same checks\n";

std::optional<int> numberAfter(const Arr<AString>& arguments, const char* option)
{
    for (std::size_t index = 0; index + 1 < arguments.size(); ++index) {
        if (arguments[index] == option)
            return arguments[index + 1].toInt();
    }
    return std::nullopt;
}

int playAndReplay(int seed, int steps, bool twoUsers)
{
    const Trial trial(twoUsers);
    if (trial.play(seed, steps) && trial.replay()) {
        trial.discard();
        std::printf("Seed %d: %d steps without a fault.\n", seed, steps);
        return EXIT_SUCCESS;
    }
    trial.reset();
    std::fprintf(stderr, "Seed %d failed. To see it again: talvo-monkey --replay %s\n", seed, trial.journal().c_str());
    return EXIT_FAILURE;
}

int replay(const FilePath& journal)
{
    const std::optional<std::string> records = FileUtil::readFile(journal);
    if (!records) {
        std::perror(journal.c_str());
        return usageError;
    }
    const Trial trial(Trial::isOfTwoUsers(*records));
    // Recent files are journaled with their folder.
    const AString moved = AString(*records).replaced(FileUtil::canonicalPath(journal).directory().asAString() + "/",
                                                     trial.journal().directory().asAString() + "/");
    const bool passed = FileUtil::memoryToFile(moved.utf8(), trial.journal()) && trial.replay();
    trial.discard();
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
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
        if (seed && rounds && numberAfter(arguments, "--users") == 2 && arguments.size() == 7u + onServer)
            return runColleagues({.seed = std::uint64_t(*seed), .rounds = *rounds, .onServer = onServer});
        std::fputs(usage, stderr);
        return usageError;
    }
    const std::optional<int> seed = numberAfter(arguments, "--seed");
    const std::optional<int> steps = numberAfter(arguments, "--steps");
    const std::optional<int> users = numberAfter(arguments, "--users");
    const bool usersFit = arguments.size() == 4 || (arguments.size() == 6 && (users == 1 || users == 2));
    if (usersFit && seed && steps)
        return playAndReplay(*seed, *steps, users == 2);
    std::fputs(usage, stderr);
    return usageError;
}

} // namespace
} // namespace tlv

int main(int argc, char** argv)
{
    return tlv::runMonkey({argv + 1, argv + argc});
}
