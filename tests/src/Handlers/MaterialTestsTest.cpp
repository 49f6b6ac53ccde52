/*
 * Runs the batch commands that upgrade, check and clean materials over a folder of sample files,
 * and reads the results from the logs and from the saved house. The constructor fills a scratch
 * tree with tables and models; a command is given that folder through the file dialog, works on
 * the files below it and leaves its log there. The later upgrades look materials up by the names
 * the first one gives, so tests that need them run the commands in sequence. The last tests feed
 * damaged libraries and tables and check what must hold whatever the damage.
 */
#include "TalvoUI/Handlers/System/BatchTests/MaterialTests.h"
#include "Bedrock/Files/FileUtil.h"
#include "Samples/BatchFixtures.h"
#include "StoreDB/ManageDocOpen.h"
#include "StoreDB/ModelFile.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Materials/MaterialElem.h"
#include "TalvoDB/Materials/MaterialTable.h"
#include "TalvoDB/Materials/PropertySets.h"
#include "TalvoDB/Parameters/CommonParams.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TestApp/AppTest.h"
#include "TestApp/DialogScript.h"
#include "TestBase/Mutator.h"
#include "TestBase/ScratchFolder.h"
#include "TestModel/ModelFixture.h"

#include <gmock/gmock.h>

#include <sstream>

namespace tlv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// A file that cannot be read gives no lines, so a missing log shows up as an empty list and not as
// an error of its own.
Arr<std::string> linesOf(const FilePath& path)
{
    std::istringstream text(FileUtil::readFile(path).value_or(""));
    Arr<std::string> lines;
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

class MaterialTestsTest : public AppTest {
protected:
    MaterialTestsTest() { EXPECT_TRUE(writeBatchFixtures(tree.path())); }

    // Queues the folder alone. The third upgrade asks for a library as well, so its tests queue
    // both answers themselves, folder first.
    void run(CoreId command)
    {
        dialogs.chooseFile(tree.path().asAString());
        this->command(command);
    }

    /// The materials of the house as its file holds them now, by name.
    Map<AString, Material> houseMaterials(Map<AString, AString>* comments = nullptr) const
    {
        return houseMaterialsIn(tree, comments);
    }
    /// None when the file cannot be read. The house is only read, not shown, as the batch tests read their files.
    static Map<AString, Material> houseMaterialsIn(const ScratchFolder& folder,
                                                   Map<AString, AString>* comments = nullptr)
    {
        const Stored<ADocument*> house =
            ModelFile::read(folder / "projects/house.tlx").and_then([](const ModelFile& file) {
                return file.load([](ADocument&) {});
            });
        Map<AString, Material> byName;
        if (!house)
            return byName;
        for (const auto& [id, material] : StyleSettings::of(**house).getMaterialTable().getMaterials()) {
            // The material is copied, since the document that owns it is closed before the map is
            // returned.
            byName[material->getName()] = *material;
            // The comment is a parameter of the element and not part of the material, so it is
            // fetched by id while the document is still open.
            if (comments)
                (*comments)[material->getName()] =
                    (*house)->getElement(id)->getParam(Param::comments.getId()).as<AString>();
        }
        // Closed by hand, because the file was loaded directly and no command will close it;
        // repeated calls would otherwise gather open documents.
        TalvoApplication::get().closeDocument(**house);
        return byName;
    }

    ScratchFolder tree;
    DialogScript dialogs;
};

TEST_F(MaterialTestsTest, TheUpgradeRenamesClassesAndDescribesAndLogsWhatItDoesNotKnow)
{
    run(Cmd::TestUpgradeMaterials);
    const Arr<std::string> log = linesOf(tree / "MaterialUpgrade.log");
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "Materials in upgrade table: 7");
    int blocks = 0;
    for (const std::string& line : log)
        blocks += line.starts_with("Number of ") ? 1 : 0;
    EXPECT_EQ(blocks, 4);
    EXPECT_THAT(log, Contains("Number of .tlx files: 4"));
    // One file that cannot be opened is logged, and the run goes on to the others.
    EXPECT_THAT(log, Contains("***Error: cannot open file"));
    EXPECT_THAT(log, Contains(StartsWith("***Discrepancy: material not in upgrade table: name=Garden Gravel, "
                                         "class=Stone, description=, keywords=")));

    const Map<AString, Material> materials = houseMaterials();
    // Brick, Common has become Masonry - Brick, so the old name must be gone. Garden Gravel is not
    // in the table and keeps its name.
    ASSERT_TRUE(materials.contains("Masonry - Brick"));
    const Material& brick = materials.at("Masonry - Brick");
    EXPECT_EQ(brick.getMaterialClass(), "Masonry");
    EXPECT_EQ(brick.getKeywords(), "brick;clay;wall");
    EXPECT_FALSE(materials.contains("Brick, Common"));
    EXPECT_TRUE(materials.contains("Garden Gravel"));

    // Reads the files as the upgrade left them, which is why the information log already shows the
    // new name.
    run(Cmd::TestCheckMaterials);
    const Arr<std::string> information = linesOf(tree / "MaterialInformation.log");
    EXPECT_THAT(information, Contains(StartsWith("\"Masonry - Brick\"\t\"Masonry\"\t\"Brick - Common\"\t\"Red clay")));
    EXPECT_THAT(information, Contains("//Number of files failed:\t2"));
    EXPECT_EQ(information.back().substr(0, 3), "//\t");
}

TEST_F(MaterialTestsTest, ClassesAppearancesAndPropertySetsFollowTheirTables)
{
    run(Cmd::TestUpgradeMaterials);
    // The table of this command knows the brick as Masonry - Brick, so the first upgrade has to
    // have run.
    run(Cmd::TestUpgradeMaterials2);
    EXPECT_THAT(linesOf(tree / "MaterialUpgrade2.log"), Contains("Materials in upgrade table: 3"));
    Map<AString, Material> materials = houseMaterials();
    EXPECT_EQ(materials.at("Masonry - Brick").getRenderingAsset_().getName(), "Brick - Glazed");
    // The class differs only in case, so it stays.
    EXPECT_EQ(materials.at("Finish - Plaster").getMaterialClass(), "Plaster");

    dialogs.chooseFile(tree.path().asAString()).chooseFile((tree / "PropertySets.xml").asAString());
    command(Cmd::TestUpgradeMaterials3);
    EXPECT_THAT(linesOf(tree / "MaterialUpgrade3.log"), Contains("Materials in upgrade table: 4"));
    ProjectRef house = ManageDocOpen::standardOpenDocumentFile(ModelPath(tree / "projects/house.tlx"));
    MaterialTable table = StyleSettings::of(*house.get()).getMaterialTable();
    // The material stores just the id of its property set; the set is an element of its own in the
    // house, so both steps are checked.
    const ElementId glulam =
        table.getMaterial(table.findByName("Wood - Glued Laminated Timber"))->getStructuralPropertySetId_();
    ASSERT_NE(house->getElement<PropertySetElement>(glulam), nullptr);
    EXPECT_EQ(house->getElement<PropertySetElement>(glulam)->getPropertySet().properties.at("density"), "420 kg/m3");
    // A material that gets no set keeps an invalid id.
    EXPECT_FALSE(table.getMaterial(table.findByName("Masonry - Brick"))->getStructuralPropertySetId_().isValid());
}

TEST_F(MaterialTestsTest, ABrokenLibraryImportsNothingAndTheFilesStayAsTheyWere)
{
    const std::optional<std::string> before = FileUtil::readFile(tree / "projects/house.tlx");
    // The set has no name and the root element is never closed.
    const FilePath broken = tree.write("broken.xml", "<propertySetLibrary><propertySet type=\"physical\"/>");
    dialogs.chooseFile(tree.path().asAString()).chooseFile(broken.asAString());
    command(Cmd::TestUpgradeMaterials3);
    EXPECT_THAT(linesOf(tree / "MaterialUpgrade3.log"),
                Contains("***Error: cannot import structural property set library"));
    // The files are compared byte for byte, so even saving the house again without a change could
    // show here.
    EXPECT_EQ(FileUtil::readFile(tree / "projects/house.tlx"), before);
}

TEST_F(MaterialTestsTest, CommentRemovalDeletesSystemMaterialsAndStripsTheListedComments)
{
    run(Cmd::TestUpgradedMaterialsRemoveComments);
    const Arr<std::string> log = linesOf(tree / "UMRemoveComments.log");
    EXPECT_EQ(log.front(), "Comments in table: 3");
    EXPECT_THAT(log, Contains("   Delete Material: Default Wall (system)"));
    Map<AString, AString> comments;
    const Map<AString, Material> materials = houseMaterials(&comments);
    EXPECT_FALSE(materials.contains("Default Wall (system)"));
    EXPECT_EQ(comments.at("Plaster"), "");
    EXPECT_EQ(comments.at("Oak Flooring"), "");
    // Its comment is not in the table, so it stays while the listed ones are emptied.
    EXPECT_EQ(comments.at("Glass"), "Clear float glass");
    EXPECT_EQ(comments.at("Garden Gravel"), "");
}

TEST_F(MaterialTestsTest, AMissingTableIsNamedAndNothingIsWritten)
{
    FileUtil::remove(tree / "MaterialUpgrade2.txt");
    dialogs.chooseFile(tree.path().asAString()).press(ButtonId::Ok);
    command(Cmd::TestUpgradeMaterials2);
    EXPECT_THAT(dialogs.last().text, HasSubstr("Cannot open file: " + (tree / "MaterialUpgrade2.txt").native()));
    // The table is needed before any work begins, so without it not even a log is started.
    EXPECT_FALSE(FileUtil::fileExists(tree / "MaterialUpgrade2.log"));
}

TEST(MaterialTableValue, TrimsAndUnquotesOnlyWhenBothQuotesAreThere)
{
    struct Case {
        const char* column;
        const char* value;
    };
    // Spaces go first, then a pair of quotes. A lone quote is not a pair and stays, while two
    // quotes with nothing between give an empty value. A comma inside quotes is kept, and leading
    // slashes are left alone here.
    constexpr Case cases[] = {
        {"  Brick  ", "Brick"}, {" \"Brick, Common\" ", "Brick, Common"},
        {"\"Brick", "\"Brick"}, {"\"", "\""},
        {"\"\"", ""},           {"//Brick", "//Brick"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(materialTableValue(c.column), c.value) << c.column;
}

TEST_F(MaterialTestsTest, ALibraryThatIsGarbledTruncatedOrAmbiguousIsRefusedWhole)
{
    // In order: no text, bytes that are not XML, elements left open, a different root, two names
    // that differ only in case, and a type that is not known. One bad set refuses the library as a
    // whole.
    const char* libraries[] = {
        "",
        "\xff\xfe garbage",
        "<propertySetLibrary><propertySet name=\"A\" type=\"physical\">",
        "<other/>",
        "<propertySetLibrary><propertySet name=\"A\" type=\"physical\"/><propertySet name=\"a\" "
        "type=\"physical\"/></propertySetLibrary>",
        "<propertySetLibrary><propertySet name=\"A\" type=\"sound\"/></propertySetLibrary>",
    };
    for (const char* text : libraries)
        EXPECT_EQ(PropertySetLibrary::importXml(document(), tree.write("library.xml", text), true), nullptr) << text;
    // A file that is not there gives the same null as one that cannot be understood.
    EXPECT_EQ(PropertySetLibrary::importXml(document(), tree / "missing.xml", true), nullptr);
    const auto library = PropertySetLibrary::importXml(document(), tree / "PropertySets.xml", true);
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->size(), 2U);
    EXPECT_FALSE(library->hasPropertySet_("Mineral Wool"));
}

TEST_F(MaterialTestsTest, ADamagedLibraryIsReadOrRefusedAndLeavesTheModelAlone)
{
    const std::string library = FileUtil::readFile(tree / "PropertySets.xml").value();
    const std::string before = modelSnapshot(document());
    Mutator mutator;
    for (int round = Mutator::rounds(300); round > 0; --round) {
        // The damage starts from the intact text in each round, and the last argument alternates
        // with the parity of the round, so both of its values meet damaged input.
        const FilePath damaged = tree.write("damaged.xml", mutator.damage(library));
        // Some damage still leaves a readable library, so null and a small library both pass; what
        // counts is that the read ends properly.
        if (const auto read = PropertySetLibrary::importXml(document(), damaged, round % 2 == 0)) {
            EXPECT_LE(read->size(), 3U);
        }
    }
    // The import is handed the open document, yet reading a library alone must not change it.
    EXPECT_EQ(modelSnapshot(document()), before);
}

TEST_F(MaterialTestsTest, DamagedTablesChangeOnlyWhatTheyNameAndLeaveEveryMaterialNamedOnce)
{
    const std::string checkIn = FileUtil::readFile(tree / "MaterialUpgrade2.txt").value();
    const std::string structural = FileUtil::readFile(tree / "MaterialUpgrade3.txt").value();
    // The house alone, so that each round reads both tables but opens one file.
    const ScratchFolder houseOnly;
    houseOnly.write("projects/house.tlx", FileUtil::readFile(tree / "projects/house.tlx").value());
    // The model that is open meanwhile stays as it was.
    openSampleHouse();
    ADocument& open = document();
    // Records the open model, so that each round can ask for the differences; an empty text means
    // none.
    const KeptModel kept(open);
    Mutator mutator;
    for (int round = Mutator::rounds(8); round > 0; --round) {
        // Both tables are damaged afresh from their intact text, while the house file carries over
        // what earlier rounds did to it.
        houseOnly.write("MaterialUpgrade2.txt", mutator.damage(checkIn));
        houseOnly.write("MaterialUpgrade3.txt", mutator.damage(structural));
        dialogs.chooseFile(houseOnly.path().asAString());
        command(Cmd::TestUpgradeMaterials2);
        dialogs.chooseFile(houseOnly.path().asAString()).chooseFile((tree / "PropertySets.xml").asAString());
        command(Cmd::TestUpgradeMaterials3);
        ASSERT_THAT(takeErrors(), testing::IsEmpty());
        ASSERT_EQ(kept.changesIn(open), "");
        // The count is logged however badly the table was damaged, which shows that the command
        // got as far as reading it.
        ASSERT_THAT(linesOf(houseOnly / "MaterialUpgrade2.log"), Contains(StartsWith("Materials in upgrade table: ")));
        Set<AString> names;
        for (const auto& [name, material] : houseMaterialsIn(houseOnly)) {
            ASSERT_FALSE(name.empty());
            // Compared in upper case, so Glass and glass would count as one name used twice.
            ASSERT_TRUE(names.insert(name.asUpper()).second) << name.utf8();
        }
        // An unreadable house gives an empty map, and then the loop above would have checked
        // nothing.
        ASSERT_FALSE(names.empty());
    }
}

TEST_F(MaterialTestsTest, TheTableRefusesEmptyAndTakenNamesAndUndoes)
{
    const SampleHouse house = openSampleHouse();
    MaterialTable table = StyleSettings::of(document()).getMaterialTable();
    const ElementId brick = house.materials.front();
    // Nothing, blanks alone, and a name that is taken once case is ignored, since the house has a
    // Glass.
    for (const char* name : {"", "  ", "glass"}) {
        dialogs.dismiss();
        // The refusal comes as a message; dismissing it rolls the transaction back, so the old
        // name must still be there.
        EXPECT_EQ(edit([&] { table.replaceMaterial(brick, table.getMaterial(brick)->clone(name)); }),
                  TransactionStatus::RolledBack)
            << name;
        EXPECT_EQ(table.getMaterialName(brick), "Brick, Common");
        // The name glass is the only one that starts with g, and so the only one that expects the
        // message about a taken name.
        EXPECT_THAT(dialogs.last().text, HasSubstr(*name == 'g' ? "Another material" : "needs a name"));
    }
    edit([&] { table.replaceMaterial(brick, table.getMaterial(brick)->clone("Brick, Facing")); });
    EXPECT_EQ(table.getMaterialName(brick), "Brick, Facing");
    // The accepted renaming is one step, and a single undo brings the first name back.
    command(Cmd::EditUndo);
    EXPECT_EQ(table.getMaterialName(brick), "Brick, Common");
}

} // namespace
} // namespace tlv
