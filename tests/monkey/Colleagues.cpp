#include "Colleagues.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Journal/ManageJournals.h"
#include "Bedrock/Options/Options.h"
#include "Bedrock/Resources/CommandIds.h"
#include "CommandRuns.h"
#include "Dice.h"
#include "Monkey.h"
#include "Oracles.h"
#include "Samples/WorksharedHouse.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Views/ManageViewWindows.h"
#include "StoreDB/Central/PostgresConnection.h"
#include "StoreDB/Worksharing/LocalCopy.h"
#include "StoreDB/Worksharing/UserJournal.h"
#include "StoreDB/Worksharing/WorksharingSession.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Elements/ElementState.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Worksharing/DocumentHistory.h"
#include "TalvoHost/Application/Application.h"
#include "TalvoHost/Application/OpenModel.h"
#include "TestBase/PostgresCluster.h"
#include "Workplace.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <regex>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tlv {
namespace {

constexpr std::array userNames{"ana", "ben"};
constexpr std::size_t userCount = userNames.size();
constexpr const char* serverHost = "127.0.0.1";
constexpr const char* centralStem = "house";
/// Beside each user: what each of their synchronises sent, and what their copy held at the end.
constexpr const char* ledgerFile = "synchronised.ledger";
constexpr const char* finalFile = "final.txt";
/// Beside the users: the seed of each process and how it ended.
constexpr const char* livesFile = "lives.txt";

/// What a user's process tells the driver, a byte each.
constexpr char roundEnds = 'R', synchroniseStarts = 'S', synchroniseEnds = 's';

constexpr int mostStepsInARound = 8;
/// One synchronise in this many is killed, at a moment within the time that synchronises take.
constexpr int killOneSynchroniseIn = 4;
/// And after one round in this many, the process is killed within the time that a round takes.
constexpr int killOneRoundIn = 25;
/// The driver looks at the clock at least this often.
constexpr int pollMilliseconds = 100;
/// Each process writes how often each command ran to a file of its own in the user's folder.
constexpr const char* commandsRunStem = "commands-run";

using Clock = std::chrono::steady_clock;
using Microseconds = std::chrono::microseconds;

/// Where the run takes place: a folder for each user beside the central model, or the model on the server.
struct Place {
    FilePath folder;
    std::string central;
    std::optional<PostgresCluster> cluster;

    FilePath home(std::size_t user) const { return folder / userNames[user]; }
};

void signIn(const Place& place, std::size_t user)
{
    workAsUser(userNames[user]);
    if (place.cluster)
        ServerCredentials::setPassword(serverHost, place.cluster->port, place.cluster->passwords.at(userNames[user]));
}

/// One change that a synchronise sent: the element's fields, or nothing for one that it deleted.
struct SentChange {
    std::int64_t version = 0;
    std::int64_t element = 0;
    std::optional<std::string> fields;
};

constexpr long deletedMark = -1;

/// A record is written at once, so that a process killed while writing it leaves at most a short last record.
void appendToLedger(const Arr<SentChange>& changes)
{
    std::string records;
    for (const SentChange& change : changes) {
        records += std::to_string(change.version) + ' ' + std::to_string(change.element) + ' ' +
                   std::to_string(change.fields ? long(change.fields->size()) : deletedMark) + '\n' +
                   change.fields.value_or("") + '\n';
    }
    const int file = open(ledgerFile, O_WRONLY | O_APPEND | O_CREAT, 0644);
    fatalAssert(file >= 0 && write(file, records.data(), records.size()) == ssize_t(records.size()));
    close(file);
}

Arr<SentChange> readLedger(const FilePath& path)
{
    std::istringstream records(FileUtil::readFile(path).value_or(""));
    Arr<SentChange> changes;
    SentChange change;
    long size = 0;
    while (records >> change.version >> change.element >> size && records.get() == '\n') {
        change.fields.reset();
        if (size != deletedMark) {
            std::string fields(std::size_t(size), '\0');
            if (!records.read(fields.data(), size))
                break;
            change.fields = std::move(fields);
        }
        if (records.get() != '\n')
            break;
        changes.push_back(change);
    }
    return changes;
}

/// The copy of the user in this process, open or not. A model that a copy links may be a file of the same user's
/// copy saved under another name: read-only and shown only through its host, it is none of the user's work.
ADocument* findOwnCopy(std::size_t user)
{
    for (ADocument* document : TalvoApplication::get().documents()) {
        const LocalCopyState* state = document->isLinked() ? nullptr : findLocalCopy(*document);
        if (state && state->user == userNames[user])
            return document;
    }
    return nullptr;
}

ADocument& openOwnCopy(const Place& place, std::size_t user)
{
    if (ADocument* open = findOwnCopy(user))
        return *open;
    // A copy that stopped sharing is a model of its own, which opening the central would only bring to the front.
    const FilePath ownFile = WorksharingSession::localFolder() /
                             AString::format("%s_%s.tlx", FilePath(place.central).stem(), userNames[user]);
    // Closing one document may close the models linked into it as well: each is looked for anew.
    const auto findStale = [&]() -> ADocument* {
        const Arr<ADocument*> documents = TalvoApplication::get().documents();
        const auto stale = std::ranges::find_if(documents, [&](const ADocument* document) {
            return !document->isLinked() && document->getSavePath().asFilePath() == ownFile;
        });
        return stale == documents.end() ? nullptr : *stale;
    };
    for (ADocument* stale = findStale(); stale; stale = findStale()) {
        FYI::fyiComment("The copy that no longer shares is closed.");
        TalvoApplication::get().closeDocument(*stale);
    }
    openModelForUser(FilePath(place.central));
    ADocument* opened = findOwnCopy(user);
    if (!opened)
        reportFault(std::string(userNames[user]) + " could not open their copy of the central model.");
    return *opened;
}

/// What the copy believes its user holds, the central gives them: else they could change what another has taken.
void requireHeld(const ADocument& copy, std::size_t user)
{
    const LocalCopyState& state = *findLocalCopy(copy);
    const WorksharingSession* session = WorksharingSession::of(copy);
    if (!session || !session->isConnected())
        return;
    try {
        const Arr<std::pair<ElementId, AString>> owners = session->store()->elementOwners();
        const Map<ElementId, AString> ownerOf(owners.begin(), owners.end());
        for (const ElementId id : state.borrowed) {
            const AString* owner = findValue(ownerOf, id);
            if (!owner || *owner != userNames[user])
                reportFault(std::string(userNames[user]) + "'s copy believes they hold element " +
                            std::to_string(id.value()) + ", which the central model gives " +
                            (owner ? owner->utf8() : std::string("nobody")) + ".");
        }
    } catch (const ModelServerException&) {
        // A server that does not answer now is the exchange's to report.
    }
}

std::int64_t latestVersionSeen(const ADocument& copy)
{
    return DocumentHistoryAccess(copy).ptr()->getIncrementTable().latestVersion(1).second;
}

/// A process of one user: rounds of random work, each ended by an exchange with the central model. It ends only
/// when it is killed, or by a fault.
class Life {
public:
    Life(const Place& place, std::size_t user, std::uint64_t seed, int pipe)
        : m_oracles(place.folder), m_place(place), m_user(user), m_monkey(seed), m_dice(seed + 1), m_pipe(pipe)
    {
    }

    [[noreturn]] void run(const FilePath& journal)
    {
        signIn(m_place, m_user);
        fatalAssert(succeeded(ManageJournals::instance().startRecording(journal)));
        openOwnCopy(m_place, m_user);
        for (int round = 1;; ++round) {
            FYI::fyiComment(AString::format("round %d", round));
            const int steps = m_dice.between(1, mostStepsInARound);
            for (int step = 0; step < steps; ++step) {
                checkBetweenSteps(m_oracles);
                keepName();
                m_monkey.step();
            }
            checkBetweenSteps(m_oracles);
            m_monkey.comeToRest();
            checkBetweenSteps(m_oracles);
            keepName();
            exchange();
            checkBetweenSteps(m_oracles);
            requireSoundCentral();
            // After each round, as the process may be killed at any moment.
            writeTimesEachRan(m_monkey, AString::format("%s-%d.txt", commandsRunStem, int(getpid())).utf8());
            tell(roundEnds);
        }
    }

private:
    enum class Exchange { Synchronise, Reload, Relinquish, Save, Reopen };

    void requireSoundCentral() const
    {
        const ADocument* copy = findOwnCopy(m_user);
        const WorksharingSession* session = copy ? WorksharingSession::of(*copy) : nullptr;
        if (session && session->isKnownCorrupt())
            reportFault(std::string(userNames[m_user]) + " found the central model damaged.");
    }

    void tell(char what) const { fatalAssert(write(m_pipe, &what, 1) == 1); }

    /// A dialog of the program may have changed the user's name; the journal says when it is set back.
    void keepName() const
    {
        if (getOptions()->getUsernameAsAString() != userNames[m_user])
            workAsUser(userNames[m_user]);
    }

    void exchange()
    {
        static constexpr std::pair<Exchange, int> shares[] = {{Exchange::Synchronise, 8},
                                                              {Exchange::Reload, 3},
                                                              {Exchange::Relinquish, 2},
                                                              {Exchange::Save, 2},
                                                              {Exchange::Reopen, 2}};
        Arr<Exchange> choices;
        for (const auto& [kind, share] : shares)
            choices.insert(choices.end(), share, kind);
        ADocument& copy = openOwnCopy(m_place, m_user);
        requireHeld(copy, m_user);
        const Arr<ElementId> views = copy.getAllDBViews();
        if (views.empty())
            return;
        ManageViewWindows::instance().openViewForUser(*copy.getElement<DBView>(views.front()));
        ManageEditing& editing = ManageEditing::instance();
        switch (m_dice.pick(choices)) {
        case Exchange::Synchronise:
            return synchronise(copy);
        case Exchange::Reload:
            editing.executeCommand(Cmd::ReloadLatest);
            return;
        case Exchange::Relinquish:
            editing.executeCommand(Cmd::RelinquishAllMine);
            return;
        case Exchange::Save:
            editing.executeCommand(CoreId::fromDescriptor("ID_FILE_SAVE"));
            return;
        case Exchange::Reopen:
            editing.executeCommand(Cmd::FileClose);
            openOwnCopy(m_place, m_user);
            return;
        }
    }

    void synchronise(ADocument& copy)
    {
        const LocalCopyState& state = *findLocalCopy(copy);
        const Arr<ElementId> sending(state.unsent.begin(), state.unsent.end());
        const std::int64_t before = latestVersionSeen(copy);
        tell(synchroniseStarts);
        ManageEditing::instance().executeCommand(Cmd::SynchronizeNow);
        tell(synchroniseEnds);
        const std::int64_t version = latestVersionSeen(copy);
        if (sending.empty() || !state.unsent.empty() || version == before)
            return;
        Arr<SentChange> changes;
        for (const ElementId id : sending) {
            const Element* element = copy.getElement(id);
            changes.push_back({.version = version,
                               .element = id.value(),
                               .fields = element ? std::optional(describeFields(*element).utf8()) : std::nullopt});
        }
        appendToLedger(changes);
    }

    /// Each user's copy of the central may be linked into the other's model.
    const Oracles m_oracles;
    const Application m_application;
    const Place& m_place;
    std::size_t m_user;
    Monkey m_monkey;
    Dice m_dice;
    int m_pipe;
};

/// The last process of a user: no kill, and what the copy holds after it has synchronised and reloaded.
void settle(const Place& place, std::size_t user, std::uint64_t seed)
{
    const Oracles oracles(place.folder);
    const Application application;
    // Only for its answers to what opening the copy may show, as the reports of links that are not found.
    const Monkey answering(seed);
    signIn(place, user);
    ADocument& copy = openOwnCopy(place, user);
    checkBetweenSteps(oracles);
    WorksharingSession* session = WorksharingSession::of(copy);
    if (!session || !session->synchronize({}) || !session->reloadLatest())
        reportFault(std::string("At the end, the copy of ") + userNames[user] + " could not synchronise and reload.");
    checkBetweenSteps(oracles);
    fatalAssert(FileUtil::memoryToFile(describeSharedModel(copy), finalFile));
}

/// Whether an element, as it was sent, named one that a later version deleted: then it may have gone with that one.
bool diedWithALaterDeletion(const std::string& fields, const ADocument& model,
                            const Map<std::int64_t, std::int64_t>& lastChanged, std::int64_t version)
{
    static const std::regex reference("#([0-9]+)");
    for (auto match = std::sregex_iterator(fields.begin(), fields.end(), reference); match != std::sregex_iterator();
         ++match) {
        const std::int64_t named = std::stoll((*match)[1].str());
        const std::int64_t* changedLast = findValue(lastChanged, named);
        if (!model.getElement(ElementId(named)) && changedLast && *changedLast > version)
            return true;
    }
    return false;
}

/// What the central model holds at the end: sound, at a whole version, what the copies hold, and what was sent.
void checkTheCentral(const Place& place)
{
    const Oracles oracles;
    const Application application;
    signIn(place, 0);
    const std::shared_ptr<CentralStore> store = openCentralStore({place.central});
    if (!store->isSound())
        reportFault("At the end, the central model is not sound.");
    const CentralVersion latest = store->latest();
    if (store->versions().size() != std::size_t(latest.count))
        reportFault("At the end, the central model is not at a whole version.");
    std::printf("The central model is sound, at version %lld.\n", static_cast<long long>(latest.count));
    const ADocument& model = WorksharingSession::readLatestVersion({place.central}, [](ADocument&) {});
    const std::string shared = describeSharedModel(model);
    for (std::size_t user = 0; user < userCount; ++user) {
        requireSameModel(shared, FileUtil::readFile(place.home(user) / finalFile).value_or(""),
                         std::string("At the end, the copy of ") + userNames[user] +
                             " differs from the central model.");
    }

    Map<std::int64_t, std::int64_t> lastChanged;
    for (const SqlRow& row : store->connection().query("SELECT element, version FROM {T:element_history}"))
        lastChanged[sqlInt(row[0])] = sqlInt(row[1]);
    for (std::size_t user = 0; user < userCount; ++user) {
        for (const SentChange& change : readLedger(place.home(user) / ledgerFile)) {
            const std::int64_t* changedLast = findValue(lastChanged, change.element);
            if (changedLast && *changedLast > change.version)
                continue;
            const Element* element = model.getElement(ElementId(change.element));
            const std::optional<std::string> fields =
                element ? std::optional(describeFields(*element).utf8()) : std::nullopt;
            if (!fields && change.fields && diedWithALaterDeletion(*change.fields, model, lastChanged, change.version))
                continue;
            if (fields != change.fields)
                reportFault(std::string("Version ") + std::to_string(change.version) + " of " + userNames[user] +
                            " sent element " + std::to_string(change.element) +
                            ", and no later version changed it, but the central model has it otherwise.\n  sent:   " +
                            change.fields.value_or("(deleted)") + "\n  latest: " + fields.value_or("(deleted)"));
        }
    }
}

bool endedWell(pid_t process)
{
    int status = 0;
    fatalAssert(waitpid(process, &status, 0) == process);
    return status == 0;
}

/// The process of a user while it lives, with what the driver knows of it.
struct Worker {
    pid_t process = 0;
    int pipe = -1;
    int life = 0;
    std::uint64_t seed = 0;
    int rounds = 0;
    bool synchronising = false;
    bool killed = false;
    bool killedSynchronising = false;
    Clock::time_point roundBegan;
    Clock::time_point synchroniseBegan;
    std::optional<Clock::time_point> killAt;
};

/// Starts the users' processes, reads what they tell, kills them at random moments and starts them again, until the
/// rounds are done; then settles the copies and checks the central model.
class Driver {
public:
    Driver(const ColleaguesRun& run, Place place) : m_run(run), m_place(std::move(place)), m_dice(run.seed) {}

    bool work()
    {
        for (std::size_t user = 0; user < userCount; ++user) {
            // A home of one user alone, as the toolkit expects of its runtime directory.
            fatalAssert(mkdir(m_place.home(user).c_str(), S_IRWXU) == 0);
            startLife(user);
        }
        while (std::ranges::any_of(m_workers, [](const Worker& worker) { return worker.process != 0; })) {
            if (!listen())
                return false;
            killWhoseTimeHasCome();
        }
        return settleAndCheck();
    }

    void printSummary() const
    {
        std::printf("Seed %llu, %s: %d rounds in %d processes, %d killed (%d while synchronising).\n",
                    static_cast<unsigned long long>(m_run.seed), m_run.onServer ? "server central" : "file central",
                    m_rounds, m_lives[0] + m_lives[1], m_kills, m_killsSynchronising);
    }

private:
    void note(const std::string& line) const
    {
        std::FILE* lives = std::fopen((m_place.folder / livesFile).c_str(), "a");
        fatalAssert(lives != nullptr);
        std::fprintf(lives, "%s\n", line.c_str());
        std::fclose(lives);
    }

    void startLife(std::size_t user)
    {
        int ends[2];
        fatalAssert(pipe(ends) == 0);
        Worker& worker = m_workers[user];
        worker = {.life = ++m_lives[user], .seed = std::uint64_t(m_dice.below(1u << 30)), .roundBegan = Clock::now()};
        const FilePath journal = m_place.home(user) / AString::format("life-%d.journal", worker.life);
        worker.process = startProcess(m_place.home(user), [&] {
            close(ends[0]);
            Life(m_place, user, worker.seed, ends[1]).run(journal);
        });
        close(ends[1]);
        worker.pipe = ends[0];
        note(std::string(userNames[user]) + " life " + std::to_string(worker.life) + ": seed " +
             std::to_string(worker.seed) + ", journal " + journal.native());
    }

    /// False on a fault.
    bool listen()
    {
        Arr<pollfd> watched;
        for (const Worker& worker : m_workers)
            watched.push_back({.fd = worker.process ? worker.pipe : -1, .events = POLLIN, .revents = 0});
        poll(watched.data(), watched.size(), pollMilliseconds);
        for (std::size_t user = 0; user < userCount; ++user) {
            if (!(watched[user].revents & (POLLIN | POLLHUP)))
                continue;
            char said[64];
            const ssize_t count = read(m_workers[user].pipe, said, sizeof said);
            for (ssize_t at = 0; at < count; ++at)
                hear(user, said[at]);
            if (count <= 0 && !lifeEnded(user))
                return false;
        }
        return true;
    }

    Microseconds randomWithin(Microseconds typical)
    {
        return Microseconds(m_dice.below(std::size_t(typical.count()) + 1));
    }

    void hear(std::size_t user, char what)
    {
        Worker& worker = m_workers[user];
        const Clock::time_point now = Clock::now();
        const auto since = [&](Clock::time_point began) {
            return std::chrono::duration_cast<Microseconds>(now - began);
        };
        if (what == synchroniseStarts) {
            worker.synchronising = true;
            worker.synchroniseBegan = now;
            if (!worker.killAt && m_dice.oneIn(killOneSynchroniseIn))
                worker.killAt = now + randomWithin(m_typicalSynchronise);
        } else if (what == synchroniseEnds) {
            worker.synchronising = false;
            m_typicalSynchronise = (m_typicalSynchronise * 7 + since(worker.synchroniseBegan)) / 8;
        } else if (what == roundEnds) {
            ++worker.rounds;
            ++m_rounds;
            m_typicalRound = (m_typicalRound * 7 + since(worker.roundBegan)) / 8;
            worker.roundBegan = now;
            if (!worker.killAt && (m_rounds >= m_run.rounds || m_dice.oneIn(killOneRoundIn)))
                worker.killAt = now + randomWithin(m_typicalRound);
        }
    }

    void killWhoseTimeHasCome()
    {
        const Clock::time_point now = Clock::now();
        for (Worker& worker : m_workers) {
            if (worker.process && !worker.killed && worker.killAt && *worker.killAt <= now) {
                kill(worker.process, SIGKILL);
                worker.killed = true;
                worker.killedSynchronising = worker.synchronising;
                ++m_kills;
                m_killsSynchronising += worker.synchronising;
            }
        }
    }

    /// False when the process ended by a fault: then the other is stopped too.
    bool lifeEnded(std::size_t user)
    {
        Worker& worker = m_workers[user];
        int status = 0;
        fatalAssert(waitpid(worker.process, &status, 0) == worker.process);
        close(worker.pipe);
        worker.process = 0;
        const bool wasKilled = worker.killed && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        note(std::string(userNames[user]) + " life " + std::to_string(worker.life) + ": " +
             std::to_string(worker.rounds) + " rounds, " +
             (wasKilled ? worker.killedSynchronising ? "killed while synchronising" : "killed" : "FAULT"));
        if (!wasKilled) {
            std::fprintf(stderr, "Fault in the process of %s (seed %llu, journal %s/life-%d.journal)%s%s\n",
                         userNames[user], static_cast<unsigned long long>(worker.seed), m_place.home(user).c_str(),
                         worker.life, WIFSIGNALED(status) ? ": " : ".",
                         WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "");
            for (Worker& other : m_workers) {
                if (other.process) {
                    kill(other.process, SIGKILL);
                    waitpid(other.process, nullptr, 0);
                    other.process = 0;
                }
            }
            return false;
        }
        if (m_rounds < m_run.rounds)
            startLife(user);
        return true;
    }

    bool settleAndCheck()
    {
        for (const std::size_t user : {std::size_t(0), std::size_t(1), std::size_t(0)}) {
            if (!endedWell(startProcess(m_place.home(user), [&] { settle(m_place, user, m_run.seed); })))
                return false;
        }
        return endedWell(startProcess(m_place.folder, [&] { checkTheCentral(m_place); }));
    }

    const ColleaguesRun m_run;
    const Place m_place;
    Dice m_dice;
    std::array<Worker, userCount> m_workers{};
    std::array<int, userCount> m_lives{};
    int m_rounds = 0;
    int m_kills = 0;
    int m_killsSynchronising = 0;
    Microseconds m_typicalSynchronise{200'000};
    Microseconds m_typicalRound{1'000'000};
};

std::string uniqueTag()
{
    return GUIDvalue::generate().asAString().utf8().substr(1, 8);
}

} // namespace

int runColleagues(const ColleaguesRun& run)
{
    Place place{.folder = FileUtil::canonicalPath(FileUtil::createTemporaryDirectory("talvo-colleagues"))};
    if (run.onServer) {
        place.cluster = PostgresCluster::find();
        if (!place.cluster) {
            std::fputs("No PostgreSQL cluster: TALVO_TEST_POSTGRES names the folder of one.\n", stderr);
            return EXIT_FAILURE;
        }
        place.central = place.cluster->address("projects", centralStem + ("_" + uniqueTag()));
    } else {
        place.central = (place.folder / AString::format("%s.%s", centralStem, CentralAddress::fileExtension)).native();
    }
    const FilePath setup = place.folder / "setup";
    fatalAssert(mkdir(setup.c_str(), S_IRWXU) == 0);
    if (!endedWell(startProcess(setup, [&] {
            const Application application;
            signIn(place, 0);
            fatalAssert(writeWorksharedHouse({place.central}));
        })))
        return EXIT_FAILURE;

    spareTheServerWriteTests();
    Driver driver(run, place);
    const bool passed = driver.work();
    driver.printSummary();
    CommandRuns runs;
    for (std::size_t user = 0; user < userCount; ++user) {
        for (const FilePath& file : FileUtil::listFiles(place.home(user), AString(commandsRunStem) + "-*.txt"))
            runs.add(file);
    }
    runs.print("processes");
    if (!passed) {
        std::fprintf(stderr, "Seed %llu failed. The run is kept in %s; %s there names each process.\n",
                     static_cast<unsigned long long>(run.seed), place.folder.c_str(), livesFile);
        return EXIT_FAILURE;
    }
    FileUtil::remove(place.folder);
    return EXIT_SUCCESS;
}

} // namespace tlv
