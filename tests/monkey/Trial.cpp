#include "Trial.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Journal/JournalPlayer.h"
#include "Bedrock/Journal/ManageJournals.h"
#include "Bedrock/Options/Options.h"
#include "Bedrock/Resources/CommandIds.h"
#include "Monkey.h"
#include "Oracles.h"
#include "Samples/SampleHouse.h"
#include "Samples/WorksharedHouse.h"
#include "ShellMFC/Application/ManageCommandLine.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Views/ManageViewWindows.h"
#include "StoreDB/ModelFile.h"
#include "StoreDB/Worksharing/LocalCopy.h"
#include "StoreDB/Worksharing/UserJournal.h"
#include "StoreDB/Worksharing/WorksharingSession.h"
#include "TalvoDB/Building/EnergyDataSettings.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Elements/ElementState.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/DBViewDrafting.h"
#include "TalvoDB/Views/TableView.h"
#include "TalvoHost/Application/Application.h"
#include "TalvoHost/Application/OpenModel.h"
#include "TalvoHost/Replay/Replay.h"
#include "Workplace.h"

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace tlv {
namespace {

constexpr const char* houseFile = "house.tlx";
constexpr const char* centralFile = "house.tlxc";
constexpr const char* neighbourFile = "next-door.tlx";
constexpr const char* users[] = {"ana", "ben"};
constexpr const char* journalFile = "monkey.journal";
constexpr const char* outcomeFile = "outcome.txt";
constexpr const char* commandsRunFile = "commands-run.txt";
constexpr const char* recordedInMark = "Recorded in ";

/// The journal names the house without its folder, so that it can be replayed in another.
void openHouse()
{
    ManageJournals::instance().record(JournalEntry("Open").add(houseFile));
    const ManageJournals::Mute recordedAlready;
    if (const auto opened = openModelSilently(houseFile); !opened)
        reportFault(opened.error().utf8());
}

/// Ana and then Ben open the central model, each getting a local copy.
void openCopiesOfTheCentral()
{
    for (const char* user : users) {
        workAsUser(user);
        ManageJournals::instance().record(JournalEntry("Open").add(centralFile).add("prompts", true));
        const ManageJournals::Mute recordedAlready;
        openModelForUser(centralFile);
    }
}

/// Each works under their own name in their own copy.
void followTheActiveUser()
{
    const ADocument* active = ManageEditing::instance().getActiveDocument();
    const LocalCopyState* copy = active ? findLocalCopy(*active) : nullptr;
    if (copy && copy->user != getOptions()->getUsernameAsAString())
        workAsUser(copy->user);
}

/// Each copy sends what it changed, in turn, and then takes in what the others sent after it.
void bringTheUsersTogether()
{
    const Arr<ADocument*> copies = openLocalCopies();
    const auto inEach = [&](CoreId command) {
        for (ADocument* copy : copies) {
            ManageViewWindows::instance().openViewForUser(*copy->getElement<DBView>(copy->getAllDBViews().front()));
            followTheActiveUser();
            ManageEditing::instance().executeCommand(command);
        }
    };
    inEach(Cmd::SynchronizeNow);
    inEach(Cmd::ReloadLatest);
}

/// After all have sent and taken in, the copies of one central hold the same model, but for what each keeps for itself.
/// The monkey may have shared other models too: their copies are compared only with copies of their own central.
void checkTheUsersAgree()
{
    Map<AString, const ADocument*> firstOfCentral;
    for (const ADocument* copy : openLocalCopies()) {
        const auto [first, isFirst] = firstOfCentral.emplace(findLocalCopy(*copy)->centralGuid, copy);
        if (!isFirst)
            requireSameModel(describeSharedModel(*first->second), describeSharedModel(*copy),
                             "After both synchronised and reloaded, the local copies differ.");
    }
}

/// Each command of the catalogue that did not run, but for the spared ones, on the output; and how often each ran, one
/// a line in a file.
void recordWhatRan(const Monkey& monkey)
{
    std::string described;
    for (const CoreId command : monkey.neverRan())
        described += command.getCoreDescriptor().utf8() + (monkey.wasOffered(command) ? " (was enabled)\n" : "\n");
    std::printf("Commands that never ran: %zu\n%s", monkey.neverRan().size(), described.c_str());
    std::fflush(stdout);
    std::string counts;
    for (const auto& [command, times] : monkey.timesEachRan())
        counts += command.getCoreDescriptor().utf8() + ' ' + std::to_string(times) + '\n';
    fatalAssert(FileUtil::memoryToFile(counts, commandsRunFile));
}

void checkAtTheEnd(const Oracles& oracles)
{
    checkBetweenSteps(oracles);
    oracles.checkSavingAndReopening("reopened.tlx");
    oracles.checkUndoingEverything();
    checkBetweenSteps(oracles);
}

/// The building next door, which the office drew as it drew the house, with the views that the house lacks: a drafting
/// view and a legend, each with a note, a schedule of the doors and a rendering. Its energy analysis works on the
/// analytical model of its masses.
void buildNextDoor(ADocument& document)
{
    const SampleHouse house = buildSampleHouse(document);
    const auto drawIn = [&](const DBView& view) {
        Owner<Element> note = document.getElement(house.note)->clone();
        note->setOwnerDBView(view.getId());
        document.addElement(std::move(note));
    };
    drawIn(document.add<DBViewDrafting>("Details"));
    drawIn(document.add<DBViewDrafting>("Key", ViewType::Legend));
    document.add<TableView>(Arr<ElementId>{house.frontDoor}).setName("Doors");
    document.add<DBViewDrafting>("From the Garden", ViewType::Rendering);
    EnergyDataSettings* energy = document.findFirst<EnergyDataSettings>();
    (energy ? *energy : document.add<EnergyDataSettings>()).setUseAnalyticalModel(true);
}

/// The trial clears its folder between runs: an empty path, which a full disk gives, would name the current folder.
FilePath makeFolder()
{
    const FilePath made = FileUtil::createTemporaryDirectory("talvo-monkey");
    fatalAssert(!made.empty());
    return FileUtil::canonicalPath(made);
}

} // namespace

Trial::Trial(bool twoUsers) : m_folder(makeFolder()), m_twoUsers(twoUsers)
{
    fatalAssert(FileUtil::dirExists(m_folder));
    makeNextDoor();
    if (m_twoUsers)
        makeCentral();
}

FilePath Trial::recordedIn(const std::string& records)
{
    const std::string mark = std::string("# ") + recordedInMark;
    const std::size_t start = records.find(mark);
    if (start == std::string::npos)
        return {};
    const std::size_t folder = start + mark.size();
    return FilePath(records.substr(folder, records.find('\n', folder) - folder));
}

bool Trial::isOfTwoUsers(const std::string& records)
{
    return records.find(std::string("Open \"") + centralFile + "\"") != std::string::npos ||
           records.find(std::string("Open ") + centralFile) != std::string::npos;
}

void Trial::makeNextDoor()
{
    fatalAssert(runProcess([] {
        const Application application;
        TalvoApplication& talvo = TalvoApplication::get();
        fatalAssert(saveModel(talvo.createDocument(DocumentKind::Project, buildNextDoor), neighbourFile).has_value());
        talvo.closeAllDocuments();
    }));
    m_nextDoor = FileUtil::readFile(m_folder / neighbourFile).value();
}

void Trial::makeCentral()
{
    fatalAssert(runProcess([] {
        const Application application;
        fatalAssert(writeWorksharedHouse({centralFile}));
    }));
    m_central = FileUtil::readFile(m_folder / centralFile).value();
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
        FYI::fyiComment(AString(recordedInMark) + m_folder.asAString());
        if (m_twoUsers)
            openCopiesOfTheCentral();
        else
            openHouse();
        for (int step = 0; step < steps; ++step) {
            checkBetweenSteps(oracles);
            FYI::fyiComment(AString::format("step %d", step + 1));
            if (m_twoUsers)
                followTheActiveUser();
            monkey.step();
        }
        checkBetweenSteps(oracles);
        monkey.comeToRest();
        checkBetweenSteps(oracles);
        if (m_twoUsers) {
            bringTheUsersTogether();
            checkBetweenSteps(oracles);
        }
        ManageJournals::instance().stopRecording();

        monkey.tally().print();
        recordWhatRan(monkey);
        fatalAssert(FileUtil::memoryToFile(describeOpenModels(), outcomeFile));
        checkTheUsersAgree();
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
        checkTheUsersAgree();
        checkAtTheEnd(oracles);
    });
}

void Trial::reset() const
{
    const std::string records = FileUtil::readFile(journal()).value_or("");
    const std::string house = FileUtil::readFile(AutoName::installedDirectory() / houseFile).value();
    // The folder is the program's home as well: what a run kept there, such as the words added to a dictionary,
    // would make the next run take another course.
    fatalAssert(FileUtil::remove(m_folder) && FileUtil::createDirectory(m_folder));
    std::filesystem::permissions(m_folder.native(), std::filesystem::perms::owner_all);
    fatalAssert(FileUtil::memoryToFile(records, journal()) && FileUtil::memoryToFile(house, m_folder / houseFile));
    if (!m_nextDoor.empty())
        fatalAssert(FileUtil::memoryToFile(m_nextDoor, m_folder / neighbourFile));
    copyTemplatesInto(m_folder);
    if (!m_central.empty())
        fatalAssert(FileUtil::memoryToFile(m_central, m_folder / centralFile));
}

Arr<std::pair<std::string, int>> Trial::timesEachRan() const
{
    Arr<std::pair<std::string, int>> counts;
    std::istringstream lines(FileUtil::readFile(m_folder / commandsRunFile).value_or(""));
    std::string name;
    for (int times = 0; lines >> name >> times;)
        counts.emplace_back(name, times);
    return counts;
}

void Trial::discard() const
{
    FileUtil::remove(m_folder);
}

bool Trial::runProcess(const std::function<void()>& work) const
{
    reset();
    const pid_t child = startProcess(m_folder, work);
    int status = 0;
    fatalAssert(waitpid(child, &status, 0) == child);
    if (WIFSIGNALED(status))
        std::fprintf(stderr, "Fault: the program ended by a signal: %s\n", strsignal(WTERMSIG(status)));
    return status == 0;
}

} // namespace tlv
