/*
 * Checks the ways a family file gets into a project, together with the type catalogs beside such
 * files, the moving aside of files that failed, and the opening of documents without questions.
 * The fixture writes one set of sample files for the whole suite and gives each test a fresh
 * project and scratch folder. Most loads go through load(), which wraps the call in a transaction
 * and turns failure into null. The refusals are checked as closely as the successes: by a snapshot
 * of the project, by the journal's text or by the files left on disk.
 */
#include "Bedrock/Files/FileUtil.h"
#include "Samples/BatchFixtures.h"
#include "ShapeKit/Lengths.h"
#include "StoreDB/Families/FamilyFileUtils.h"
#include "StoreDB/Families/FamilyTypeCatalog.h"
#include "StoreDB/Families/ManageDocLoadFamily.h"
#include "StoreDB/ManageDocOpen.h"
#include "StoreDB/ModelFile.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Families/FamilyBase.h"
#include "TalvoDB/Families/FamilySymbol.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TestBase/ScratchFolder.h"
#include "TestBase/TestJournal.h"
#include "TestModel/ModelFixture.h"

#include <gmock/gmock.h>

namespace tlv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The batch fixtures are written once for all tests of the file.
class FamilyLoadTest : public testing::Test {
protected:
    // Runs once before the first test. The folder is made on the heap because a static object
    // would live on past the suite, until the program ends.
    static void SetUpTestSuite()
    {
        fixtures = new ScratchFolder;
        ASSERT_TRUE(writeBatchFixtures(fixtures->path()));
    }
    // exchange leaves null behind, so no stale pointer to the deleted folder remains.
    static void TearDownTestSuite() { delete std::exchange(fixtures, nullptr); }

    static FilePath fixture(const char* path) { return *fixtures / FilePath(path); }

    /// Loads in a transaction of its own, and answers the new family or null.
    FamilyBase* load(const FilePath& path, const LoadFamAuxData* aux = nullptr)
    {
        ElementId family;
        Transaction transaction(TransactionIdentity(), project.get(), "Load");
        const Err result = ManageDocLoadFamily::loadFamilyDocument(*project, path, &family, aux, {});
        // Commits after a failed load too, so anything such a load left in the project would show
        // up in the snapshot that a test compares.
        transaction.commit();
        return succeeded(result) ? project->getElement<FamilyBase>(family) : nullptr;
    }

    // Keeps the order of getSymbolIds, on which the tests rely when they take front() or back() as
    // the type of a certain name.
    Arr<AString> typeNames(const FamilyBase& family) const
    {
        Arr<AString> names;
        for (ElementId id : family.getSymbolIds())
            names.push_back(project->getElement(id)->getName());
        return names;
    }

    static ScratchFolder* fixtures;
    TestDocument project;
    ScratchFolder scratch;
};

ScratchFolder* FamilyLoadTest::fixtures = nullptr;

TEST_F(FamilyLoadTest, AFamilyFileBecomesAFamilyThatOwnsCopiesOfItsTypes)
{
    const std::size_t documentsBefore = TalvoApplication::get().documents().size();
    FamilyBase* desk = load(fixture("families/furniture/Desk.tqf"));
    ASSERT_TRUE(desk);
    EXPECT_EQ(desk->getName(), "Desk");
    EXPECT_THAT(typeNames(*desk), ElementsAre("1200 x 600"));
    const auto* type = project->getElement<FamilySymbol>(desk->getSymbolIds().front());
    EXPECT_EQ(type->getFamilyName(), "Desk");
    EXPECT_EQ(type->getCategoryId(), CAT_Furniture);
    // Loading may open the family file as a document, but it must not leave one open.
    EXPECT_EQ(TalvoApplication::get().documents().size(), documentsBefore);

    // The types belong to the family, so deleting the family must take them along.
    project.edit([&] { project->deleteElementAndChildren(desk->getId()); });
    EXPECT_TRUE(project->idsOf<FamilySymbol>().empty());
}

TEST_F(FamilyLoadTest, ACatalogLoadsItsTypesInPlaceOfTheFamilysOwn)
{
    FileOpenFamilyData catalog;
    ASSERT_EQ(catalog.initFileOpenFamilyTypesData(project.get(), fixture("families/furniture/Desk.tqf")), Err::Success);
    // The catalog beside Desk.tqf has two rows, and these replace the type "1200 x 600" that the
    // plain load brings in.
    ASSERT_EQ(catalog.getDataValues().size(), 2U);
    const LoadFamAuxData aux(&catalog, false);
    FamilyBase* desk = load(fixture("families/furniture/Desk.tqf"), &aux);
    ASSERT_TRUE(desk);
    EXPECT_THAT(typeNames(*desk), ElementsAre("Desk 1400", "Desk 1600"));
    // The last type is "Desk 1600". Its size is compared after conversion with millimeters(), as
    // the catalog's numbers are not in the model's own unit.
    const auto* wide = project->getElement<FamilySymbol>(desk->getSymbolIds().back());
    EXPECT_NEAR(wide->getWidth(), millimeters(1600), 1e-9);
    EXPECT_NEAR(wide->getDepth(), millimeters(800), 1e-9);
}

TEST_F(FamilyLoadTest, ACatalogIsReadWholeOrNotAtAll)
{
    const FilePath family = scratch / "Table.tqf";
    FileOpenFamilyData catalog;
    // Table.tqf itself is never written. The catalog is sought by the family's path, as Table.txt
    // in the same folder, and having none is told apart from having a bad one.
    EXPECT_EQ(catalog.initFileOpenFamilyTypesData(project.get(), family), Err::NotApplicable);

    // Blank rows are skipped and spaces around a number ignored, so the first text gives two
    // types; a header alone is a valid catalog of none. The others each break one rule: a header
    // must exist, its columns must be known and differ by more than case, rows must have as many
    // cells as the header, names must be present, unique and valid UTF-8, and sizes must be
    // finite, above zero and not absurdly large.
    const struct {
        const char* text;
        Err result;
        std::size_t types;
    } cases[] = {
        {"Type,Width\r\nSmall,800\r\n\r\nLarge, 1600 \r\n", Err::Success, 2},
        {"Type,Height\n", Err::Success, 0},
        {"", Err::BadInput, 0},
        {"Type,Colour\nOak,1\n", Err::BadInput, 0},
        {"Type,Width,width\nA,1,2\n", Err::BadInput, 0},
        {"Type,Width\nA,800,900\n", Err::BadInput, 0},
        {"Type,Width\nA\n", Err::BadInput, 0},
        {"Type,Width\n,800\n", Err::BadInput, 0},
        {"Type,Width\nA,wide\n", Err::BadInput, 0},
        {"Type,Width\nA,0\n", Err::BadInput, 0},
        {"Type,Width\nA,1e300\n", Err::BadInput, 0},
        {"Type,Width\nA,nan\n", Err::BadInput, 0},
        {"Type,Width\nA,800\nA,900\n", Err::BadInput, 0},
        {"Type,Width\n\xff\xfe,800\n", Err::BadInput, 0},
    };
    // One catalog object serves all cases, so a failed read must also clear what an earlier one
    // left: after the first text it holds two types, and a bad text has to bring it back to none.
    for (const auto& [text, result, types] : cases) {
        scratch.write("Table.txt", text);
        EXPECT_EQ(catalog.initFileOpenFamilyTypesData(project.get(), family), result) << text;
        EXPECT_EQ(catalog.getDataValues().size(), types) << text;
        EXPECT_EQ(catalog.getError().empty(), result == Err::Success) << text;
    }
}

TEST_F(FamilyLoadTest, WhatCannotBeLoadedLeavesTheProjectAsItWas)
{
    // Compared again after four refusals: a garbled file, a project, a path with no file and a
    // family template.
    const std::string before = modelSnapshot(*project);
    const RecordedJournal journal;
    EXPECT_FALSE(load(fixture("families/broken/Broken.tqf")));
    EXPECT_FALSE(load(fixture("projects/house.tlx")));
    EXPECT_FALSE(load(fixture("families/missing.tqf")));
    EXPECT_FALSE(load(fixture("templates/Families/Furniture.tqt")));
    EXPECT_EQ(modelSnapshot(*project), before);
    EXPECT_THAT(journal.text(), HasSubstr("Broken.tqf is not a Talvo file"));
    EXPECT_THAT(journal.text(), HasSubstr("house.tlx holds no family"));

    ASSERT_TRUE(load(fixture("families/doors/Flush Door.tqf")));
    // Another file in another folder, but the family's name decides, and the project has a Flush
    // Door by now.
    EXPECT_FALSE(load(fixture("families/doors/old/Flush Door.tqf")));
    EXPECT_THAT(journal.text(), HasSubstr("has a family named Flush Door already"));

    ElementId family;
    // Desk.tqf loads well elsewhere in these tests. Here the call is made with no transaction
    // open, and that alone makes it fail.
    EXPECT_EQ(
        ManageDocLoadFamily::loadFamilyDocument(*project, fixture("families/furniture/Desk.tqf"), &family, nullptr, {}),
        Err::Failure);
    EXPECT_FALSE(family.isValid());
}

TEST_F(FamilyLoadTest, AFailedFileMovesOutWithItsFolderAndReplacesNothing)
{
    const FilePath root = scratch / "tree";
    const FilePath failures = scratch / "tree-FAILED";
    const FilePath first = scratch.write("tree/a/Same.tqf", "first");
    const FilePath second = scratch.write("tree/b/Same.tqf", "second");
    // The path below root is repeated below failures: tree/a/Same.tqf goes to
    // tree-FAILED/a/Same.tqf. Two files of the same name therefore do not collide.
    EXPECT_TRUE(FamilyFileUtils::moveBadFilesOut(first, root, failures));
    EXPECT_TRUE(FamilyFileUtils::moveBadFilesOut(second, root, failures));
    EXPECT_EQ(FileUtil::readFile(failures / "a/Same.tqf"), "first");
    EXPECT_EQ(FileUtil::readFile(failures / "b/Same.tqf"), "second");

    const FilePath again = scratch.write("tree/a/Same.tqf", "again");
    // The target is taken by the first move, so the file stays where it is and both keep their
    // text.
    EXPECT_FALSE(FamilyFileUtils::moveBadFilesOut(again, root, failures));
    EXPECT_EQ(FileUtil::readFile(again), "again");
    EXPECT_EQ(FileUtil::readFile(failures / "a/Same.tqf"), "first");
    // Refused as it does not lie under root, which leaves no relative path to repeat; the next one
    // is refused because there is no such file.
    EXPECT_FALSE(FamilyFileUtils::moveBadFilesOut(scratch.write("elsewhere.tqf", "x"), root, failures));
    EXPECT_FALSE(FamilyFileUtils::moveBadFilesOut(root / "a/gone.tqf", root, failures));
}

TEST_F(FamilyLoadTest, AnUnattendedOpenAsksNothingAndLeavesOpenDocumentsAlone)
{
    const RecordedJournal journal;
    // Takes either the file to open or a template to start from; the other path is left empty.
    const auto open = [](DocumentKind kind, const FilePath& path, const FilePath& templatePath) {
        return ManageDocOpen::specialOpenDocumentFile(DocTemplateSpec(kind), path.asAString(), templatePath.asAString(),
                                                      true, true, UnitSystem::Imperial);
    };
    ProjectRef house;
    house.acceptToOwn(open(DocumentKind::Project, fixture("projects/house.tlx"), {}));
    ASSERT_TRUE(house.isValidProject());
    // The save path is held in canonical form, so the fixture's path needs the same treatment
    // before they can be compared.
    EXPECT_EQ(house->getSavePath().asFilePath(), FileUtil::canonicalPath(fixture("projects/house.tlx")));
    // A file already open in the session is refused both as the document to open and as the
    // template for a new one.
    EXPECT_FALSE(open(DocumentKind::Project, fixture("projects/house.tlx"), {}).isValidProject());
    EXPECT_FALSE(open(DocumentKind::Project, {}, fixture("projects/house.tlx")).isValidProject());
    EXPECT_THAT(journal.text(), HasSubstr("house.tlx is open in this session already"));

    ProjectRef copy;
    copy.acceptToOwn(open(DocumentKind::Family, {}, fixture("families/furniture/Desk.tqf")));
    ASSERT_TRUE(copy.isValidProject());
    EXPECT_EQ(copy->getKind(), DocumentKind::Family);
    // Started from a template, the document has no file of its own yet, and it takes the unit
    // system that was asked for.
    EXPECT_TRUE(copy->getSavePath().isEmpty());
    EXPECT_EQ(copy->getDisplayUnitSystem(), UnitSystem::Imperial);

    EXPECT_FALSE(open(DocumentKind::Project, fixture("projects/damaged.tlx"), {}).isValidProject());
    EXPECT_THAT(journal.text(), HasSubstr("damaged.tlx is damaged"));

    const std::size_t open_ = TalvoApplication::get().documents().size();
    // Two references now share the family document. With n documents open, releasing the first
    // leaves n, releasing the last closes it and leaves n - 1, and closing the house leaves n - 2.
    ProjectRef shared = copy;
    copy.release();
    EXPECT_EQ(TalvoApplication::get().documents().size(), open_);
    shared.release();
    EXPECT_EQ(TalvoApplication::get().documents().size(), open_ - 1);
    ManageDocOpen::closeDocumentFile(house);
    EXPECT_FALSE(house.isValidProject());
    EXPECT_EQ(TalvoApplication::get().documents().size(), open_ - 2);
}

} // namespace
} // namespace tlv
