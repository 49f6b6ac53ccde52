/*
 * Runs the batch retrieval, load-and-save, catalog and open/close commands over a fixture tree
 * that includes a damaged project and a broken family. Outcomes are read from the journal's
 * comments, the errors and warnings taken, the result files below the journal folder, and the
 * folders of failed files beside the source. Dialog answers have to be queued before the command
 * that asks for them. Several tests run commands in sequence, where a later run depends on files
 * that an earlier one moved or left in place.
 */
#include "Bedrock/Diagnostics/DebugModes.h"
#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Files/FileUtil.h"
#include "Samples/BatchFixtures.h"
#include "ShellMFC/Views/ManageViewWindows.h"
#include "StoreDB/ManageDocOpen.h"
#include "StoreDB/ModelFile.h"
#include "TalvoDB/Document/BatchSupport.h"
#include "TalvoDB/Document/DocumentLoadStoreOptions.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Families/FamilyBase.h"
#include "TalvoDB/Families/FamilySymbol.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoUI/Handlers/System/BatchTests/BatchFileUtils.h"
#include "TalvoUI/Handlers/System/BatchTests/BatchTestFramework.h"
#include "TestApp/AppTest.h"
#include "TestApp/DialogScript.h"
#include "TestBase/ScratchFolder.h"
#include "TestBase/TestJournal.h"
#include "TestBase/WarningLog.h"

#include <gmock/gmock.h>

namespace tlv {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using testing::UnorderedElementsAre;

class BatchTestsTest : public AppTest {
protected:
    BatchTestsTest() { EXPECT_TRUE(writeBatchFixtures(tree.path())); }

    FilePath fixture(const char* path) const { return tree / FilePath(path); }
    static FilePath journalFolder() { return AutoName::journalDirectory(); }

    /// The files below a folder, relative to it.
    static Arr<std::string> filesBelow(const FilePath& folder)
    {
        Arr<FilePath> files;
        FileUtil::listFilesRecursively(folder, "*", files);
        // The extra 1 drops the separator: below /t/fam, the file /t/fam/old/a.tqf becomes
        // old/a.tqf. The folder must therefore come without a trailing slash.
        Arr<std::string> relative;
        for (const FilePath& file : files)
            relative.push_back(file.native().substr(folder.native().size() + 1));
        return relative;
    }

    /// The text of the journal's comments, without their marks.
    std::string comments() const
    {
        // Covers the whole recorded journal, so after several runs in one test the text holds the
        // comments of all of them.
        std::string text;
        std::istringstream lines(journal.text());
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with("# "))
                text += line.substr(2) + "\n";
        }
        return text;
    }

    // Queues a single answer, the folder or file to work on, before starting the command. Runs
    // that ask more than that need the other answers scripted by the test.
    void runInFolder(CoreId command, const FilePath& folder)
    {
        dialogs.chooseFile(folder.asAString());
        // The parameter hides the inherited method of the same name, so the call needs this->.
        this->command(command);
    }

    ScratchFolder tree;
    DialogScript dialogs;
    RecordedJournal journal;
};

TEST_F(BatchTestsTest, RetrievalOpensTheModelAndEveryViewInTurnAndKeepsTheLastOpen)
{
    runInFolder(Cmd::TestRetrieval, fixture("projects/house.tlx"));
    ASSERT_EQ(TalvoApplication::get().documents().size(), 1U);
    ADocument& house = *TalvoApplication::get().documents().front();
    EXPECT_EQ(house.getTitleForDisplay(), "house.tlx");
    EXPECT_EQ(ManageViewWindows::instance().windows(&house).size(), 1U);
    EXPECT_THAT(comments(), HasSubstr("regenerated"));
    // Drawing export depends on DebugTestRetrievalExport, which this test leaves off.
    EXPECT_THAT(filesBelow(journalFolder()), Not(Contains(HasSubstr(".krz"))));
}

TEST_F(BatchTestsTest, RetrievalMayDetachAWorksharedModelFromItsCentral)
{
    const FilePath shared = tree / "shared.tlx";
    {
        // The inner scope ends this owning reference before a retrieval starts, since the loop
        // expects exactly one open document.
        ProjectRef model;
        model.acceptToOwn(ManageDocOpen::specialOpenDocumentFile(DocTemplateSpec(DocumentKind::Project), {},
                                                                 fixture("projects/small/lattice.tlx").asAString(),
                                                                 true, false, UnitSystem::Metric));
        // Setting the fact before saving turns a plain model into a workshared file on disk, for
        // which detaching makes a difference.
        model->setFact(worksharingEnabled, true);
        ASSERT_TRUE(saveModel(*model.get(), shared));
    }
    // Detaching comes last, so that the check after the loop can show that the choice made for one
    // retrieval does not stay behind in the load options.
    for (const bool detach : {false, true}) {
        dialogs.answer([&](ADialog& dialog) {
            EXPECT_TRUE(dialog.operate("path", shared.asAString()) &&
                        dialog.operate("check", detach ? "true" : "false") && dialog.operate(ButtonId::Ok));
        });
        command(Cmd::TestRetrieval);
        ASSERT_EQ(TalvoApplication::get().documents().size(), 1U);
        ADocument& opened = *TalvoApplication::get().documents().front();
        EXPECT_EQ(opened.isWorksharingEnabled(), !detach);
        EXPECT_EQ(opened.getTitleForDisplay(), detach ? "shared (detached)" : "shared.tlx");
        TalvoApplication::get().closeAllDocuments();
    }
    EXPECT_EQ(getLoadStoreOptions_().detachFromCentral, DetachFromCentral::Keep);
}

TEST_F(BatchTestsTest, RetrievalExportsDrawingsOneByOneOrTogether)
{
    const DebugModes::ScopedDebugMode exporting(DebugModes::DebugTestRetrievalExport);
    runInFolder(Cmd::TestRetrievalLite, fixture("projects/house.tlx"));
    Arr<std::string> exported = filesBelow(journalFolder());
    std::erase_if(exported, [](const std::string& name) { return name.ends_with(".journal"); });
    EXPECT_THAT(exported, UnorderedElementsAre("house - Plan.krz", "house - Plan.hbq", "house.dgn"));
    EXPECT_THAT(FileUtil::readFile(journalFolder() / "house - Plan.krz").value_or(""),
                AllOf(StartsWith("TALVO FLAT DRAWING 1\nkind KRZ\nunits mm\ndrawing \""), HasSubstr("\nline "),
                      HasSubstr("\nfill "), HasSubstr("\nend\n")));

    // The old files are removed so that the next listing holds nothing but the second run's
    // output.
    for (const std::string& name : exported)
        FileUtil::remove(journalFolder() / FilePath(name));
    TalvoApplication::get().closeAllDocuments();
    // With both modes on, KRZ and HBQ come as one file per model instead of one per drawing, so "
    // - Plan" drops out of their names; the DGN name is the same either way.
    const DebugModes::ScopedDebugMode together(DebugModes::UseNewKRZHBQForRetrievalTests);
    runInFolder(Cmd::TestRetrieval, fixture("projects/house.tlx"));
    exported = filesBelow(journalFolder());
    std::erase_if(exported, [](const std::string& name) { return name.ends_with(".journal"); });
    EXPECT_THAT(exported, UnorderedElementsAre("house.krz", "house.hbq", "house.dgn"));
}

TEST_F(BatchTestsTest, AFolderRunMovesTheFilesThatFailedAsideAndSummarisesThem)
{
    const FilePath projects = fixture("projects");
    runInFolder(Cmd::TestProjRetrievalTree, projects);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("cannot open project file " + projects.native() + "/damaged.tlx")));
    // Without SkipAllWarningsWhenRunBatch a failed file is reported but stays where it is, which
    // leaves damaged.tlx in place for the second run.
    EXPECT_FALSE(FileUtil::dirExists(tree / "projects-FamRetrievalFAILED"));
    EXPECT_THAT(comments(), HasSubstr("testretrieval " + projects.native() + "/SHED.TLX"));

    const DebugModes::ScopedDebugMode counting(DebugModes::SkipAllWarningsWhenRunBatch);
    // Held open across the run: house.tlx has to be skipped with a comment and still be the only
    // open document afterwards.
    const ProjectRef users = ManageDocOpen::standardOpenDocumentFile(ModelPath(projects / "house.tlx"));
    // The trailing slashes must not end up in the name of the failure folder, which is expected
    // beside projects. Ok answers the closing summary.
    dialogs.chooseFile(AString(projects.native() + "//")).press(ButtonId::Ok);
    WarningLog warnings;
    command(Cmd::TestProjRetrievalTree);
    takeErrors();
    EXPECT_THAT(warnings.take(), ElementsAre(StartsWith("There were 1 DBG_WARNs, ERRORs, or INFOs.")));
    const FilePath failures = tree / "projects-FamRetrievalFAILED";
    EXPECT_THAT(filesBelow(failures), UnorderedElementsAre("damaged.tlx", "fail_summary.log"));
    EXPECT_FALSE(FileUtil::fileExists(projects / "damaged.tlx"));
    // house, lattice, SHED and damaged make 4; the skipped house.tlx counts in the total but not
    // as a failure.
    EXPECT_THAT(FileUtil::readFile(failures / "fail_summary.log").value_or(""), StartsWith("1 of 4 files failed."));
    EXPECT_THAT(dialogs.last().text, HasSubstr("1 of 4 files failed"));
    EXPECT_TRUE(FileUtil::fileExists(projects / "house.tlx"));
    EXPECT_THAT(comments(), HasSubstr(projects.native() + "/house.tlx is open in this session, and is left alone"));
    EXPECT_THAT(TalvoApplication::get().documents(), ElementsAre(users.get()));

    runInFolder(Cmd::TestProjRetrievalTree, tree / "templates");
    EXPECT_THAT(takeErrors(),
                ElementsAre(HasSubstr("no proper files found in " + tree.path().native() + "/templates")));
}

TEST_F(BatchTestsTest, TemplatesAreRegeneratedAsNewDocuments)
{
    runInFolder(Cmd::TestProjectTemplateRegenAllTree, fixture("templates"));
    runInFolder(Cmd::TestFamilyTemplateRegenAllTree, fixture("templates"));
    runInFolder(Cmd::TestFamRetrievalTree, fixture("families"));
    // A single error for three runs: both template runs pass, and only the broken family fails.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("cannot open project file " + tree.path().native() +
                                                    "/families/broken/Broken.tqf")));
    const std::string text = comments();
    EXPECT_THAT(text, HasSubstr("testretrieval " + tree.path().native() + "/templates/Metric.ttx"));
    EXPECT_THAT(text, HasSubstr("testretrieval " + tree.path().native() + "/templates/Families/Furniture.tqt"));
    EXPECT_THAT(text, Not(HasSubstr("US Customary.tgx")));
    EXPECT_TRUE(TalvoApplication::get().documents().empty());

    // Under TemplateCreation the family run does not accept .tqf files, so the folder that was
    // just processed now counts as having none.
    const DebugModes::ScopedDebugMode templates(DebugModes::TemplateCreation);
    runInFolder(Cmd::TestFamRetrievalTree, fixture("families"));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("no proper files found in ")));
}

TEST_F(BatchTestsTest, LoadAndSaveMirrorsTheTreeMovesFailuresAsideAndKeepsEarlierRuns)
{
    const FilePath families = fixture("families");
    const FilePath lastRun = journalFolder() / "fam_save_last";
    {
        const DebugModes::ScopedDebugMode counting(DebugModes::SkipAllWarningsWhenRunBatch);
        // Three questions are answered in order: the system of measurement, the folder, and the
        // closing summary.
        dialogs.press(ButtonId::Choice2).chooseFile(families.asAString()).press(ButtonId::Ok);
        WarningLog warnings;
        command(Cmd::TestLoadSaveFamilies);
        EXPECT_THAT(warnings.take(), ElementsAre(StartsWith("There were 1 DBG_WARNs")));
        EXPECT_THAT(takeErrors(),
                    ElementsAre(HasSubstr("load family failed on file " + families.native() + "/broken/Broken.tqf")));
        // Subfolders are mirrored in this mode, so the two files named Flush Door.tqf do not
        // collide.
        EXPECT_THAT(filesBelow(lastRun), UnorderedElementsAre("furniture/Desk.tqf", "furniture/Chair.tqf",
                                                              "doors/Flush Door.tqf", "doors/old/Flush Door.tqf"));
        EXPECT_THAT(filesBelow(tree / "families-LoadSaveFAILED"),
                    UnorderedElementsAre("broken/Broken.tqf", "fail_summary.log"));
    }
    // The first run moved Broken.tqf aside, and counting ended with its scope, so this run expects
    // neither an error nor a summary and no Ok is scripted.
    const DebugModes::ScopedDebugMode renaming(DebugModes::PreventOverridingFilesWithTheSameName);
    dialogs.press(ButtonId::Choice1).chooseFile(families.asAString());
    command(Cmd::TestLoadSaveFamilies);
    EXPECT_THAT(filesBelow(journalFolder() / "fam_save_0001"), Contains("doors/old/Flush Door.tqf"));
    // The files now land in one flat folder, so the second Flush Door.tqf gets the suffix (1). The
    // earlier results have moved to fam_save_0001.
    EXPECT_THAT(filesBelow(lastRun),
                UnorderedElementsAre("Desk.tqf", "Chair.tqf", "Flush Door.tqf", "Flush Door(1).tqf"));
    EXPECT_THAT(comments(), HasSubstr("Renamed file : " + lastRun.native() + "/Flush Door.tqf TO " + lastRun.native() +
                                      "/Flush Door(1).tqf"));
    EXPECT_TRUE(TalvoApplication::get().documents().empty());

    // Reopening the renamed file shows that it is a valid family with its one type intact, and not
    // just a new name in the listing.
    ProjectRef saved;
    saved.acceptToOwn(ManageDocOpen::specialOpenDocumentFile(DocTemplateSpec(DocumentKind::Family),
                                                             (lastRun / "Flush Door(1).tqf").asAString(), {}, true,
                                                             false, UnitSystem::Metric));
    ASSERT_TRUE(saved.isValidProject());
    const Arr<ElementId> types = saved->idsOf<FamilySymbol>();
    ASSERT_EQ(types.size(), 1U);
    EXPECT_EQ(saved->getElement(types.front())->getName(), "800 x 2000");
}

TEST_F(BatchTestsTest, AReplayOfAFamilyRunFailsOnTheFailedFileAndOnlyThere)
{
    const std::string records = "Command ID_TEST_LOAD_SAVE_FAMILIES\n"
                                "Dialog TaskDialog_Undefined_System_Of_Measurement choice2\n"
                                "Dialog FileDialog path " +
                                fixture("families").native() + "\nDialog FileDialog ok\n";
    EXPECT_THAT(replay(records), ElementsAre(HasSubstr("load family failed on file " + fixture("families").native() +
                                                       "/broken/Broken.tqf")));
    // With the broken folder gone, the same records replay without errors, which ties the failure
    // to that file. The second replay also moves the first one's results to fam_save_0001.
    FileUtil::remove(fixture("families/broken"));
    EXPECT_THAT(replay(records), IsEmpty());
    EXPECT_THAT(filesBelow(journalFolder() / "fam_save_last"), Contains("Desk.tqf"));
    EXPECT_TRUE(FileUtil::dirExists(journalFolder() / "fam_save_0001"));
}

TEST_F(BatchTestsTest, CatalogsLoadTheirTypesAndFamiliesWithoutOneAreSkippedSilently)
{
    dialogs.press(ButtonId::Choice2).chooseFile(fixture("families").asAString());
    command(Cmd::TestLoadFromFamTypeCatalogs);
    // Three outcomes are told apart: Chair's catalog can't be read and gives an error, Desk's
    // loads 2 types, and the Flush Door files leave no trace in the journal.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Failed to read type catalog for family " + tree.path().native() +
                                                    "/families/furniture/Chair.tqf")));
    const std::string text = comments();
    EXPECT_THAT(text, HasSubstr("test load 2 types from catalog of family " + tree.path().native() +
                                "/families/furniture/Desk.tqf"));
    EXPECT_THAT(text, HasSubstr("Load family was ok"));
    EXPECT_THAT(text, Not(HasSubstr("Flush Door.tqf")));
    EXPECT_FALSE(FileUtil::dirExists(journalFolder() / "fam_save_last"));
}

TEST_F(BatchTestsTest, SaveAllWritesAFileForEachFamilyOnlyAfterOk)
{
    openSampleHouse();
    dialogs.press(ButtonId::Cancel);
    command(Cmd::TestSaveAllFamilies);
    EXPECT_FALSE(FileUtil::dirExists(journalFolder() / "fam_save_last"));

    FamilyBase& sofa = *document().getElement<FamilyBase>(document().idsOf<FamilyBase>().back());
    // A family's name becomes its file name, so the slash has to be replaced: "../escape" is saved
    // as ".._escape.tqf". Unchanged, it would lead one folder up from fam_save_last, which is
    // where the last check looks.
    edit([&] { sofa.setName("../escape"); });
    dialogs.press(ButtonId::Ok);
    command(Cmd::TestSaveAllFamilies);
    const Arr<std::string> saved = filesBelow(journalFolder() / "fam_save_last");
    EXPECT_EQ(saved.size(), document().idsOf<FamilyBase>().size());
    EXPECT_THAT(saved, Contains(".._escape.tqf"));
    EXPECT_FALSE(FileUtil::fileExists(journalFolder() / "escape.tqf"));
}

TEST_F(BatchTestsTest, OpenCloseVisitsEveryKindAndLeavesTheUsersDocumentAlone)
{
    const SampleHouse house = openSampleHouse();
    ADocument* own = &document();
    WarningLog warnings;
    runInFolder(Cmd::TestOpenCloseAllFilesRecursively, tree.path());
    // The path given ends in a folder name and not in a known extension; that draws the warning
    // but does not stop the run.
    EXPECT_THAT(warnings.take(),
                ElementsAre("Your file path is weird, it should end in '.ttx', '.tlx', '.tqt', '.tqf'. '.tgx'"));
    EXPECT_THAT(takeErrors(), UnorderedElementsAre(
                                  HasSubstr("cannot open file " + tree.path().native() + "/families/broken/Broken.tqf"),
                                  HasSubstr("cannot open file " + tree.path().native() + "/projects/damaged.tlx")));
    const std::string text = comments();
    // The counts include files that fail to open: the 5 .tqf files are Desk, Chair, two Flush
    // Doors and Broken.
    for (const char* found : {"Found 1 files matching pattern *.ttx", "Found 1 files matching pattern *.tqt",
                              "Found 5 files matching pattern *.tqf", "Found 4 files matching pattern *.tlx",
                              "Found 1 files matching pattern *.tgx"})
        EXPECT_THAT(text, HasSubstr(found));
    EXPECT_THAT(text, HasSubstr("Opening file " + tree.path().native() + "/templates/US Customary.tgx ..."));
    EXPECT_THAT(TalvoApplication::get().documents(), ElementsAre(own));
    EXPECT_TRUE(document().isElementValid(house.southWall));
}

TEST_F(BatchTestsTest, OtherLibrariesRunTheFamilyTestsWithoutADialog)
{
    // No answers are scripted here, so the calls have to get by without asking.
    const DialogScript noDialogs;
    // Both calls return true although Broken.tqf fails in each, so a failed file does not fail the
    // run. It stays in place after the first call, and the second meets it again.
    EXPECT_TRUE(DocTestHandlersUtil::loadSave(fixture("families").asAString()));
    EXPECT_TRUE(DocTestHandlersUtil::famRetrival(fixture("families").asAString()));
    EXPECT_THAT(takeErrors(),
                ElementsAre(HasSubstr("load family failed on file"), HasSubstr("cannot open project file")));
    EXPECT_THAT(filesBelow(journalFolder() / "fam_save_last"), Contains("Desk.tqf"));
}

TEST_F(BatchTestsTest, ResultsNeverReplaceEarlierOnes)
{
    const FilePath folder = tree / "families/furniture";
    AString path = (folder / "Desk.tqf").asAString();
    FileUtil::memoryToFile("", folder / "Desk(1).tqf");
    // Changes the path it is given to the first free number: Desk.tqf and Desk(1).tqf exist, so
    // Desk(2).tqf results. A path with no file behind it stays as it is.
    renameExistingFile(path);
    EXPECT_EQ(FilePath(path), folder / "Desk(2).tqf");
    AString absent = (folder / "Sofa.tqf").asAString();
    renameExistingFile(absent);
    EXPECT_EQ(FilePath(absent), folder / "Sofa.tqf");

    // With 0001 to 0099 all taken, there is no number left to move fam_save_last to. The rotation
    // warns and hands back that same folder, with its earlier contents untouched.
    for (int number = 1; number <= 99; ++number)
        FileUtil::createDirectory(journalFolder() / FilePath(AString::format("fam_save_%04d", number)));
    const FilePath last = journalFolder() / "fam_save_last";
    FileUtil::createDirectory(last);
    FileUtil::memoryToFile("kept", last / "earlier.tqf");
    AString out;
    WarningLog warnings;
    rotateResultFolder(out, "fam_save", nullptr);
    EXPECT_THAT(warnings.take(), ElementsAre(HasSubstr("fam_save_last")));
    EXPECT_EQ(FilePath(out), last);
    EXPECT_EQ(FileUtil::readFile(last / "earlier.tqf"), "kept");

    // A gap in the numbers is reused: freeing 42 sends the old results to fam_save_0042. The path
    // passed as the third argument is rewritten to follow them, and fam_save_last is left empty.
    FileUtil::remove(journalFolder() / "fam_save_0042");
    AString follow = out;
    rotateResultFolder(out, "fam_save", &follow);
    EXPECT_EQ(FilePath(follow), journalFolder() / "fam_save_0042");
    EXPECT_EQ(FileUtil::readFile(journalFolder() / "fam_save_0042/earlier.tqf"), "kept");
    EXPECT_THAT(filesBelow(last), IsEmpty());
}

TEST_F(BatchTestsTest, DeletingASelectedElementShowsInTheCommitStatus)
{
    const SampleHouse house = openSampleHouse();
    // The sofa has to be selected before it is deleted, since the status must report both a
    // deletion and that a selected element was hit. The equality also rules out further flags.
    select({house.sofa});
    Transaction transaction(TransactionIdentity(), &document(), "Delete");
    document().deleteElementAndChildren(house.sofa);
    int status = 0;
    transaction.commitDeprecated(&status);
    EXPECT_EQ(status, CommitFlags::DeletedElements | CommitFlags::DeletedSelected);
}

} // namespace
} // namespace tlv
