#include "Trial.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Journal/JournalPlayer.h"
#include "Bedrock/Journal/ManageJournals.h"
#include "Bedrock/Options/Options.h"
#include "Bedrock/Resources/CommandIds.h"
#include "CommandRuns.h"
#include "Monkey.h"
#include "Oracles.h"
#include "Samples/SampleHouse.h"
#include "Samples/WorksharedHouse.h"
#include "ShellMFC/Application/ManageCommandLine.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Views/ManageViewWindows.h"
#include "StoreDB/Central/CentralStore.h"
#include "StoreDB/Central/PostgresConnection.h"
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
#include "TalvoHost/AddIns/AddInLoader.h"
#include "TalvoHost/Application/Application.h"
#include "TalvoHost/Application/OpenModel.h"
#include "TalvoHost/Replay/Replay.h"
#include "Workplace.h"

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace tlv {
namespace {

constexpr const char* houseFile = "house.tlx";
constexpr const char* centralFile = "house.tlxc";
constexpr const char* neighbourFile = "next-door.tlx";
constexpr const char* neighbourCentralFile = "next-door.tlxc";
constexpr const char* users[] = {"ana", "ben"};
constexpr const char* journalFile = "monkey.journal";
/// What the replay played, with its own comments: where it went another way than the run, it parts from the journal.
constexpr const char* replayedFile = "replayed.journal";
constexpr const char* outcomeFile = "outcome.txt";
constexpr const char* commandsRunFile = "commands-run.txt";
constexpr const char* recordedInMark = "Recorded in ";
/// The user who has the server's central model alone.
constexpr const char* serverUser = "ana";
constexpr const char* serverHost = "127.0.0.1";
constexpr const char* serverFolder = "projects";
constexpr const char* keptSuffix = "_kept";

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

/// The user signs in to the server, and opens its central model as another file. The password is never journaled: a
/// replay signs in likewise.
void signInToTheServer(const PostgresCluster& server)
{
    ServerCredentials::setPassword(serverHost, server.port, server.passwords.at(serverUser));
}

void openTheServerCentral(const std::string& central)
{
    workAsUser(serverUser);
    ManageJournals::instance().record(JournalEntry("Open").add(AString(central)).add("prompts", true));
    const ManageJournals::Mute recordedAlready;
    openModelForUser(FilePath(central));
}

/// Each copy sends what it changed, in turn, and then takes in what the others sent after it. A synchronise that needs
/// what another copy holds sends nothing, and tells its user to wait until that copy gives it back: once all have
/// synchronised, the copies that still have something to send synchronise again.
void bringTheUsersTogether()
{
    const Arr<ADocument*> copies = openLocalCopies();
    const auto inEach = [&](CoreId command, const std::function<bool(const LocalCopyState&)>& wanted) {
        for (ADocument* copy : copies) {
            if (const LocalCopyState* state = findLocalCopy(*copy); !state || !wanted(*state))
                continue;
            ManageViewWindows::instance().openViewForUser(*copy->getElement<DBView>(copy->getAllDBViews().front()));
            followTheActiveUser();
            ManageEditing::instance().executeCommand(command);
        }
    };
    const auto each = [](const LocalCopyState&) { return true; };
    inEach(Cmd::SynchronizeNow, each);
    inEach(Cmd::SynchronizeNow, [](const LocalCopyState& state) { return !state.unsent.empty(); });
    inEach(Cmd::ReloadLatest, each);
}

/// After all have sent and taken in, the copies of one central hold the same model, but for what each keeps for itself.
/// The monkey may have shared other models too: their copies are compared only with copies of their own central. One
/// user's run brings nobody together, so two copies that it opened of one central may rightly differ at its end.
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
    writeTimesEachRan(monkey, commandsRunFile);
}

/// The office has installed the add-in of the tests, which serves some of the program's dialogs, and its user trusted
/// it when it first loaded. The journal records that decision, by which a replay loads it too.
void trustTheAddIns()
{
    const Expected<AddInManifest, AString> manifest = AddInManifest::read(FilePath(TALVO_TEST_ADDINS_DIR) / "Services");
    fatalAssert(manifest && manifest->libraryPath());
    AddInLoader::trustAlways(manifest->id, *manifest->libraryPath());
}

AddInLoader::Settings addInSettings()
{
    return {.folders = {FilePath(TALVO_TEST_ADDINS_DIR)},
            .mayAsk = false,
            .report = [](const AString& addIn, const AString& reason) {
                reportFault(AString::format("The add-in %s was not loaded. %s", addIn, reason).utf8());
            }};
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

/// Where a replay goes another way than its run without a record to show it, this finds the step. With
/// TALVO_MONKEY_TRACE naming a folder, a run notes a fingerprint of the open models before each step, and its replay
/// compares its own there; at the first that differs it says which step that is and writes its models into the
/// folder. With TALVO_MONKEY_TRACE_STEP too, the run writes its models before that step into the folder. A trial that
/// traces keeps its scratch folder.
class ModelTrace {
public:
    static std::optional<FilePath> folder()
    {
        const char* named = std::getenv("TALVO_MONKEY_TRACE");
        return named && *named ? std::optional(FilePath(named)) : std::nullopt;
    }

    static void beforeStep(int step)
    {
        const std::optional<FilePath> into = folder();
        if (!into)
            return;
        const std::string models = describeOpenModels();
        if (const char* wanted = std::getenv("TALVO_MONKEY_TRACE_STEP"); wanted && std::atoi(wanted) == step)
            fatalAssert(FileUtil::memoryToFile(models, *into / "run-models.txt"));
        FYI::fyiComment(AString(fingerprintMark) + fingerprint(models));
    }

    /// Reads the fingerprints of a recorded journal, with the step that each comes before.
    explicit ModelTrace(const std::string& records)
    {
        if (!folder())
            return;
        std::istringstream lines(records);
        std::string line;
        const std::string mark = std::string("# ") + fingerprintMark;
        for (int number = 1; std::getline(lines, line); ++number) {
            if (line.starts_with(mark))
                m_marks.push_back({number, line.substr(mark.size()), 0});
            else if (line.starts_with("# step ") && !m_marks.empty() && m_marks.back().step == 0)
                m_marks.back().step = std::atoi(line.c_str() + std::strlen("# step "));
        }
    }

    /// Before the replay plays its next record.
    void beforeRecord()
    {
        if (m_next < m_marks.size())
            m_models = describeOpenModels();
    }

    /// After it has played the records up to `line`: the marks passed meanwhile stood where the replay was before.
    void afterRecord(int line)
    {
        for (; m_next < m_marks.size() && m_marks[m_next].line < line; ++m_next) {
            if (m_marks[m_next].fingerprint == fingerprint(m_models))
                continue;
            fatalAssert(FileUtil::memoryToFile(m_models, *folder() / "replayed-models.txt"));
            std::fprintf(stderr, "The models of the replay first differ from the run's before step %d (line %d).\n",
                         m_marks[m_next].step, m_marks[m_next].line);
            m_next = m_marks.size();
        }
    }

private:
    static constexpr const char* fingerprintMark = "models ";

    static std::string fingerprint(const std::string& models)
    {
        return std::to_string(std::hash<std::string>()(models));
    }

    struct Mark {
        int line;
        std::string fingerprint;
        int step;
    };
    Arr<Mark> m_marks;
    std::size_t m_next = 0;
    std::string m_models;
};

} // namespace

Trial::Trial(bool twoUsers, std::optional<PostgresCluster> server)
    : m_folder(makeFolder()), m_twoUsers(twoUsers), m_server(std::move(server))
{
    fatalAssert(FileUtil::dirExists(m_folder));
    makeNextDoor();
    if (m_twoUsers)
        makeCentral();
    if (m_server) {
        m_serverModel = "monkey_" + GUIDvalue::generate().asAString().utf8().substr(0, 8);
        makeServerCentral();
        m_serverCentral = m_server->address(serverFolder, m_serverModel);
    }
}

std::string Trial::serverCentralIn(const std::string& records)
{
    const std::size_t start = records.find(CentralAddress::serverScheme);
    if (start == std::string::npos)
        return {};
    return records.substr(start, records.find_first_of("\" \n", start) - start);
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
        fatalAssert(WorksharingSession::makeWorkshared(talvo.createDocument(DocumentKind::Project, buildNextDoor),
                                                       {neighbourCentralFile}));
        talvo.closeAllDocuments();
    }));
    m_nextDoor = FileUtil::readFile(m_folder / neighbourFile).value();
    m_nextDoorCentral = FileUtil::readFile(m_folder / neighbourCentralFile).value();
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
        trustTheAddIns();
        AddInLoader addIns(addInSettings());
        addIns.loadAll();
        FYI::fyiComment(AString(recordedInMark) + m_folder.asAString());
        if (m_server)
            signInToTheServer(*m_server);
        if (m_twoUsers) {
            openCopiesOfTheCentral();
        } else {
            openHouse();
            if (m_server)
                openTheServerCentral(m_serverCentral);
        }
        for (int step = 0; step < steps; ++step) {
            checkBetweenSteps(oracles);
            ModelTrace::beforeStep(step + 1);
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
        if (m_twoUsers)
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
        if (m_server)
            signInToTheServer(*m_server);
        ManageJournals::instance().startPlayback(journal());
        fatalAssert(succeeded(ManageJournals::instance().startRecording(replayed())));
        AddInLoader addIns(addInSettings());
        addIns.loadAll();
        ModelTrace trace(FileUtil::readFile(journal()).value_or(""));
        bool more = true;
        do {
            checkBetweenSteps(oracles);
            trace.beforeRecord();
            more = FYI::filePlaying()->playNext();
            trace.afterRecord(FYI::filePlaying()->lineNumber());
        } while (more);
        ManageJournals::instance().stopPlayback();
        ManageJournals::instance().stopRecording();

        if (outcome)
            requireSameModel(*outcome, describeOpenModels(), "Replaying the journal gives another model.");
        if (m_twoUsers)
            checkTheUsersAgree();
        checkAtTheEnd(oracles);
    });
}

void Trial::reset() const
{
    const std::string records = FileUtil::readFile(journal()).value_or("");
    const std::optional<std::string> replayedRecords = FileUtil::readFile(replayed());
    const std::string house = FileUtil::readFile(AutoName::installedDirectory() / houseFile).value();
    // The folder is the program's home as well: what a run kept there, such as the words added to a dictionary,
    // would make the next run take another course.
    fatalAssert(FileUtil::remove(m_folder) && FileUtil::createDirectory(m_folder));
    std::filesystem::permissions(m_folder.native(), std::filesystem::perms::owner_all);
    fatalAssert(FileUtil::memoryToFile(records, journal()) && FileUtil::memoryToFile(house, m_folder / houseFile));
    if (replayedRecords)
        fatalAssert(FileUtil::memoryToFile(*replayedRecords, replayed()));
    if (!m_nextDoor.empty())
        fatalAssert(FileUtil::memoryToFile(m_nextDoor, m_folder / neighbourFile) &&
                    FileUtil::memoryToFile(m_nextDoorCentral, m_folder / neighbourCentralFile));
    copyTemplatesInto(m_folder);
    if (!m_central.empty())
        fatalAssert(FileUtil::memoryToFile(m_central, m_folder / centralFile));
}

FilePath Trial::replayed() const
{
    return m_folder / replayedFile;
}

FilePath Trial::commandsRun() const
{
    return m_folder / commandsRunFile;
}

void Trial::discard() const
{
    if (ModelTrace::folder())
        return;
    FileUtil::remove(m_folder);
}

void Trial::makeServerCentral() const
{
    // It is kept under a name of its own, and copied to the central that a run opens before each run.
    fatalAssert(runProcess([this] {
        const Application application;
        workAsUser(serverUser);
        signInToTheServer(*m_server);
        fatalAssert(writeWorksharedHouse({m_server->address(serverFolder, m_serverModel + keptSuffix)}));
    }));
}

void Trial::copyServerCentral() const
{
    // A central made anew would have another identity, which the replay would meet in the server's cache.
    const pid_t child = startProcess(m_folder, [this] {
        signInToTheServer(*m_server);
        PostgresConnection server(*ServerAddress::parse(m_serverCentral), serverUser);
        const auto table = [&](const std::string& model, const char* name) {
            return AString::format("\"%s\".\"%s_%s\"", serverFolder, model, name).utf8();
        };
        // That the copy has no table yet is no news.
        server.exec("SET client_min_messages = WARNING");
        server.beginWrite();
        for (const char* name : CentralStore::tables) {
            const std::string copy = table(m_serverModel, name), kept = table(m_serverModel + keptSuffix, name);
            server.exec("DROP TABLE IF EXISTS " + copy);
            server.exec("CREATE TABLE " + copy + " (LIKE " + kept + " INCLUDING ALL)");
            server.exec("INSERT INTO " + copy + " SELECT * FROM " + kept);
        }
        server.commit();
    });
    int status = 0;
    fatalAssert(waitpid(child, &status, 0) == child && status == 0);
}

bool Trial::runProcess(const std::function<void()>& work) const
{
    reset();
    if (!m_serverCentral.empty())
        copyServerCentral();
    const pid_t child = startProcess(m_folder, work);
    int status = 0;
    fatalAssert(waitpid(child, &status, 0) == child);
    if (WIFSIGNALED(status))
        std::fprintf(stderr, "Fault: the program ended by a signal: %s\n", strsignal(WTERMSIG(status)));
    return status == 0;
}

} // namespace tlv
