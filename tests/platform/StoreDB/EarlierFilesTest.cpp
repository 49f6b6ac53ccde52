#include "StoreDB/ModelFile.h"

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
    {"house-v1.tlx", 1},
    {"house-v2.tlx", 2},
    {"house-v3.tlx", 3},
    {"furniture-template-v1.tqt", 1},
    {"metric-template-v1.ttx", 1},
};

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
        EXPECT_EQ(fieldsOf(*reopened), fieldsOf(*opened));
    }
}

TEST(EarlierFilesTest, TheFamilyNamesOfTheFirstVersionBecomeFamiliesThatOwnTheirTypes)
{
    const TestDocument house(openModel(earlierFiles / "house-v1.tlx").value());
    EXPECT_FALSE(house->idsOf<FamilyBase>().empty());
    for (ElementId id : house->idsOf<FamilySymbol>()) {
        const FamilySymbol& symbol = *house->getElement<FamilySymbol>(id);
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
    writer("keyPoints", first.keyPoints);

    WalkthroughPath read;
    FieldReader reader(bytes, ModelFormat::v1);
    read.visitFields(reader);
    EXPECT_TRUE(reader.atEnd());
    ASSERT_TRUE(read.isValid());
    EXPECT_EQ(read.keyPoints, first.keyPoints);
    EXPECT_EQ(read.frameCount, WalkthroughPath::defaultFrameCount);
    EXPECT_GT(read.evaluate(0).look.x, 0);
    EXPECT_GT(read.evaluate(2).look.y, 0);
}

} // namespace
} // namespace tlv
