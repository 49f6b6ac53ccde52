#include "Trial.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Journal/JournalPlayer.h"
#include "Bedrock/Journal/ManageJournals.h"
#include "Bedrock/Options/Options.h"
#include "Monkey.h"
#include "Oracles.h"
#include "ShellMFC/Application/ManageCommandLine.h"
#include "TalvoHost/Application/Application.h"
#include "TalvoHost/Application/OpenModel.h"
#include "TalvoHost/Replay/Replay.h"

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

namespace tlv {
namespace {

constexpr const char* houseFile = "house.tlx";
constexpr const char* journalFile = "monkey.journal";
constexpr const char* outcomeFile = "outcome.txt";

/// A step that takes longer than this hangs, and the alarm ends the process.
constexpr unsigned secondsForAStep = 120;

void moveInto(const FilePath& folder)
{
    fatalAssert(chdir(folder.c_str()) == 0);
    for (const char* variable : {"HOME", "TMPDIR", "XDG_RUNTIME_DIR"})
        setenv(variable, folder.c_str(), true);
    for (const char* variable : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        unsetenv(variable);
    // An empty profile names no web address.
    getOptionsForWrite()->useProfile(Profile());
    getOptionsForWrite()->writeProfileString("Worksharing", "LocalFolder", folder.asAString());
}

/// The journal names the house without its folder, so that it can be replayed in another.
void openHouse()
{
    ManageJournals::instance().record(JournalEntry("Open").add(houseFile));
    const ManageJournals::Mute recordedAlready;
    if (const auto opened = openModelSilently(houseFile); !opened)
        reportFault(opened.error().utf8());
}

void checkBetweenSteps(const Oracles& oracles)
{
    alarm(secondsForAStep);
    pauseBetweenActions();
    oracles.checkState();
}

void checkAtTheEnd(const Oracles& oracles)
{
    checkBetweenSteps(oracles);
    oracles.checkSavingAndReopening("reopened.tlx");
    oracles.checkUndoingEverything();
    checkBetweenSteps(oracles);
}

} // namespace

Trial::Trial() : m_folder(FileUtil::canonicalPath(FileUtil::createTemporaryDirectory("talvo-monkey")))
{
    fatalAssert(FileUtil::dirExists(m_folder));
}

FilePath Trial::journal() const
{
    return m_folder / journalFile;
}

bool Trial::play(std::uint64_t seed, int steps) const
{
    return runProcess([&] {
        const Oracles oracles;
        const Application application;
        Monkey monkey(seed);
        fatalAssert(succeeded(ManageJournals::instance().startRecording(journal())));
        openHouse();
        for (int step = 0; step < steps; ++step) {
            checkBetweenSteps(oracles);
            FYI::fyiComment(AString::format("step %d", step + 1));
            monkey.step();
        }
        checkBetweenSteps(oracles);
        monkey.comeToRest();
        checkBetweenSteps(oracles);
        ManageJournals::instance().stopRecording();

        monkey.tally().print();
        fatalAssert(FileUtil::memoryToFile(describeOpenModels(), outcomeFile));
        checkAtTheEnd(oracles);
    });
}

bool Trial::replay() const
{
    const std::optional<std::string> outcome = FileUtil::readFile(m_folder / outcomeFile);
    return runProcess([&] {
        const Oracles oracles;
        const Application application;
        ManageJournals::instance().startPlayback(journal());
        do
            checkBetweenSteps(oracles);
        while (FYI::filePlaying()->playNext());
        ManageJournals::instance().stopPlayback();

        if (outcome)
            requireSameModel(*outcome, describeOpenModels(), "Replaying the journal gives another model.");
        checkAtTheEnd(oracles);
    });
}

void Trial::reset() const
{
    const std::string records = FileUtil::readFile(journal()).value_or("");
    const std::string house = FileUtil::readFile(AutoName::installedDirectory() / houseFile).value();
    for (const FilePath& file : FileUtil::listFiles(m_folder, "*"))
        FileUtil::remove(file);
    fatalAssert(FileUtil::memoryToFile(records, journal()) && FileUtil::memoryToFile(house, m_folder / houseFile));
}

void Trial::discard() const
{
    FileUtil::remove(m_folder);
}

bool Trial::runProcess(const std::function<void()>& work) const
{
    reset();
    const pid_t child = fork();
    if (child == 0) {
        moveInto(m_folder);
        ManageCommandLine::instance().setRunningHidden(true);
        {
            const Owner<QApplication> toolkit = startToolkit(true);
            work();
        }
        std::exit(EXIT_SUCCESS);
    }

    int status = 0;
    fatalAssert(child > 0 && waitpid(child, &status, 0) == child);
    if (WIFSIGNALED(status))
        std::fprintf(stderr, "Fault: the program ended by a signal: %s\n", strsignal(WTERMSIG(status)));
    return status == 0;
}

} // namespace tlv
