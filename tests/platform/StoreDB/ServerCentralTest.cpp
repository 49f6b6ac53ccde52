/*
 * Exercises shared models on a PostgreSQL cluster, with several users played by one process.
 * signInAs switches the user for the whole process, so it has to come before the steps that user
 * should take. sharedHouse puts a new model on the server as ana and returns its address, under
 * which the tests open it again as someone else. Two hooks stand in for the person at the screen:
 * one records the states shown, the other answers requests to sign in. The last test checks error
 * mapping and address parsing without the cluster.
 */
#include "StoreDB/Central/CentralExceptions.h"
#include "StoreDB/Central/PostgresConnection.h"
#include "StoreDB/ManageDocTemplates.h"
#include "StoreDB/Worksharing/ServerCache.h"
#include "StoreDB/Worksharing/WorksharingSession.h"
#include "StoreDB/Worksharing/WorksharingUtils.h"

#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Hooks/BedrockHooks.h"
#include "Bedrock/Options/Options.h"
#include "TalvoDB/Failures/FailureResolution.h"
#include "TalvoDB/Hooks/ModelHooks.h"
#include "TestBase/PostgresAdministrator.h"
#include "TestBase/ScratchFolder.h"
#include "TestModel/ModelFixture.h"

#include <gmock/gmock.h>

#include <array>
#include <cstdlib>
#include <sstream>
#include <thread>

namespace tlv {
namespace {

/// What the session told the user, and how often it asked for a password.
Arr<ModelServerStates> statesShown;
int signInsAsked = 0;
// What the sign-in hook hands over. While it is empty, the hook declines, as a user would by
// cancelling.
std::optional<std::string> passwordToGive;

std::string runTag()
{
    // Made on the first call and kept for the rest of the run, so all models of one run carry the
    // same eight characters.
    static const std::string tag = GUIDvalue::generate().asAString().utf8().substr(0, 8);
    return tag;
}

class ServerCentralTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!cluster)
            GTEST_SKIP() << "no PostgreSQL cluster: run through ctest";
        getOptionsForWrite()->writeProfileString("Worksharing", "LocalFolder", (folder / "local").asAString());
        // These are globals and outlive a test, so what one test left behind would be counted in
        // the next.
        statesShown.clear();
        signInsAsked = 0;
        passwordToGive.reset();
    }

    // GoogleTest calls this after a skipped SetUp too, when there may be no cluster to take the
    // port from.
    void TearDown() override { ServerCredentials::forget("127.0.0.1", cluster ? cluster->port : 0); }

    void signInAs(const std::string& user, std::optional<std::string> password = std::nullopt)
    {
        getOptionsForWrite()->writeProfileString("General", "Username", AString(user));
        // The argument of value_or is evaluated even when a password is given, so the user must be
        // in the cluster's list also for a sign-in with a wrong password.
        ServerCredentials::setPassword("127.0.0.1", cluster->port, password.value_or(cluster->passwords.at(user)));
    }

    /// A new model on the server, made workshared by ana.
    std::string sharedHouse(TestDocument& document, const std::string& name)
    {
        // ana is still signed in when this returns. A test that goes on as another user has to
        // call signInAs itself.
        signInAs("ana");
        document.add<TestElement>(1.0);
        document.edit([&] { ManageDocTemplates::ensureView(*document); });
        // Each run has models of its own, for a cluster that outlives one.
        const std::string address = cluster->address("projects", name + "_" + runTag());
        EXPECT_TRUE(WorksharingSession::makeWorkshared(*document, {address}));
        return address;
    }

    std::optional<PostgresCluster> cluster = PostgresCluster::find();
    ScratchFolder folder;
    // As members, both hooks are installed for the length of one test. Their lambdas capture
    // nothing and work through the globals above.
    UIIFunInstallation<bool(const ModelPath&, ModelServerStates, bool)> stateHook{
        UIHook::handleModelServerStateError, [](const ModelPath&, ModelServerStates state, bool) {
            statesShown.push_back(state);
            return true;
        }};
    UIIFunInstallation<bool()> signInHook{UIHook::promptUserForSSOLogin, [] {
                                              ++signInsAsked;
                                              if (!passwordToGive)
                                                  return false;
                                              // The password goes to whichever server is waiting
                                              // for one, rather than to a fixed address.
                                              const auto [host, port] = ServerCredentials::pending();
                                              ServerCredentials::setPassword(host, port, *passwordToGive);
                                              return true;
                                          }};
};

TEST_F(ServerCentralTest, TwoUsersShareAModelOnTheServer)
{
    TestDocument ana;
    const std::string address = sharedHouse(ana, "shared");
    const ElementId wall = ana->elements().all().front();
    // Changed in ana's copy but not synchronized: the server still has 1, which is what ben gets
    // when he opens the model, while the wall is ana's to edit.
    ana.edit([&] { ana->getElement<TestElement>(wall)->setValue(5); });

    signInAs("ben");
    TestDocument ben(WorksharingSession::openCentral({address}).get());
    ASSERT_TRUE(ben.get());
    EXPECT_EQ(ben->getElement<TestElement>(wall)->value(), 1);
    {
        // Ben's edit must fail with a single message that names ana. Resolving it the default way
        // places the editing request that ana finds pending further down.
        FailureLog failures;
        EXPECT_NE(ben.edit([&] { ben->getElement<TestElement>(wall)->setValue(7); }), TransactionStatus::Committed);
        ASSERT_EQ(failures.shown.size(), 1u);
        EXPECT_THAT(failures.shown[0].getDescriptionText().utf8(), testing::HasSubstr("ana"));
        EXPECT_EQ(failures.shown[0].getDefaultResolution()->resolve(*ben), Err::Success);
    }
    const PartitionId bens = ben->service<Worksets>().create("Furniture");
    signInAs("ana");
    EXPECT_EQ(WorksharingUtils::pendingEditingRequestCount(*ana, "ana"), 1);
    EXPECT_TRUE(WorksharingSession::of(*ana)->denyEditingRequest({wall, "ben"}));
    // ana has not reloaded since ben made his workset, so her copy cannot know of it, and still
    // her new one must get a different id.
    EXPECT_NE(ana->service<Worksets>().create("Interiors"), bens);
    ASSERT_TRUE(WorksharingSession::of(*ana)->synchronize({.comment = "moved"}));
    signInAs("ben");
    // Ben needs ana's 5 in his copy first. After her synchronize and this reload, the edit that
    // failed above commits.
    ASSERT_TRUE(WorksharingSession::of(*ben)->reloadLatest());
    EXPECT_EQ(ben->getElement<TestElement>(wall)->value(), 5);
    EXPECT_EQ(ben.edit([&] { ben->getElement<TestElement>(wall)->setValue(7); }), TransactionStatus::Committed);
    EXPECT_TRUE(WorksharingSession::of(*ben)->synchronize({}));
    EXPECT_THAT(statesShown, testing::IsEmpty());

    // What ben downloaded, the first version when he opened the model and ana's when he reloaded, is kept here.
    const GUIDvalue central = WorksharingSession::of(*ben)->store()->guid();
    const Arr<ServerCache::Entry> cached = ServerCache::list();
    const auto entry =
        std::ranges::find_if(cached, [&](const ServerCache::Entry& each) { return each.central == central; });
    ASSERT_NE(entry, cached.end());
    EXPECT_EQ(entry->server, AString(address));
    EXPECT_EQ(entry->versions, 2);
    EXPECT_GT(entry->bytes, 0u);
    EXPECT_TRUE(ServerCache::fetch(central, 2, int(DataKeyType::ElementStreams), "1"));
    // The same key with a step to the parent folder in front must find nothing.
    EXPECT_FALSE(ServerCache::fetch(central, 2, int(DataKeyType::ElementStreams), "../1"));
    EXPECT_TRUE(ServerCache::clear());
    EXPECT_THAT(ServerCache::list(), testing::IsEmpty());
}

TEST_F(ServerCentralTest, CopiesThatClaimIdsAndWorksetsAtTheSameTimeEachGetTheirOwn)
{
    TestDocument ana;
    const std::string address = sharedHouse(ana, "claims");
    constexpr int claimsEach = 40;
    // Each thread writes to its own Claimer only, and the test reads them after both threads have
    // ended, so no lock is needed. The array must not be resized or moved meanwhile.
    struct Claimer {
        std::shared_ptr<CentralStore> store;
        Arr<std::int64_t> idRanges;
        Arr<PartitionId> worksets;
        std::string failure;
    };
    std::array<Claimer, 2> claimers;
    for (std::size_t user = 0; user < claimers.size(); ++user) {
        // Who is signed in is a setting of the whole process, so both stores are opened here, one
        // after the other, before any thread starts.
        signInAs(user == 0 ? "ana" : "ben");
        claimers[user].store = openCentralStore({address});
    }
    {
        // A jthread joins when it is destroyed, so at the end of this block both threads have
        // finished and their results can be read.
        Arr<std::jthread> threads;
        for (Claimer& claimer : claimers)
            threads.emplace_back([&claimer] {
                try {
                    for (int claim = 0; claim < claimsEach; ++claim) {
                        claimer.idRanges.push_back(claimer.store->claimIdRange(0).first);
                        claimer.worksets.push_back(claimer.store->claimWorksetId(0));
                    }
                } catch (const ModelServerException& failure) {
                    // An exception that leaves a thread's function ends the whole program, so the
                    // message is kept and compared on the main thread.
                    claimer.failure = failure.getMessage().utf8();
                }
            });
    }
    Set<std::int64_t> idRanges;
    Set<PartitionId> worksets;
    for (const Claimer& claimer : claimers) {
        EXPECT_EQ(claimer.failure, "");
        idRanges.insert(claimer.idRanges.begin(), claimer.idRanges.end());
        worksets.insert(claimer.worksets.begin(), claimer.worksets.end());
    }
    // Two users with 40 claims each make 80. A set drops duplicates, so 79 would mean that one
    // range was handed out twice.
    EXPECT_EQ(idRanges.size(), 2u * claimsEach);
    EXPECT_EQ(worksets.size(), 2u * claimsEach);
}

TEST_F(ServerCentralTest, EachRefusalOfTheServerIsItsOwnState)
{
    TestDocument ana;
    const std::string address = sharedHouse(ana, "refusals");
    TestDocument older;
    const std::string olderAddress = sharedHouse(older, "older");
    // Writes the lower schema number straight into the model's own table, through the connection
    // ana still has open. Only the case with olderAddress meets it.
    WorksharingSession::of(*older)->store()->connection().exec(
        "UPDATE {T:central_meta} SET value = '0' WHERE name = 'schema'");

    const int unusedPort = [] {
        const std::optional<ServerAddress> none = ServerAddress::parse("tserver://127.0.0.1:1/a/b");
        return none->port;
    }();
    struct Case {
        const char* what;
        std::string user;
        // Empty stands for the user's proper password, as in signInAs.
        std::optional<std::string> password;
        std::string address;
        ModelServerStates state;
    };
    const Case cases[] = {
        {"nothing listens", "ben", std::nullopt, "tserver://127.0.0.1:" + std::to_string(unusedPort) + "/projects/x",
         ModelServerStates::RequestFailed},
        {"a wrong password", "ben", "wrong", address, ModelServerStates::Unauthenticated},
        {"a folder ben may not see", "ben", std::nullopt, cluster->address("secret", "house"),
         ModelServerStates::Unauthorized},
        {"a model that is not there", "ben", std::nullopt, cluster->address("projects", "nothing"),
         ModelServerStates::ModelNotFound},
        {"a folder that is not there", "ben", std::nullopt, cluster->address("nowhere", "house"),
         ModelServerStates::FolderNotFound},
        {"a schema older than ours", "ben", std::nullopt, olderAddress, ModelServerStates::OlderServer},
    };
    for (const Case& each : cases) {
        // Cleared for each case, so the comparison below sees the states of this one opening and
        // fails on a second message as well as on a wrong one.
        statesShown.clear();
        signInAs(each.user, each.password);
        EXPECT_FALSE(WorksharingSession::openCentral({each.address}).isValidProject()) << each.what;
        EXPECT_THAT(statesShown, testing::ElementsAre(each.state)) << each.what;
    }
    // Not reset between the cases, so this covers all of them: only the wrong password leads to a
    // request. The hook has nothing to give and declines, and Unauthenticated is shown.
    EXPECT_EQ(signInsAsked, 1);
}

TEST_F(ServerCentralTest, AWrongPasswordAsksOnceAndThenSignsIn)
{
    TestDocument ana;
    const std::string address = sharedHouse(ana, "signin");
    signInAs("ben", "wrong");
    // The stored password is wrong and the right one waits in the hook, so the opening has to ask,
    // take the answer and try again, without showing a state on the way.
    passwordToGive = cluster->passwords.at("ben");
    TestDocument ben(WorksharingSession::openCentral({address}).get());
    EXPECT_TRUE(ben.get());
    EXPECT_EQ(signInsAsked, 1);
    EXPECT_THAT(statesShown, testing::IsEmpty());
}

TEST_F(ServerCentralTest, AServerNameStandsForItsHostAndACloudIsRefusedWithAWord)
{
    TestDocument ana;
    const std::string address = sharedHouse(ana, "named");
    const std::string model = address.substr(address.find("/projects/"));
    signInAs("ben");
    // The name stands for host and port together, so the address below carries no port.
    getOptionsForWrite()->writeProfileString("Servers", "office", AString::format("127.0.0.1:%d", cluster->port));
    TestDocument ben(WorksharingSession::openCentral({"tserver://office" + model}).get());
    ASSERT_TRUE(ben.get());
    EXPECT_FALSE(isModelInCloud(*ben));

    // Static, so that the lambda can count without capturing anything.
    static int told = 0;
    const UIIFunInstallation<void(const AString&)> message{UIHook::reportStdMessageOrLog,
                                                           [](const AString&) { ++told; }};
    // From here on the same name stands for the cloud. Both forms of address must be refused, each
    // with exactly one message.
    getOptionsForWrite()->writeProfileString("Servers", "office", "cloud");
    for (const std::string& cloud : {"tserver://office" + model, "tcloud://office" + model}) {
        told = 0;
        EXPECT_FALSE(WorksharingSession::openCentral({cloud}).get()) << cloud;
        EXPECT_EQ(told, 1) << cloud;
    }
    // Ben's model is the same one that gave false above. Only the option has changed, so the
    // answer follows the option as it is now and not as it was on opening.
    EXPECT_TRUE(isModelInCloud(*ben));
    // A state that shows nothing, so that the word above is the only one.
    EXPECT_THAT(statesShown, testing::Each(ModelServerStates::NotApplicable));
    getOptionsForWrite()->writeProfileString("Servers", "office", "");
}

TEST_F(ServerCentralTest, AReaderOpensTheModelButMayNotChangeIt)
{
    TestDocument ana;
    const std::string address = sharedHouse(ana, "reading");
    signInAs("reader");
    TestDocument reader(WorksharingSession::openCentral({address}).get());
    ASSERT_TRUE(reader.get());
    const ElementId wall = reader->elements().all().front();
    EXPECT_NE(reader.edit([&] { reader->getElement<TestElement>(wall)->setValue(3); }), TransactionStatus::Committed);
    // The list also covers the opening, so reading the model showed nothing and the attempted
    // change showed this one state.
    EXPECT_THAT(statesShown, testing::ElementsAre(ModelServerStates::ReadOnly));
}

TEST_F(ServerCentralTest, AModelOfTheEarlierSchemaIsReadByAReaderAndBroughtUpToDateByAWriter)
{
    TestDocument ana;
    const std::string address = sharedHouse(ana, "earlier");
    const ElementId wall = ana->elements().all().front();
    ana.edit([&] { ana->getElement<TestElement>(wall)->setValue(5); });
    ASSERT_TRUE(WorksharingSession::of(*ana)->synchronize({}));
    // As the earlier program left a model: without the table of current streams.
    SqlConnection& earlier = WorksharingSession::of(*ana)->store()->connection();
    earlier.exec("DROP TABLE {T:central_current_streams}");
    earlier.exec("UPDATE {T:central_meta} SET value = '1' WHERE name = 'schema'");
    // Asks the server through the copy's own connection, so the number is what is stored at the
    // moment of the call.
    const auto schemaOf = [](const TestDocument& copy) {
        return sqlInt(WorksharingSession::of(*copy)->store()->connection().query(
            "SELECT value FROM {T:central_meta} WHERE name = 'schema'")[0][0]);
    };

    signInAs("reader");
    TestDocument reader(WorksharingSession::openCentral({address}).get());
    ASSERT_TRUE(reader.get());
    EXPECT_EQ(reader->getElement<TestElement>(wall)->value(), 5);
    // Still 1, because opening the model as a reader must leave the server as it was.
    EXPECT_EQ(schemaOf(reader), 1);

    signInAs("ben");
    TestDocument ben(WorksharingSession::openCentral({address}).get());
    ASSERT_TRUE(ben.get());
    // Opening as a user who may write has already raised the stored number, before ben changes
    // anything.
    EXPECT_EQ(schemaOf(ben), CentralStore::schemaVersion);
    EXPECT_EQ(ben.edit([&] { ben->getElement<TestElement>(wall)->setValue(7); }), TransactionStatus::Committed);
    ASSERT_TRUE(WorksharingSession::of(*ben)->synchronize({}));

    signInAs("reader");
    // This copy was opened under schema 1 and has stayed open while ben's opening changed the
    // server. It must still be able to take in his 7.
    ASSERT_TRUE(WorksharingSession::of(*reader)->reloadLatest());
    EXPECT_EQ(reader->getElement<TestElement>(wall)->value(), 7);
    EXPECT_THAT(statesShown, testing::IsEmpty());
}

TEST_F(ServerCentralTest, ABrokenConnectionIsACentralOutOfReachAndNoDamage)
{
    TestDocument ana;
    const std::string address = sharedHouse(ana, "broken");
    static Arr<AString> told;
    // A static keeps its content if the test is repeated in the same process.
    told.clear();
    const UIIFunInstallation<void(const AString&)> message{UIHook::reportStdMessageOrLog,
                                                           [](const AString& text) { told.push_back(text); }};

    // The session tells the user that the central cannot be reached, and a check on a new connection finds it sound:
    // on a connection that broke unnoticed, and on one whose break a read has met already.
    WorksharingSession& session = *WorksharingSession::of(*ana);
    for (const bool met : {false, true}) {
        // Needs a working connection, so in the second round it also shows that the session has
        // recovered from the break before it.
        ASSERT_FALSE(session.isCentralModelCorrupt());
        // Breaks the connection from outside the session, which can only notice when it next uses
        // it.
        disconnect(*cluster, "ana");
        // A look of the status bar or a tooltip, which keeps quiet about what it could not read.
        if (met) {
            EXPECT_THAT(WorksharingUtils::getAllUsernames(*ana), testing::IsEmpty());
        }
        statesShown.clear();
        // The result alone does not say that the central was examined. Taken with the
        // RequestFailed state below, it means that the check could not be made and that nothing is
        // held against the central.
        EXPECT_FALSE(session.isCentralModelCorrupt()) << met;
        EXPECT_FALSE(session.isKnownCorrupt()) << met;
        EXPECT_THAT(statesShown, testing::ElementsAre(ModelServerStates::RequestFailed)) << met;
    }
    // Nothing has been cut since the last check, so this one gets through and a synchronize works
    // again in the same session, without reopening the model.
    statesShown.clear();
    EXPECT_FALSE(session.isCentralModelCorrupt());
    EXPECT_TRUE(session.synchronize({}));
    EXPECT_THAT(statesShown, testing::IsEmpty());

    // Each check of the store itself throws on a broken connection, rather than finding the central damaged.
    using Check = bool (*)(CentralStore&);
    // The lambdas capture nothing, so they convert to plain function pointers and all four checks
    // can run through the same loop.
    const std::pair<const char*, Check> checks[] = {
        {"the database", [](CentralStore& store) { return store.connection().checkIntegrity(); }},
        {"a table", [](CentralStore& store) { return store.connection().checkTableIntegrity("central_versions"); }},
        {"the central", [](CentralStore& store) { return store.isSound(); }},
        {"before an exchange", [](CentralStore& store) { return store.isSoundForExchange(); }},
    };
    for (const auto& [what, check] : checks) {
        for (const bool met : {false, true}) {
            // Each round breaks its connection, so the next one starts with a new store. It is
            // opened as ana, who is still signed in from sharedHouse, and that is why the
            // disconnect below names her.
            const std::shared_ptr<CentralStore> store = openCentralStore({address});
            // Passing before the break shows that the exception further down comes from the
            // connection and not from the model.
            EXPECT_TRUE(check(*store)) << what;
            disconnect(*cluster, "ana");
            if (met) {
                // This read meets the break first, so the check after it starts on a connection
                // that has already failed once.
                EXPECT_THROW(store->latest(), HttpRequestFailedException);
            }
            EXPECT_THROW(check(*store), HttpRequestFailedException) << what << (met ? ", met" : "");
        }
    }
    EXPECT_THAT(told, testing::IsEmpty());
}

TEST(ServerErrorStates, TheServersErrorClassesMapToStates)
{
    // The codes are PostgreSQL's SQLSTATE values. The code alone does not always decide: 42501
    // appears twice, and the message makes the difference between a schema that may not be
    // entered, Unauthorized, and a table that may not be written, ReadOnly.
    const std::tuple<const char*, const char*, ModelServerStates> cases[] = {
        {"53100", "could not extend file: No space left on device", ModelServerStates::DiskFull},
        {"53200", "out of memory", ModelServerStates::DiskFull},
        {"40001", "could not serialize access", ModelServerStates::LockedBySynchronize},
        {"55P03", "canceling statement due to lock timeout", ModelServerStates::LockedBySynchronize},
        {"42501", "permission denied for schema secret", ModelServerStates::Unauthorized},
        {"42501", "permission denied for table house_central_versions", ModelServerStates::ReadOnly},
        {"28P01", "password authentication failed", ModelServerStates::Unauthenticated},
        {"42P07", "relation already exists", ModelServerStates::ModelAlreadyExists},
        {"XX000", "internal error", ModelServerStates::ServerFailure},
    };
    for (const auto& [state, message, expected] : cases)
        EXPECT_EQ(stateOfServerError(state, message), expected) << state << " " << message;

    // Names from an address reach the server only as quoted identifiers.
    EXPECT_FALSE(ServerAddress::parse("tserver://host/folder"));
    // A port has 16 bits and ends at 65535, so 99999 must not give an address, although the rest
    // is well formed.
    EXPECT_FALSE(ServerAddress::parse("tserver://host:99999/f/m"));
    // The quote and the semicolon must come through unchanged. Parsing neither drops nor escapes
    // them, so code that puts these names into SQL has to quote them itself.
    const std::optional<ServerAddress> odd = ServerAddress::parse("tserver://h:6000/a\"b/c;d");
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->folder, "a\"b");
    EXPECT_EQ(odd->model, "c;d");
}

} // namespace
} // namespace tlv
