/*
 * Opens files kept from earlier formats and checks that the upgrade loses nothing and that what is
 * saved afterwards reads back the same. Model files go through reading, loading, saving and
 * loading again; a central goes through its store first and then through a worksharing session
 * that sends a change to it. Kept files are read or copied to a scratch folder, and what a test
 * writes goes there, so the originals stay as they are for the next run.
 */
#include "StoreDB/ModelFile.h"

#include "Bedrock/Diagnostics/ADumpContext.h"
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Options/Options.h"
#include "StoreDB/Central/CentralStore.h"
#include "StoreDB/Central/SqliteConnection.h"
#include "StoreDB/Worksharing/WorksharingSession.h"
#include "TalvoDB/Building/Wall.h"
#include "TalvoDB/Document/UpgradeVersions.h"

#include "TalvoDB/Elements/ElementState.h"
#include "TalvoDB/Elements/GeometryFields.h"
#include "TalvoDB/Families/FamilyBase.h"
#include "TalvoDB/Families/FamilySymbol.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/Viewer.h"
#include "TalvoDB/Views/WalkthroughPath.h"
#include "TestBase/ScratchFolder.h"
#include "TestModel/ModelFixture.h"

#include <gmock/gmock.h>

namespace tlv {
namespace {

/// Files that earlier versions of the program wrote, kept as they came out of it.
const FilePath earlierFiles(TALVO_EARLIER_FILES);

struct EarlierFile {
    const char* name;
    int version;
};

constexpr EarlierFile earlierFileTable[] = {
    {"house-v1.tlx", 1},           {"house-v2.tlx", 2}, {"house-v3.tlx", 3}, {"furniture-template-v1.tqt", 1},
    {"metric-template-v1.ttx", 1},
};

// Describes each element as text under its id, so two documents can be compared as maps and a
// mismatch shows which element and field differ.
Map<ElementId, AString> fieldsOf(const ADocument& document)
{
    Map<ElementId, AString> fields;
    for (ElementId id : document.elements().all())
        fields.emplace(id, describeFields(*document.getElement(id)));
    return fields;
}

TEST(EarlierFilesTest, OpenWholeAndComeBackTheSameFromTheCurrentVersion)
{
    const ScratchFolder scratch;
    for (const EarlierFile& earlier : earlierFileTable) {
        SCOPED_TRACE(earlier.name);
        const Stored<ModelFile> file = ModelFile::read(earlierFiles / earlier.name);
        ASSERT_TRUE(file) << file.error().message.utf8();
        // Checked against the table, so a kept file that was replaced by a newer save would be
        // noticed; it would no longer test an upgrade.
        EXPECT_EQ(file->header.version, earlier.version);
        const Stored<ADocument*> loaded = file->load([](ADocument&) {});
        ASSERT_TRUE(loaded) << loaded.error().message.utf8();
        const TestDocument opened(*loaded);
        EXPECT_FALSE(opened->elements().all().empty());

        const FilePath saved = scratch / earlier.name;
        ASSERT_TRUE(saveModel(*opened, saved));
        const Stored<ModelFile> again = ModelFile::read(saved);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->header.version, modelFormatVersion);
        const TestDocument reopened(again->load([](ADocument&) {}).value());
        // The comparison is with the document after its upgrade, not with the old file, so it
        // holds the current format to a full round trip.
        EXPECT_EQ(fieldsOf(*reopened), fieldsOf(*opened));
    }
}

TEST(EarlierFilesTest, TheFamilyNamesOfTheFirstVersionBecomeFamiliesThatOwnTheirTypes)
{
    const TestDocument house(openModel(earlierFiles / "house-v1.tlx").value());
    EXPECT_FALSE(house->idsOf<FamilyBase>().empty());
    for (ElementId id : house->idsOf<FamilySymbol>()) {
        const FamilySymbol& symbol = *house->getElement<FamilySymbol>(id);
        // Follows the link both ways: from the type to its family by name, and back through the
        // family's own list of types.
        const FamilyBase* family = FamilyBase::find(*house, symbol.getFamilyName());
        ASSERT_NE(family, nullptr) << symbol.getFamilyName().utf8();
        EXPECT_THAT(family->getSymbolIds(), testing::Contains(id));
    }
}

TEST(EarlierFilesTest, AWalkthroughOfTheFirstVersionLooksAheadAlongItsPath)
{
    WalkthroughPath first;
    first.keyPoints = {{0, 0, 1.7}, {10, 0, 1.7}, {10, 10, 1.7}};
    std::string bytes;
    FieldWriter writer(bytes);
    // Writes the key points and nothing more, which is what the reader is to expect of format 1.
    // Reaching the end afterwards shows that it asked for no later field, and the frame count has
    // to come from the default.
    writer("keyPoints", first.keyPoints);

    WalkthroughPath read;
    FieldReader reader(bytes, ModelFormat::v1);
    read.visitFields(reader);
    EXPECT_TRUE(reader.atEnd());
    ASSERT_TRUE(read.isValid());
    EXPECT_EQ(read.keyPoints, first.keyPoints);
    EXPECT_EQ(read.frameCount, WalkthroughPath::defaultFrameCount);
    // The path runs along x and then turns along y, so the look must follow the first leg at 0 and
    // the second at 2. The file gave no directions; they come from the points.
    EXPECT_GT(read.evaluate(0).look.x, 0);
    EXPECT_GT(read.evaluate(2).look.y, 0);
}

/// Of each stream, its key, name and the version that wrote it.
Arr<std::tuple<int, std::string, std::int64_t>> streamVersions(const Arr<CentralStream>& streams)
{
    Arr<std::tuple<int, std::string, std::int64_t>> versions;
    for (const CentralStream& stream : streams)
        versions.emplace_back(stream.key, stream.name, stream.version);
    return versions;
}

TEST(EarlierFilesTest, ACentralOfTheFirstSchemaIsBroughtUpToDateAndReadsAsBefore)
{
    // Three versions: the shared house, its south wall raised, and one that changed nothing.
    const ScratchFolder scratch;
    const FilePath central = scratch / "house.tlxc";
    const std::optional<std::string> earlier = FileUtil::readFile(earlierFiles / "house-central-schema1.tlxc");
    // Opening the store changes the file to the current schema, so the test works on a copy.
    ASSERT_TRUE(earlier && FileUtil::memoryToFile(*earlier, central));
    auto store = std::make_unique<CentralStore>(
        std::make_unique<SqliteConnection>(central, SqliteConnection::Mode::OpenExisting));
    EXPECT_EQ(sqlInt(store->connection().query("SELECT value FROM central_meta WHERE name = 'schema'")[0][0]),
              CentralStore::schemaVersion);
    EXPECT_EQ(store->latest().count, 3);

    using Streams = Arr<std::tuple<int, std::string, std::int64_t>>;
    const Arr<int> header{int(DataKeyType::Header)};
    const Arr<int> elements{int(DataKeyType::ElementStreams)};
    // The header was written in version 1 and not again, so it keeps that number although the
    // central is at version 3.
    EXPECT_EQ(streamVersions(store->streamsChanged(header, 0, 3)), (Streams{{10, "", 1}}));
    EXPECT_EQ(streamVersions(store->streamsChanged(elements, 0, 3)),
              (Streams{{12, "0", 1}, {12, "1", 2}, {12, "2", 3}}));
    // The lower bound is left out and the upper one included: from 1 to 3 gives versions 2 and 3,
    // and from 3 to 3 gives nothing.
    EXPECT_EQ(streamVersions(store->streamsChanged(elements, 1, 3)), (Streams{{12, "1", 2}, {12, "2", 3}}));
    EXPECT_EQ(streamVersions(store->streamsChanged({1, 12}, 1, 2)), (Streams{{1, "", 2}, {12, "1", 2}}));
    EXPECT_THAT(store->streamsChanged({1, 2, 12}, 3, 3), testing::IsEmpty());
    // Closes this connection before the session opens the same file.
    store.reset();

    // A copy made from it takes in every version, and what it sends is read back as the newest.
    getOptionsForWrite()->writeProfileString("Worksharing", "LocalFolder", (scratch / "local").asAString());
    getOptionsForWrite()->writeProfileString("General", "Username", "ben");
    const TestDocument copy(WorksharingSession::openCentral({central.native()}).get());
    ASSERT_TRUE(copy.get());
    const Arr<ElementId> walls = copy->idsOf<Wall>();
    ASSERT_FALSE(walls.empty());
    const double height = copy->getElement<Wall>(walls.front())->getHeight();
    copy.edit([&] { copy->getElement<Wall>(walls.front())->setHeight(height + 1); });
    ASSERT_TRUE(WorksharingSession::of(*copy)->synchronize({}));
    CentralStore reopened(std::make_unique<SqliteConnection>(central, SqliteConnection::Mode::OpenExisting));
    const Arr<CentralStream> sent = reopened.streamsChanged(elements, 3, 4);
    // The raised wall arrives as one stream of version 4. The total of four below shows that it
    // was added beside the streams \"0\", \"1\" and \"2\" and replaced none of them.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].version, 4);
    EXPECT_EQ(streamVersions(reopened.streamsChanged(elements, 0, 4)).size(), 4u);
}

TEST(EarlierFilesTest, TheUpgradesOfADocumentStayWithItsLaterFiles)
{
    const auto upgradesOf = [](const ADocument& document) {
        ADumpContext output;
        dumpUpgradeVersions(output, document);
        return output.text().utf8();
    };
    const ScratchFolder scratch;
    const TestDocument opened(openModel(earlierFiles / "house-v2.tlx").value());
    // One line leads from the format of the file straight to the current one, without the formats
    // between.
    EXPECT_THAT(upgradesOf(*opened), testing::HasSubstr("\n  Format 2 upgraded to 4\n  Current format: 4\n"));

    ASSERT_TRUE(saveModel(*opened, scratch / "house-v2.tlx"));
    const TestDocument reopened(openModel(scratch / "house-v2.tlx").value());
    // Saving and opening in the current format is no upgrade, so the list stays as it was, with
    // nothing lost and nothing added.
    EXPECT_EQ(upgradesOf(*reopened), upgradesOf(*opened));

    const TestDocument fresh(openModel(earlierFiles / "house-v1.tlx").value());
    EXPECT_THAT(upgradesOf(*fresh), testing::HasSubstr("Format 1 upgraded to 4\n"));
    const TestDocument made;
    EXPECT_THAT(upgradesOf(*made),
                testing::HasSubstr("  None: the document was never read from a file of an earlier format\n"));
}

} // namespace
} // namespace tlv
