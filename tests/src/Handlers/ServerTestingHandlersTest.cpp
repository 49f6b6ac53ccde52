/*
 * Drives the server test commands as a user would and judges them by the warnings, dialogs and
 * journal comments they leave behind. The first fixture gives the document a channel scripted in
 * memory, so that a failure or a damaged stream can be staged exactly. The second works on a real
 * PostgreSQL cluster, where versions, permissions and lost connections are genuine, and also
 * covers the repair of a corrupt central. A dialog script must be set up before the command that
 * shows the dialogs, and the warnings are taken after a command so that the next comparison starts
 * empty.
 */
#include "Bedrock/Api/Exceptions.h"
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Hooks/BedrockHooks.h"
#include "Bedrock/Hooks/ButtonId.h"
#include "Bedrock/Options/Options.h"
#include "Samples/WorksharedHouse.h"
#include "StoreDB/Central/CentralExceptions.h"
#include "StoreDB/Central/PostgresConnection.h"
#include "StoreDB/Worksharing/LocalCopy.h"
#include "StoreDB/Worksharing/WorksharingSession.h"
#include "TalvoDB/Building/Wall.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Hooks/ModelHooks.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoDB/Worksharing/DocumentHistory.h"
#include "TestApp/AppTest.h"
#include "TestApp/DialogScript.h"
#include "TestBase/PostgresAdministrator.h"
#include "TestBase/ScratchFolder.h"
#include "TestBase/TestJournal.h"
#include "TestBase/WarningLog.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <sstream>
#include <stdexcept>

namespace tlv {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// The tests of availability walk through this whole list, so a command missing here would go
// unchecked there.
constexpr CoreId serverTests[] = {Cmd::ServerTestReadAllData,
                                  Cmd::ServerTestReadPartialData,
                                  Cmd::ServerTestReadWrongVersion,
                                  Cmd::ServerTestReadWrongEpisode,
                                  Cmd::ServerTestReadWithoutStart,
                                  Cmd::ServerTestWrite,
                                  Cmd::ServerTestWriteObsoleteVersion,
                                  Cmd::ServerTestWriteIncompatibleVersion,
                                  Cmd::ServerTestWriteObsoleteVersionAgain};

// Both result texts are compared in full with the last dialog, so they must match what the command
// shows to the letter, grammar included.
const std::string succeeded = "Talvo Server Write Test succeed.";
const std::string failed = "Talvo Server Write Test failed.";
// Only the start of the warning is fixed, because what follows is the message of whatever
// exception was caught.
const std::string writePrefix = "Exception in regular work flow write all data. Test fails! Exception is ";

/// A channel that hands out what a test gives it, or throws what it is told to, and counts what was asked of it.
class ScriptedProvider : public ModelAccessProvider {
public:
    // The overrides below answer from the maps of this class, so the null handed to the base is
    // not needed by them.
    ScriptedProvider() : ModelAccessProvider(nullptr, AString("ana")) {}

    // Version, episode and key list are ignored: a wrong version is accepted here unless a failure
    // is set. The call is counted before the failure runs, and the read counts as open only after
    // it returns, so a throwing failure never opens one.
    bool beginReadData(const FileVersionNumbers*, const EpisodeGUID*, const Arr<DataKey>&, bool*, void*) override
    {
        ++calls;
        if (failure)
            failure();
        reading = true;
        return true;
    }

    // Answers null outside an open read and for a type without an entry. A type whose list is
    // empty still gets a sequence, only one without streams, and the tests tell these cases apart.
    Owner<DataSequence> getDataSequence(const DataKey& key) override
    {
        ++calls;
        const Arr<CentralStream>* streams = findValue(sequences, key.getType());
        if (!reading || !streams)
            return nullptr;
        // Only the label changes, not the content: with handedOutAs[8] = 9, a request for type 8
        // gets the streams of type 8 under key 9.
        const std::uint32_t* handedAs = findValue(handedOutAs, key.getType());
        return std::make_unique<DataSequence>(handedAs ? DataKey(*handedAs) : key, *streams);
    }

    // Not counted in calls, and closes the read whatever the flag says.
    void endReadData(bool) override { reading = false; }

    /// Every key of the list "all data" with one stream of some bytes.
    void handOutEveryKey()
    {
        // Types count from 1, and the last one is included. The stream of type 12, the elements,
        // is named "0" because that key may hold several; a test adds a second one named "1".
        for (std::uint32_t type = 1; type <= dataKeyTypeCount; ++type)
            sequences[type] = {CentralStream{.key = int(type), .name = type == 12 ? "0" : "", .data = "bytes"}};
    }

    // Run at the start of a read; while it is empty, the channel works.
    std::function<void()> failure;
    Map<std::uint32_t, Arr<CentralStream>> sequences;
    // From the type asked for to the type the sequence is labelled with; a type without an entry
    // keeps its own.
    Map<std::uint32_t, std::uint32_t> handedOutAs;
    // True from a successful begin until the end, so a test that finds it true after a command has
    // caught a read left open.
    bool reading = false;
    // Begins and requests for sequences together; zero proves that a command stopped before it
    // reached the channel.
    int calls = 0;
};

/// A local copy of a central model on a server that is never reached: the tests talk to a scripted channel.
class ServerTestingHandlersTest : public AppTest {
protected:
    // The members below are initialized before this body runs, so the provider already exists when
    // it is attached to the copy.
    ServerTestingHandlersTest()
    {
        ADocument& copy = openDocument();
        // The scheme of this path is what makes the central server based; a plain file path turns
        // the commands off.
        makeLocalCopy(copy).centralPath = "tserver://127.0.0.1:1/projects/house";
        ObservableWriteAccess(copy)->setCentralModelAccessProvider(provider);
        DocumentHistory& history = *DocumentHistoryAccess(copy).ptr();
        // Gives the history versions {1, 1} to {1, 3}, each with an episode of its own. The
        // commands check this history before they use the channel, so without it they would stop
        // early.
        for (std::uint32_t count = 1; count <= 3; ++count)
            history.getIncrementTable().add({{1, count}, history.addEpisode(GUIDvalue::generate(), "ana"), {}});
    }

    // Shared with the document, so that a test can still script and inspect the channel after
    // handing it over.
    std::shared_ptr<ScriptedProvider> provider = std::make_shared<ScriptedProvider>();
    WarningLog warnings;
};

// Takes one document through three states: copy of a server based central, copy of a central in a
// file, and no local copy at all.
TEST_F(ServerTestingHandlersTest, OnlyALocalCopyOfAServerBasedCentralMayRunThem)
{
    for (const CoreId test : serverTests)
        EXPECT_TRUE(isEnabled(test)) << test.value();
    makeLocalCopy(document()).centralPath = "/models/house.tlxc";
    for (const CoreId test : serverTests)
        EXPECT_FALSE(isEnabled(test)) << test.value();
    forgetLocalCopy(document());
    for (const CoreId test : serverTests)
        EXPECT_FALSE(isEnabled(test)) << test.value();
}

// The same failure is met by three commands that treat it differently: the full read warns once,
// the read with a wrong version warns twice, and the write also shows a result dialog.
TEST_F(ServerTestingHandlersTest, FailuresOfTheChannelAreWarnedAndLeaveNoReadOpen)
{
    struct Case {
        const char* name;
        std::function<void()> failure;
        // The end of the warning, which both reads put after an opening of their own.
        std::string warningA;
    };
    const Case cases[] = {
        {"invalid operation", [] { throw InvalidOperationException(FunctionId(), "the channel is closed"); },
         "Exception is the channel is closed."},
        {"internal", [] { throw InternalException(FunctionId(), "a broken invariant"); },
         "Exception is a broken invariant."},
        {"system",
         [] {
             // The warning for this kind of exception carries the error number and not the text
             // "no space", so errno has to be set before the throw. ENOSPC is 28, which gives "And
             // lastError is 28."
             errno = ENOSPC;
             throw std::runtime_error("no space");
         },
         "And lastError is 28."},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        provider->failure = test.failure;

        command(Cmd::ServerTestReadAllData);
        EXPECT_THAT(warnings.take(),
                    ElementsAre("Exception in regular work flow read all data. Test fails! " + test.warningA));
        EXPECT_FALSE(provider->reading);

        // This command expects to be refused for its version. Any other exception is reported as
        // unexpected, and the command then goes on to the line that should not be reached, hence
        // the second warning.
        command(Cmd::ServerTestReadWrongVersion);
        EXPECT_THAT(
            warnings.take(),
            ElementsAre("Unexpected exception while with wrong VersionNumber. Test fails! " + test.warningA,
                        "Unexpected result while with wrong VersionNumber. This line should never be reached. Test "
                        "fails!"));

        // One OK is for the prompt before the write and one for the result after it. The script is
        // made anew for each case, so no answers carry over.
        DialogScript dialogs;
        dialogs.press(ButtonId::Ok).press(ButtonId::Ok);
        command(Cmd::ServerTestWrite);
        ASSERT_EQ(warnings.take().size(), 1U);
        EXPECT_EQ(dialogs.last().text, failed);
    }
}

// Each case starts from a complete set of data and spoils one thing, so the single expected
// warning can be traced to that damage.
TEST_F(ServerTestingHandlersTest, AReadIsJudgedByTheFirstKeyThatWasNotDownloaded)
{
    struct Case {
        const char* name;
        // Gets the provider as an argument, which lets the lambdas in the table do without
        // captures.
        std::function<void(ScriptedProvider&)> damage;
        CoreId test;
        std::string warning;
    };
    // Types and names pair up as 1 DocumentSettings, 8 Summary, 10 Header and 12 Elements. For
    // type 12, a stream without data is "not downloaded", while a sequence without streams is
    // "some problem in reading".
    const Case cases[] = {
        {"two streams of one key", [](ScriptedProvider& p) { p.sequences[10].push_back(p.sequences[10].front()); },
         Cmd::ServerTestReadAllData, "The number of non-element stream of DataKey Header is more than 1. Test fails!"},
        {"another key handed out", [](ScriptedProvider& p) { p.handedOutAs[8] = 9; }, Cmd::ServerTestReadAllData,
         "Some problem in reading data for DataKey: Summary. Test fails!"},
        {"an empty element stream", [](ScriptedProvider& p) { p.sequences[12].push_back({.key = 12, .name = "1"}); },
         Cmd::ServerTestReadAllData, "One element stream of DataKey Elements is not downloaded. Test fails!"},
        {"no element stream", [](ScriptedProvider& p) { p.sequences[12].clear(); }, Cmd::ServerTestReadAllData,
         "Some problem in reading data for DataKey: Elements. Test fails!"},
        {"an empty singleton", [](ScriptedProvider& p) { p.sequences[1].front().data.clear(); },
         Cmd::ServerTestReadAllData, "Non element stream of DataKey DocumentSettings is not downloaded. Test fails!"},
        // Of the keys that were not asked for, the first in the order 4, 2, 6, 11, 5, 12, 9 is named.
        {"keys not asked for", [](ScriptedProvider&) {}, Cmd::ServerTestReadPartialData,
         "Some data for DataKey Links is not read from server, but found. Test fails!"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Both maps are reset before the damage is done. If the relabelling of 8 as 9 stayed, the
        // later cases would fail on Summary instead of their own key.
        provider->sequences.clear();
        provider->handedOutAs.clear();
        provider->handOutEveryKey();
        test.damage(*provider);
        command(test.test);
        // Matches the whole list, so a second warning for a later key would fail the case too.
        EXPECT_THAT(warnings.take(), ElementsAre(test.warning));
        EXPECT_FALSE(provider->reading);
    }
}

TEST_F(ServerTestingHandlersTest, ADamagedHistoryStopsEveryTestBeforeTheChannel)
{
    // Removes the three versions made by the fixture, which leaves the increment table empty.
    DocumentHistoryAccess(document()).ptr()->clear();
    for (const CoreId test : {Cmd::ServerTestReadAllData, Cmd::ServerTestReadWrongEpisode}) {
        command(test);
        EXPECT_THAT(warnings.take(), ElementsAre("The local history of the document has no increment table."));
    }
    // The warnings alone would not show when the check happens; the zero shows that it comes
    // before any read.
    EXPECT_EQ(provider->calls, 0);

    // A history whose latest version lacks its episode cannot be written on.
    DocumentHistory& history = *DocumentHistoryAccess(document()).ptr();
    history.getIncrementTable().add({{1, 1}, history.addEpisode(GUIDvalue::generate(), "ana"), {}});
    // Only one episode has been added since the history was cleared, and 99 is not its number. The
    // latest version, {1, 2}, therefore points to an episode that does not exist.
    history.getIncrementTable().add({{1, 2}, 99, {}});
    DialogScript dialogs;
    dialogs.press(ButtonId::Ok).press(ButtonId::Ok);
    command(Cmd::ServerTestWrite);
    EXPECT_THAT(warnings.take(),
                ElementsAre("The local history of the document has no episode for its latest version."));
    EXPECT_EQ(dialogs.last().text, failed);
    EXPECT_EQ(provider->calls, 0);
}

// Against the private PostgreSQL cluster of the test fixture

/// The shared house of the sample writer on the server: ana's copy one version behind, ben's up to date.
class ServerTestingOnServerTest : public AppTest {
protected:
    // Without a cluster the test is skipped here and its body does not run, so the bodies may use
    // the cluster without checking for it.
    void SetUp() override
    {
        if (!cluster)
            GTEST_SKIP() << "no PostgreSQL cluster: run through ctest";
        getOptionsForWrite()->writeProfileString("Worksharing", "LocalFolder", (folder / "local").asAString());
        // Eight characters of a fresh GUID keep tests on the same cluster from meeting each
        // other's models.
        const std::string model = "tests_" + GUIDvalue::generate().asAString().utf8().substr(0, 8);
        central = {cluster->address("projects", model)};
    }

    void TearDown() override
    {
        // TearDown runs even after SetUp has skipped the test, so the cluster must be checked
        // again. Forgetting the password keeps the sign-in from reaching the next test.
        if (cluster)
            ServerCredentials::forget("127.0.0.1", cluster->port);
    }

    // The password is filed by host and port without a user name, so one user at a time is signed
    // in, and the name in the options must change together with it.
    void signInAs(const std::string& user)
    {
        getOptionsForWrite()->writeProfileString("General", "Username", AString(user));
        ServerCredentials::setPassword("127.0.0.1", cluster->port, cluster->passwords.at(user));
    }

    // The session is opened from an address alone, so the user has to be signed in first. That
    // user stays signed in afterwards, also for later calls that reach the server.
    ADocument& openCopy(const std::string& user, const CentralAddress& address)
    {
        signInAs(user);
        ADocument* copy = WorksharingSession::openCentral(address).get();
        EXPECT_NE(copy, nullptr);
        return *copy;
    }

    // Commands act on the document of the active view, so a test that holds several copies calls
    // this before it switches between them.
    void activate(ADocument& copy) { openView(*copy.findFirst<DBView>()); }

    /// Runs a write test, answering OK to its prompt and to its result unless it ends before one; answers what it
    /// showed last.
    std::string runWriteTest(CoreId test, bool endsWithResult = true)
    {
        // With a result, the last dialog is that result, such as the text of "succeeded". Without
        // one, only the prompt is answered and its own text comes back.
        DialogScript dialogs;
        dialogs.press(ButtonId::Ok);
        if (endsWithResult)
            dialogs.press(ButtonId::Ok);
        command(test);
        return dialogs.last().text;
    }

    // Opens the store afresh on each call, so the count comes from the server and not from what a
    // local copy remembers.
    std::int64_t versionsOnServer() { return openCentralStore(central)->latest().count; }

    // Looked up when the fixture is built; stays empty if there is no cluster.
    std::optional<PostgresCluster> cluster = PostgresCluster::find();
    ScratchFolder folder;
    CentralAddress central;
    WarningLog warnings;
    RecordedJournal journal;
    // Answers true to every server state error while the fixture lives, so that no test depends on
    // the usual handler.
    UIIFunInstallation<bool(const ModelPath&, ModelServerStates, bool)> stateHook{
        UIHook::handleModelServerStateError, [](const ModelPath&, ModelServerStates, bool) { return true; }};
};

TEST_F(ServerTestingOnServerTest, TheNineTestsOnACopyBehindAndOnOneUpToDate)
{
    signInAs("ana");
    ASSERT_TRUE(writeWorksharedHouse(central));
    ADocument& ana = openCopy("ana", central);
    // Both copies are opened at version 3, before ben's change. His synchronization makes version
    // 4, and ana's copy stays behind because nothing reloads it.
    ADocument& ben = openCopy("ben", central);
    activate(ben);
    edit([&] {
        Wall& wall = *ben.findFirst<Wall>();
        wall.setHeight(wall.getHeight() + 1);
    });
    ASSERT_TRUE(WorksharingSession::of(ben)->synchronize({.comment = "ben's change"}));
    ASSERT_EQ(versionsOnServer(), 4);

    activate(ana);
    // The reads need a copy that differs from the server, which is why they run on ana's; on ben's
    // the full read only shows a message.
    for (const CoreId test :
         {Cmd::ServerTestReadAllData, Cmd::ServerTestReadPartialData, Cmd::ServerTestReadWithoutStart,
          Cmd::ServerTestReadWrongVersion, Cmd::ServerTestReadWrongEpisode})
        command(test);
    EXPECT_THAT(warnings.take(), IsEmpty());
    // A refusal is what the two wrong reads hope for, so it goes to the journal and not to the
    // warnings. Finding it there shows that the requests were really refused for their version and
    // episode.
    EXPECT_THAT(journal.comments(), HasSubstr("has no version 4294967295.1000"));
    EXPECT_THAT(journal.comments(), HasSubstr("has another episode at version 3"));
    // The reads only looked: ana's copy is still one version behind.
    EXPECT_EQ(DocumentHistoryAccess(ana).ptr()->getIncrementTable().latestVersion(1).second, 3U);

    activate(ben);
    {
        DialogScript dialogs;
        dialogs.press(ButtonId::Ok);
        command(Cmd::ServerTestReadAllData);
        EXPECT_EQ(dialogs.last().text,
                  "The command should be use while the local file data is different with that stored at server!");
    }
    // These tests succeed when the server turns their write down, so the count of versions must
    // still be 4 afterwards.
    for (const CoreId test : {Cmd::ServerTestWriteObsoleteVersion, Cmd::ServerTestWriteIncompatibleVersion,
                              Cmd::ServerTestWriteObsoleteVersionAgain})
        EXPECT_EQ(runWriteTest(test), succeeded) << test.value();
    EXPECT_EQ(versionsOnServer(), 4);
    {
        DialogScript dialogs;
        // Cancel ends the command at its prompt. The single write that follows brings the count
        // from 4 to 5, which shows that nothing was written here.
        dialogs.press(ButtonId::Cancel);
        command(Cmd::ServerTestWrite);
        EXPECT_EQ(dialogs.shown().size(), 1U);
        EXPECT_THAT(dialogs.last().text, StartsWith("Please ensure:"));
    }
    EXPECT_EQ(runWriteTest(Cmd::ServerTestWrite), succeeded);
    EXPECT_THAT(warnings.take(), IsEmpty());
    EXPECT_EQ(openCentralStore(central)->latest().comment, AString("WriteTest"));
    EXPECT_EQ(versionsOnServer(), 5);

    // Now the copy is behind the version it wrote.
    EXPECT_EQ(runWriteTest(Cmd::ServerTestWrite), failed);
    EXPECT_THAT(warnings.take(), ElementsAre(StartsWith(writePrefix)));
    EXPECT_EQ(versionsOnServer(), 5);

    // What the write test left in every key is refused, and ben's copy keeps what it had.
    const double height = ben.findFirst<Wall>()->getHeight();
    DialogScript dialogs;
    dialogs.press(ButtonId::Ok);
    EXPECT_FALSE(WorksharingSession::of(ben)->reloadLatest());
    EXPECT_THAT(dialogs.last().text, HasSubstr("is damaged"));
    EXPECT_EQ(ben.findFirst<Wall>()->getHeight(), height);
    EXPECT_EQ(DocumentHistoryAccess(ben).ptr()->getIncrementTable().latestVersion(1).second, 4U);
}

TEST_F(ServerTestingOnServerTest, RealFailuresOfTheServer)
{
    signInAs("ana");
    ASSERT_TRUE(writeWorksharedHouse(central));

    // A central of one version has not been written on since it was made.
    openCopy("ana", singleVersionCentral(central));
    // The run stops after the prompt with a warning and no result dialog, so the text that comes
    // back is the prompt itself.
    EXPECT_EQ(runWriteTest(Cmd::ServerTestWrite, false),
              "Please ensure:\n1. The latest version of the document has been "
              "loaded.\n2. The central file has at least two versions.\n3. There "
              "is only one Talvo instance accessing the Talvo Server.");
    EXPECT_THAT(warnings.take(),
                ElementsAre("The central file must be updated at least once (thus it has two versions at least)."));

    // A user who may only read is refused by the database itself.
    activate(openCopy("reader", central));
    EXPECT_EQ(runWriteTest(Cmd::ServerTestWrite), failed);
    EXPECT_THAT(warnings.take(), ElementsAre(AllOf(StartsWith(writePrefix), HasSubstr("permission denied"))));
    // Counted with the reader's own sign-in, which is enough for reading; the house still has its
    // three versions.
    EXPECT_EQ(versionsOnServer(), 3);

    // A server that no longer answers.
    activate(openCopy("ben", central));
    // Has to come after the copy is open, since opening it needs the server.
    disconnect(*cluster, "ben");
    command(Cmd::ServerTestReadWrongVersion);
    EXPECT_THAT(
        warnings.take(),
        ElementsAre(StartsWith("Unexpected exception while with wrong VersionNumber. Test fails! Exception is "),
                    "Unexpected result while with wrong VersionNumber. This line should never be reached. "
                    "Test fails!"));
}

TEST_F(ServerTestingOnServerTest, ARepairOfACentralOutOfReachRepairsNothing)
{
    signInAs("ana");
    ASSERT_TRUE(writeWorksharedHouse(central));
    ADocument& ana = openCopy("ana", central);
    activate(ana);
    WorksharingSession& session = *WorksharingSession::of(ana);
    // A stream that no longer matches its checksum, as damage on the server's disk leaves it.
    session.store()->connection().exec("UPDATE {T:central_streams} SET checksum = 'damaged'");
    // Must be asked while the server still answers: the finding is what the session goes on
    // knowing after the connection is gone.
    ASSERT_TRUE(session.isCentralModelCorrupt());
    ASSERT_TRUE(isEnabled(Cmd::RepairCentralModel));

    // Static, so that the hook below can reach it without a capture; cleared because it would
    // otherwise keep its content if the test ran again in the same process.
    static Arr<ModelServerStates> states;
    states.clear();
    const UIIFunInstallation<bool(const ModelPath&, ModelServerStates, bool)> told{
        UIHook::handleModelServerStateError, [](const ModelPath&, ModelServerStates state, bool) {
            states.push_back(state);
            return true;
        }};
    disconnect(*cluster, "ana");
    DialogScript dialogs;
    dialogs.press(ButtonId::Ok);
    command(Cmd::RepairCentralModel);
    // The only dialog is the warning before the repair; the failure itself is told through the
    // hook.
    EXPECT_THAT(dialogs.names(), ElementsAre("TaskDialog_Warn_To_Repair_Corrupt_Central_Model"));
    EXPECT_THAT(states, ElementsAre(ModelServerStates::RequestFailed));
    // The repair did not happen, so the session must not take the central for mended.
    EXPECT_TRUE(session.isKnownCorrupt());
}

} // namespace
} // namespace tlv
