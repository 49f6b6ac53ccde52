/*
 * Exercises a central model kept in one SQLite file, through the provider that reads and writes
 * versions as sequences of streams and through the store itself. A write goes in a set order:
 * begin on a base version, fill and finish a sequence for each key, then end with the new version
 * and its episode; a read begins, hands out sequences and ends. The tests hold that a version
 * arrives whole or not at all, that work on an outdated base is refused, and that borrowing and
 * damage are reported with their cause. Several open the file a second time to see what another
 * user would.
 */
#include "StoreDB/Central/CentralStore.h"
#include "StoreDB/Central/CentralExceptions.h"
#include "StoreDB/Central/ModelAccessProvider.h"
#include "StoreDB/Central/SqliteConnection.h"

#include "Bedrock/Files/FileUtil.h"
#include "TestBase/ScratchFolder.h"

#include <csignal>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tlv {
namespace {

const std::string payload = "the data of one stream";

class CentralStoreTest : public testing::Test {
protected:
    // Opens a connection of its own on the file, so the result shares nothing in memory with the
    // fixture's store and sees what the file holds.
    std::shared_ptr<CentralStore> openCentral(const FilePath& path)
    {
        return std::make_shared<CentralStore>(
            std::make_unique<SqliteConnection>(path, SqliteConnection::Mode::OpenExisting));
    }

    /// Writes one version through the channel: a stream for each key, two element streams.
    void writeVersion(ModelAccessProvider& provider, const AString& elementStream = "0")
    {
        // The base is read afresh on each call, so calls can follow one another and each adds one
        // to the count. A fatal assertion in here leaves this helper alone; the calling test goes
        // on.
        const CentralVersion latest = provider.store().latest();
        const FileVersionNumbers base{std::uint32_t(latest.generation), std::uint32_t(latest.count)};
        const FileVersionNumbers next{base.first, base.second + 1};
        const EpisodeGUID episode = GUIDvalue::generate();
        provider.beginWriteData(&base, &latest.episode, &next, allKeys(), nullptr);
        for (const DataKey& key : allKeys()) {
            Owner<DataWriteSequence> sequence = provider.getDataWriteSequence(key);
            ASSERT_TRUE(sequence);
            // Element streams come in two names, the caller's and \"99\", so consecutive versions
            // can share one stream and differ in the other. The other keys have a single stream
            // without a name.
            for (const AString& name : key.isElementStreams() ? Arr<AString>{elementStream, "99"} : Arr<AString>{""}) {
                // The last argument claims that the stream is new to the central. It is false
                // here, so the same name can be written again by a later version.
                Owner<DataHandle> handle = sequence->createDataHandle(DataIdentifier(name), 1, false);
                ASSERT_TRUE(handle);
                handle->getArchive()->Write(payload.data(), payload.size());
                handle->close();
            }
            sequence->finish();
        }
        ASSERT_TRUE(provider.endWriteData(&next, &episode, "a version", false));
    }

    static Arr<DataKey> allKeys()
    {
        Arr<DataKey> keys;
        for (std::uint32_t type = 1; type <= dataKeyTypeCount; ++type)
            keys.emplace_back(type);
        return keys;
    }

    ScratchFolder folder;
    FilePath path = folder / "house.tlxc";
    // The order of these members matters: the path needs the folder, the store the path, the
    // provider the store. Destruction runs backwards and lets go of the store before the folder.
    std::shared_ptr<CentralStore> store{CentralStore::create(
        std::make_unique<SqliteConnection>(path, SqliteConnection::Mode::Create), GUIDvalue::generate())};
    ModelAccessProvider provider{store, "ana"};
};

// Version 1 writes \"0\" and \"99\", version 2 writes \"1\" and \"99\". A reader who has version 1
// therefore gets \"1\" and \"99\", and not \"0\", which is unchanged since.
TEST_F(CentralStoreTest, AVersionReadsBackFromTheVersionBeforeAndNothingFromTheLatest)
{
    writeVersion(provider);
    writeVersion(provider, "1");
    const CentralVersion latest = store->latest();
    EXPECT_EQ(latest.count, 2);
    EXPECT_EQ(latest.user, "ana");

    const CentralVersion first = *store->version(1);
    const FileVersionNumbers seen{std::uint32_t(first.generation), 1};
    ASSERT_TRUE(provider.beginReadData(&seen, &first.episode, allKeys(), nullptr, nullptr));
    // Element streams come as far as they changed, everything else whole.
    Owner<DataSequence> elements = provider.getDataSequence(DataKey(DataKeyType::ElementStreams));
    ASSERT_TRUE(elements);
    Arr<AString> names;
    while (elements->hasNext()) {
        const Owner<DataHandle> handle = elements->next();
        names.push_back(handle->getIdentifier().asString());
        std::string bytes(payload.size(), '\0');
        EXPECT_EQ(handle->getArchive()->Read(bytes.data(), bytes.size()), payload.size());
        EXPECT_EQ(bytes, payload);
    }
    EXPECT_THAT(names, testing::UnorderedElementsAre("1", "99"));
    // Both versions wrote this stream, and one comes back: the newest, not one for each version.
    EXPECT_EQ(provider.getDataSequence(DataKey(DataKeyType::Worksets))->dataCount(), 1u);
    provider.endReadData(false);
    // Sequences are handed out while a read is open, and after its end the answer is null.
    EXPECT_FALSE(provider.getDataSequence(DataKey(DataKeyType::Worksets)));

    const FileVersionNumbers now{std::uint32_t(latest.generation), 2};
    // False means that the reader is up to date. It is no error, unlike the refusals in the next
    // test, which throw.
    EXPECT_FALSE(provider.beginReadData(&now, &latest.episode, allKeys(), nullptr, nullptr));

    // A fresh reopening of the file sees the same.
    EXPECT_EQ(openCentral(path)->latest().episode, latest.episode);
}

TEST_F(CentralStoreTest, ReadsAndWritesOnAVersionOrEpisodeThatIsNotThereAreRefused)
{
    writeVersion(provider);
    writeVersion(provider);
    const CentralVersion latest = store->latest();
    const CentralVersion first = *store->version(1);
    const auto generation = std::uint32_t(latest.generation);
    // The count of 1000 is a version the central does not have, so even the wildcard generation
    // does not help.
    const FileVersionNumbers wrongVersion{FileVersionNumbers::latestGeneration, 1000};
    const FileVersionNumbers firstVersion{generation, 1};
    const FileVersionNumbers latestVersion{generation, 2};
    const FileVersionNumbers next{generation, 3};
    const EpisodeGUID empty;

    EXPECT_THROW(provider.beginReadData(&wrongVersion, &latest.episode, allKeys(), nullptr, nullptr),
                 CentralModelException);
    EXPECT_THROW(provider.beginReadData(&latestVersion, &empty, allKeys(), nullptr, nullptr), CentralModelException);
    // The two refusals of a write differ. A true but older version means that others have written
    // since; the latest count with a foreign episode means that the central's history is not the
    // one the copy knows.
    EXPECT_THROW(provider.beginWriteData(&firstVersion, &first.episode, &next, allKeys(), nullptr),
                 CentralModelHasNewVersionException);
    EXPECT_THROW(provider.beginWriteData(&latestVersion, &empty, &next, allKeys(), nullptr),
                 CentralModelIncompatibleRollbackException);
    EXPECT_EQ(store->latest().count, 2);

    // Out of order, and harmless.
    provider.endReadData(false);
    provider.abortWriteData();
    // Count 0 with an empty episode asks for the data from the start, so no version has to match
    // and the read is accepted.
    const FileVersionNumbers latestData{FileVersionNumbers::latestGeneration, 0};
    // A test's read only looks, and the flag ends with it.
    provider.readTestFlag = true;
    // Starts as true, so that the false expected below shows that the call has set it.
    bool downloaded = true;
    ASSERT_TRUE(provider.beginReadData(&latestData, &empty, allKeys(), &downloaded, nullptr));
    EXPECT_FALSE(downloaded);
    // A write may begin during a read, which stays open.
    provider.beginWriteData(&latestVersion, &latest.episode, &next, allKeys(), nullptr);
    EXPECT_TRUE(provider.getDataSequence(DataKey(DataKeyType::Header)));
    provider.endReadData(false);
    EXPECT_FALSE(provider.readTestFlag);
    // The central has the element stream "0": it cannot be new again.
    Owner<DataWriteSequence> elements = provider.getDataWriteSequence(DataKey(DataKeyType::ElementStreams));
    EXPECT_THROW(elements->createDataHandle(DataIdentifier("0"), 1, true), InvalidOperationException);
    EXPECT_TRUE(elements->createDataHandle(DataIdentifier("2"), 1, true));
    provider.abortWriteData();
    // The abort closed the write, so there is none to end; the answer is false, and the count
    // stays at 2.
    EXPECT_FALSE(provider.endWriteData(&next, &latest.episode, "", false));
    EXPECT_EQ(store->latest().count, 2);
}

TEST_F(CentralStoreTest, AWriteOnAnOutdatedBaseLeavesTheCentralAtTheOtherVersion)
{
    writeVersion(provider);
    ModelAccessProvider ben(openCentral(path), "ben");
    const CentralVersion latest = store->latest();
    const FileVersionNumbers base{std::uint32_t(latest.generation), 1};
    const FileVersionNumbers next{base.first, 2};
    // Beginning a write does not lock the central: ana's whole version goes in between this line
    // and the end of ben's write.
    ben.beginWriteData(&base, &latest.episode, &next, allKeys(), nullptr);
    writeVersion(provider, "1");
    // The stream that his version was to add came with hers: his synchronise is to take hers in and try again.
    Owner<DataWriteSequence> elements = ben.getDataWriteSequence(DataKey(DataKeyType::ElementStreams));
    // The same claim on an existing stream gave InvalidOperationException in the test above, where
    // the base was still the latest. Here the base is outdated, and the exception says so, which
    // tells the caller that a retry can succeed.
    EXPECT_THROW(elements->createDataHandle(DataIdentifier("1"), 1, true), CentralModelHasNewVersionException);
    const EpisodeGUID episode = GUIDvalue::generate();
    EXPECT_THROW(ben.endWriteData(&next, &episode, "late", false), CentralModelHasNewVersionException);
    EXPECT_EQ(store->latest().user, "ana");
    EXPECT_EQ(store->versions().size(), 2u);
}

// Each attempt forks a writer that commits without pause, kills it after 2 to 29 milliseconds and
// looks at the file afterwards. The file is kept from one attempt to the next, so it has to
// survive ten kills in a row.
TEST_F(CentralStoreTest, AWriterKilledAtAnyMomentLeavesTheCentralAtAWholeVersion)
{
    writeVersion(provider);
    for (int attempt = 0; attempt < 10; ++attempt) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The child opens its own connection, because an SQLite connection must not be used
            // across a fork.
            ModelAccessProvider own(openCentral(path), "ben");
            // The loop has no way out, so the child cannot run on into the parent's checks; the
            // signal ends it.
            for (;;)
                writeVersion(own, "7");
        }
        usleep(useconds_t(2000 + attempt * 3000));
        kill(writer, SIGKILL);
        // Waits until the writer is really gone, so that it holds no lock on the file and leaves
        // no zombie when the file is opened again.
        waitpid(writer, nullptr, 0);

        const std::shared_ptr<CentralStore> reopened = openCentral(path);
        EXPECT_TRUE(reopened->isSound());
        const CentralVersion latest = reopened->latest();
        EXPECT_EQ(reopened->versions().size(), std::size_t(latest.count));
        // Every version has all its streams, or is not there at all.
        const Arr<CentralStream> newest = reopened->streamsChanged({12}, latest.count - 1, latest.count);
        EXPECT_EQ(newest.size(), 2u);
    }
}

TEST_F(CentralStoreTest, BorrowingIsAllOrNothingAndNamesTheOwner)
{
    writeVersion(provider);
    const ElementId a(7), b(8), c(9);
    // An empty result means that the borrowing went through; a refusal comes back as a value. The
    // last argument is the version that the borrower's copy has.
    EXPECT_FALSE(store->borrow("ana", {a, b}, {0}, 1));
    // c is free and b is ana's. The refusal names b, and the owners below show that c was not left
    // with ben either.
    const std::optional<BorrowRefusal> refused = store->borrow("ben", {c, b}, {0}, 1);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->owner, "ana");
    EXPECT_EQ(refused->element, b);
    EXPECT_THAT(store->elementOwners(),
                testing::ElementsAre(testing::Pair(a, AString("ana")), testing::Pair(b, AString("ana"))));

    // What the central has newer than the copy cannot be borrowed, even when nobody holds it.
    store->relinquish("ana", false);
    const CentralVersion base = store->latest();
    // Version 2 changes c, so ben's copy at version 1 is behind for that element. The refusal has
    // no owner, as nobody holds c, and the same request from version 2 goes through.
    store->commit(base, {.generation = base.generation, .count = 2, .episode = GUIDvalue::generate(), .user = "ana"},
                  {}, {.changed = {c}});
    const std::optional<BorrowRefusal> atRisk = store->borrow("ben", {c}, {0}, 1);
    ASSERT_TRUE(atRisk);
    EXPECT_TRUE(atRisk->owner.empty());
    EXPECT_FALSE(store->borrow("ben", {c}, {0}, 2));
    EXPECT_EQ(store->elementHistory(c), std::pair(AString("ana"), AString("ana")));
    // A copy that takes an element for new, as one that an undo brought back, changes it all the same.
    store->relinquish("ben", false);
    const CentralVersion second = store->latest();
    store->commit(second,
                  {.generation = second.generation, .count = 3, .episode = GUIDvalue::generate(), .user = "ben"}, {},
                  {.added = {c}});
    EXPECT_TRUE(store->borrow("ana", {c}, {0}, 2));
    // The first name stays with ana although the commit listed c as added, and the second follows
    // the latest commit. The borrow before it fails because c changed in version 3 and the copy is
    // at 2.
    EXPECT_EQ(store->elementHistory(c), std::pair(AString("ana"), AString("ben")));

    EXPECT_FALSE(store->borrowWorksets("ana", {3}));
    // Nobody holds element 20 itself. The refusal comes from workset 3, named with it, which ana
    // has borrowed as a whole.
    const std::optional<BorrowRefusal> workset = store->borrow("ben", {ElementId(20)}, {3}, 2);
    ASSERT_TRUE(workset);
    EXPECT_EQ(workset->workset, 3);
    EXPECT_EQ(workset->owner, "ana");
}

TEST_F(CentralStoreTest, AFileThatCannotBeOpenedIsRefusedWithItsPathAndHoldsNothingAfterwards)
{
    // Under the leak checker a connection left behind by the failed open fails the suite.
    const FilePath nowhere = folder / "missing/house.tlxc";
    try {
        SqliteConnection(nowhere, SqliteConnection::Mode::Create);
        ADD_FAILURE() << "opened";
    } catch (const ApplicationException& failure) {
        EXPECT_THAT(failure.getMessage().utf8(), testing::HasSubstr(nowhere.native()));
    }
}

TEST_F(CentralStoreTest, DamageIsFoundAndNamed)
{
    writeVersion(provider);
    EXPECT_TRUE(store->isSound());
    // Writes past the store, straight into its table, so the bytes change and nothing else does.
    // The check must notice, and a read must throw instead of handing out the changed bytes.
    store->connection().exec("UPDATE central_streams SET data = ? WHERE datakey = 12 AND stream = '0'",
                             {SqlBlob{"changed behind our back"}});
    EXPECT_FALSE(store->isSound());
    EXPECT_THROW(store->streamsChanged({12}, 0, 1), CentralModelCorruptException);

    // Three kinds of unusable file have to be told apart: one that is no database counts as
    // corrupt, while a good database without the central's tables and a path with no file both
    // count as not found.
    const FilePath garbled = folder.write("garbled.tlxc", std::string(4096, 'x'));
    EXPECT_THROW(openCentral(garbled), CentralModelCorruptException);
    const FilePath empty = folder / "empty.tlxc";
    SqliteConnection(empty, SqliteConnection::Mode::Create).exec("CREATE TABLE other (x INTEGER)");
    try {
        openCentral(empty);
        FAIL();
    } catch (const CentralModelException& failure) {
        EXPECT_EQ(failure.getState(), ModelServerStates::ModelNotFound);
    }
    try {
        openCentral(folder / "missing.tlxc");
        FAIL();
    } catch (const CentralModelException& failure) {
        EXPECT_EQ(failure.getState(), ModelServerStates::ModelNotFound);
    }
    try {
        // Creating over an existing central is refused, so a mistaken path cannot wipe a model.
        CentralStore::create(std::make_unique<SqliteConnection>(path, SqliteConnection::Mode::Create),
                             GUIDvalue::generate());
        FAIL();
    } catch (const CentralModelException& failure) {
        EXPECT_EQ(failure.getState(), ModelServerStates::ModelAlreadyExists);
    }
}

} // namespace
} // namespace tlv
