#include "Bedrock/Core/ScopeExit.h"
#include "Bedrock/Diagnostics/ADumpContext.h"
#include "Bedrock/Diagnostics/CrashReport.h"
#include "Bedrock/Diagnostics/DbgWarnInfo.h"
#include "Bedrock/Diagnostics/DebugModes.h"
#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Journal/ManageJournals.h"
#include "DrawKernel/View/Drawer.h"
#include "ShapeKit/Lengths.h"
#include "StoreDB/ModelFile.h"
#include "TalvoDB/Analysis/AnalyticalModel.h"
#include "TalvoDB/Analysis/Light.h"
#include "TalvoDB/Analysis/WatchElem.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Categories/GraphicsStyle.h"
#include "TalvoDB/Controls/DragCtrlElem.h"
#include "TalvoDB/Selection/SelectionFacts.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/DBView3d.h"
#include "TalvoDB/Views/DBViewPlan.h"
#include "TalvoDB/Worksharing/DocumentHistory.h"
#include "TalvoDB/Worksharing/ElementHistory.h"
#include "TalvoUI/Handlers/System/Debug/MemoryAnalysis.h"
#include "TestApp/AppTest.h"
#include "TestApp/DialogScript.h"
#include "TestBase/ScratchFolder.h"

#include <regex>

namespace tlv {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class DebugMenuTest : public AppTest {
protected:
    // Each test's debug output is a file in its own journal folder.
    DebugMenuTest() { ManageLogging::startNewDebugOutput(); }

    /// The file that the last message names.
    FilePath namedFile()
    {
        const std::string text = dialogs.last().text;
        std::smatch match;
        if (!std::regex_search(text, match, std::regex("(/[^ ,\n]*\\.(txt|tsv|csv))")))
            return {};
        return FilePath(match[1].str());
    }
    std::string contentsOfNamedFile() { return FileUtil::readFile(namedFile()).value_or(""); }

    /// What the debug output has been given since the last look.
    std::string output()
    {
        dbgOut().Flush();
        const std::string all = FileUtil::readFile(ManageLogging::debugOutputPath()).value_or("");
        std::string news = all.substr(std::min(seen, all.size()));
        seen = all.size();
        return news;
    }

    DialogScript dialogs;
    std::size_t seen = 0;
};

TEST_F(DebugMenuTest, TheTogglesShowTheirSwitchAndTwoRunsRestoreIt)
{
    openSampleHouse();
    const struct {
        CoreId command;
        std::function<bool()> isOn;
    } toggles[] = {
        {Cmd::DebugThinPrehighlight, [] { return Drawer::debug_getThinPrehighlighting(); }},
        {Cmd::DebugDrawVerySmallObjects, [] { return g_DEBUG_drawVerySmallObjects != 0; }},
        {Cmd::DebugOcclusionCulling, [] { return Drawer::getUseOcclusionCulling(); }},
    };
    for (const auto& [toggle, isOn] : toggles) {
        const bool before = isOn();
        EXPECT_EQ(commandState(toggle).isChecked(), before) << toggle.getCoreDescriptor();
        command(toggle);
        EXPECT_NE(isOn(), before) << toggle.getCoreDescriptor();
        EXPECT_EQ(commandState(toggle).isChecked(), isOn()) << toggle.getCoreDescriptor();
        command(toggle);
        EXPECT_EQ(isOn(), before) << toggle.getCoreDescriptor();
    }

    // Set elsewhere, the switch is shown as it is; any value but 0 counts as on, and turns into 0.
    g_DEBUG_drawVerySmallObjects = 7;
    EXPECT_TRUE(commandState(Cmd::DebugDrawVerySmallObjects).isChecked());
    command(Cmd::DebugDrawVerySmallObjects);
    EXPECT_EQ(g_DEBUG_drawVerySmallObjects, 0);

    // Of the pair, the one that changes the state is enabled.
    for (int round = 0; round < 2; ++round) {
        const bool on = Drawer::getSceneDiagnostics();
        EXPECT_NE(isEnabled(Cmd::DebugSceneDiagnosticsOn), on);
        EXPECT_EQ(isEnabled(Cmd::DebugSceneDiagnosticsOff), on);
        command(on ? Cmd::DebugSceneDiagnosticsOff : Cmd::DebugSceneDiagnosticsOn);
        EXPECT_NE(Drawer::getSceneDiagnostics(), on);
    }
    for (const CoreId memoryScope : {Cmd::DebugMemscopeHtml, Cmd::DebugMemscopeHtmlDetailed, Cmd::DebugMemscopeJournal})
        EXPECT_FALSE(isEnabled(memoryScope));
}

TEST_F(DebugMenuTest, EachFileDumpWritesANewNumberedFileAndNamesIt)
{
    openSampleHouse();
    const struct {
        CoreId command;
        const char* baseName;
        const char* content;
    } dumps[] = {
        {Cmd::DebugDumpAllElements, "elements.dump.", "class=Wall"},
        {Cmd::DebugDumpElemCount, "elemcount.dump.", "Wall\t"},
        {Cmd::DebugDumpCellCount, "cellcount.dump.", "Category "},
        {Cmd::DebugDumpDocContexts, "events.dump.", "Active view:"},
        {Cmd::DebugDumpCommands, "ACommandDump.", ""},
    };
    for (const auto& [dump, baseName, content] : dumps) {
        Set<FilePath> files;
        for (int run = 0; run < 2; ++run) {
            dialogs.press(ButtonId::Ok);
            command(dump);
            const FilePath file = namedFile();
            EXPECT_THAT(file.fileName().utf8(), StartsWith(baseName));
            EXPECT_EQ(file.directory(), AutoName::journalDirectory());
            EXPECT_THAT(contentsOfNamedFile(), HasSubstr(content)) << file;
            files.insert(file);
        }
        EXPECT_EQ(files.size(), 2u) << baseName;
    }

    dialogs.press(ButtonId::Ok);
    command(Cmd::DebugDumpAllAppinfos);
    EXPECT_THAT(dialogs.last().text, HasSubstr(".tsv, "));
    // The list names each object of application information, the preview settings among them.
    EXPECT_THAT(contentsOfNamedFile(), StartsWith("ClassName\tSize\nPreviewSettings\t"));
}

TEST_F(DebugMenuTest, TheCategoryCountsOfTwoDocumentsShareOneFileUnderOneHeader)
{
    openSampleHouse();
    dialogs.press(ButtonId::Ok);
    command(Cmd::DebugCategoryStats);
    const FilePath first = namedFile();
    openDocument([](ADocument& document) { document.add<DBView3d>(AString("3D")); });
    dialogs.press(ButtonId::Ok);
    command(Cmd::DebugCategoryStats);
    EXPECT_EQ(namedFile(), first);

    const std::string csv = FileUtil::readFile(first).value_or("");
    EXPECT_THAT(csv, StartsWith("File,Classification Type,Classification,Count\n"));
    EXPECT_EQ(csv.find("File,"), csv.rfind("File,"));
    EXPECT_THAT(csv, HasSubstr(",Category,Walls,"));
    EXPECT_THAT(csv, HasSubstr(",View Family,3D View,1\n"));
    // Categories come before view families, whatever the letters.
    EXPECT_LT(csv.find(",Category,"), csv.find(",View Family,"));
}

TEST_F(DebugMenuTest, TheCategoryInformationListsParametersUnderTheirCategory)
{
    dialogs.press(ButtonId::Ok);
    command(Cmd::DebugDumpCategoryInfo);
    EXPECT_THAT(dialogs.last().text, HasSubstr("All category info dumped to "));
    const std::string csv = contentsOfNamedFile();
    std::istringstream lines(csv);
    std::string header;
    std::getline(lines, header);
    EXPECT_EQ(std::ranges::count(header, ','), 39);
    EXPECT_THAT(header, HasSubstr(",Parameter Name, Parameter Vaunt TypeId, ElemOrSymbol,"));

    EXPECT_THAT(csv, HasSubstr("\n+,Walls,talvo.category.Walls,-2000011,-,Model,Model,+,+,"));
    EXPECT_THAT(csv, HasSubstr("\n,,,,,,,,,,,,,,,,,,,,,,,,,,,,IDS_PARAM_HEIGHT,-1300104,\"Height\","
                               "talvo.parameter.IDS_PARAM_HEIGHT,Instance,+,+,+,-,+,+,+\n"));
    // A category without information has the short row; an obsolete one has no type id.
    EXPECT_THAT(csv, HasSubstr("\n-,Mass Floor Obsolete Id In Wrong Range,,-20034003,-,Internal,\n"));
    EXPECT_THAT(csv, HasSubstr("\n+,Door Tags,talvo.category.DoorTags,-2000460,+,Annotation,Annotation,"));

    dialogs.press(ButtonId::Ok);
    command(Cmd::DebugDumpBuiltinParameters);
    EXPECT_THAT(dialogs.last().text, HasSubstr("Built-in parameters dumped to "));
    const std::string parameters = contentsOfNamedFile();
    EXPECT_THAT(parameters, HasSubstr("IDS_PARAM_HEIGHT,-1300104,Height,talvo.parameter.IDS_PARAM_HEIGHT,+,+\n"));
    // Listed by several categories, a parameter is written once.
    EXPECT_EQ(parameters.find("-1900001"), parameters.rfind("-1900001"));
}

TEST_F(DebugMenuTest, TheCategoryTableNamesEachCategorysObjectStylesAndWarnsOfAMissingOne)
{
    openSampleHouse();
    const ElementId wallsProjection =
        ObjectStyles::graphicsStyleId(document(), CAT_Walls, GraphicsStyleType::Projection);
    const ElementId wallsCut = ObjectStyles::graphicsStyleId(document(), CAT_Walls, GraphicsStyleType::Cut);
    const auto* style = document().getElement<GraphicsStyle>(wallsCut);
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->getStyledCategoryId(), CAT_Walls);
    EXPECT_FALSE(style->getCategoryId().isValid());

    // Walls can be cut, tags cannot; the styles of a category that is not cut end at its projection.
    const ElementId tagsProjection =
        ObjectStyles::graphicsStyleId(document(), CAT_WallTags, GraphicsStyleType::Projection);
    int warnings = 0;
    const DbgWarnInterceptor counted([&](const DbgWarnInfo&) { return ++warnings, true; });
    output();
    command(Cmd::DebugDumpCategoryTable);
    std::string text = output();
    EXPECT_THAT(text, HasSubstr(AString::format("Walls\t%I64d\tGStypeIds: Proj = %I64d, Cut = %I64d\n",
                                                CAT_Walls.value(), wallsProjection.value(), wallsCut.value())
                                    .utf8()));
    EXPECT_THAT(text,
                HasSubstr(AString::format("\tGStypeIds: Proj = %I64d, Cut = -1\n", tagsProjection.value()).utf8()));
    EXPECT_EQ(warnings, 0);

    edit([&] { document().deleteElementAndChildren(wallsProjection); });
    command(Cmd::DebugDumpCategoryTable);
    text = output();
    EXPECT_THAT(text, HasSubstr(AString::format("\tGStypeIds: Proj = -1, Cut = %I64d\n", wallsCut.value()).utf8()));
    EXPECT_EQ(warnings, 1);
}

TEST_F(DebugMenuTest, TheTypeIdConstantsReplaceTheTableWhileTheSwitchIsOn)
{
    openSampleHouse();
    output();
    {
        DebugModes::ScopedDebugMode constants(*DebugModes::find("VauntCategoryTypeId"));
        command(Cmd::DebugDumpCategoryTable);
    }
    const std::string text = output();
    EXPECT_THAT(text, Not(HasSubstr("=== Start of built-in category table ===")));
    EXPECT_THAT(text, HasSubstr("   const VauntTypeId Walls internal_api\n      # Category \"Walls\".\n"
                                "      init \"talvo.category.Walls\"\n\n"));
    EXPECT_THAT(text, HasSubstr("   const VauntTypeId MatchAll internal_api\n      # Hidden category.\n"));
    EXPECT_THAT(text, HasSubstr("      # Subcategory \"Walls Cut Outlines\" within \"Walls\".\n"));
    EXPECT_THAT(text, HasSubstr("// Category without type id: CAT_Mass_Obsolete_IdInWrongRange\n\n"));
}

TEST_F(DebugMenuTest, DeleteAllViewsSparesTheUnnamed3dViewAndActivatesIt)
{
    const SampleHouse house = openSampleHouse();
    ElementId unnamed;
    edit([&] { unnamed = DBView3d::getOrCreateDefault(document()).getId(); });
    command(Cmd::DebugDeleteAllViews);
    EXPECT_FALSE(document().isElementValid(house.groundPlan));
    EXPECT_FALSE(document().isElementValid(house.view3d));
    EXPECT_TRUE(document().isElementValid(unnamed));
    EXPECT_EQ(document().getActiveViewId(), unnamed);

    // With no unnamed 3D view left, one is made first, so that the model keeps a view.
    openSampleHouse();
    command(Cmd::DebugDeleteAllViews);
    const Arr<ElementId> views = document().getAllDBViews();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(document().getElement(views[0])->getName(), "3D");
}

TEST_F(DebugMenuTest, RemoveWatchesAndSelectPhysicalActOnTheWallOfTheSampleHouse)
{
    const SampleHouse house = openSampleHouse();
    const Element& eastWall = *document().getElement(house.eastWall);
    ASSERT_TRUE(eastWall.fact(SelectionFacts::hasWatches));

    select({house.eastWallAxis});
    command(Cmd::DebugSelectPhysical);
    EXPECT_EQ(selectedIds(), Arr<ElementId>{house.eastWall});
    // With only physical elements, nothing changes.
    command(Cmd::DebugSelectPhysical);
    EXPECT_EQ(selectedIds(), Arr<ElementId>{house.eastWall});

    command(Cmd::DebugRemoveWatches);
    EXPECT_FALSE(document().isElementValid(house.eastWallWatch));
    EXPECT_FALSE(eastWall.fact(SelectionFacts::hasWatches));
    command(Cmd::EditUndo);
    EXPECT_TRUE(document().isElementValid(house.eastWallWatch));
}

TEST_F(DebugMenuTest, AddLightIsOneUndoStepAndUndoSimulationFindsTheModelUnchanged)
{
    const SampleHouse house = openSampleHouse();
    command(Cmd::DebugAddLight);
    ASSERT_EQ(document().idsOf<Light>().size(), 1u);
    EXPECT_EQ(document().getElement<Light>(document().idsOf<Light>()[0])->getPosition(), XYZ(0, 0, 10));
    command(Cmd::DebugSimulateUndoLast);
    EXPECT_EQ(document().idsOf<Light>().size(), 1u);
    command(Cmd::DebugSimulateUndoAll);
    EXPECT_EQ(document().idsOf<Light>().size(), 1u);
    // The grips of a selected element stay out of undo, and so out of the comparison.
    select({house.eastWall});
    ASSERT_FALSE(document().idsOf<DragCtrlElem>().empty());
    command(Cmd::DebugSimulateUndoAll);
    // Inside an open group, as during a drag, nothing is undone and nothing is reported as wrong.
    {
        const TransactionGroup group(TransactionIdentity(), &document());
        command(Cmd::DebugSimulateUndoAll);
        EXPECT_EQ(document().idsOf<Light>().size(), 1u);
    }
    command(Cmd::EditUndo);
    EXPECT_TRUE(document().idsOf<Light>().empty());
}

TEST_F(DebugMenuTest, TheVersionDifferenceComparesTheDocumentWithTheVersionBeforeTheLatest)
{
    const SampleHouse house = openSampleHouse();
    const ScratchFolder folder;
    const FilePath file = folder / "house.tlx";
    saveTwiceAroundAnEdit(house, file);
    // Not saved yet, and still part of the difference.
    const ElementId added = add<Light>().getId();
    const DocumentHistory& history = *DocumentHistoryAccess(document()).ptr();
    const AString first = history.getEpisode(1)->guid.asAString(), second = history.getEpisode(2)->guid.asAString();

    Arr<AString> results;
    AString listed, proposed;
    dialogs.answer([&](ADialog& dialog) {
        listed = dialog.control(4643).text();
        proposed = dialog.control(4642).text();
        for (int press = 0; press < 2; ++press) {
            ASSERT_TRUE(dialog.operate(ButtonId::Ok));
            results.push_back(dialog.control(4644).text());
        }
        EXPECT_FALSE(dialog.hasEnded());
        // A GUID of no version leaves the result as it was.
        ASSERT_TRUE(dialog.operate(4642, " 0b7e4a52-1c3d-4e5f-8a9b-0c1d2e3f4a5b "));
        ASSERT_TRUE(dialog.operate(ButtonId::Ok));
        results.push_back(dialog.control(4644).text());
        ASSERT_TRUE(dialog.operate(ButtonId::Cancel));
    });
    command(Cmd::DebugDocumentVersionDiff);
    EXPECT_EQ(dialogs.last().title, "Input document version(episode)");
    EXPECT_EQ(listed, "EpisodeId: EpisodeGuid\n2: " + second + " \n1: " + first + " ");
    EXPECT_EQ(proposed, first);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_THAT(results[0].utf8(), testing::MatchesRegex(AString::format("-----Added Elements----\n%d \n"
                                                                         "-----Modified Elements----\n%d \n"
                                                                         "-----Deleted Elements----\n%d [0-9]+ ",
                                                                         added.value(), house.southWall.value(),
                                                                         house.livingWindow.value())
                                                             .utf8()));
    EXPECT_EQ(results[1], results[0]);
    EXPECT_EQ(results[2], results[0]);
}

TEST_F(DebugMenuTest, TheTestExceptionsShowTheErrorAndWriteReportsWithTheStackWhereTheyWereRaised)
{
    openSampleHouse();
    const struct {
        CoreId command;
        const char* raisedIn;
    } cases[] = {{Cmd::DebugTestCrashReport, "TestCrashReportHandler::execute"},
                 {Cmd::DebugTestCrashReportInThread, "TaskTestCrashReport::body"}};
    for (const auto& [raising, raisedIn] : cases) {
        const Arr<FilePath> before = FileUtil::listFiles(CrashReports::folder(), "error-*.txt");
        dialogs.press(ButtonId::Ok);
        command(raising);
        EXPECT_EQ(dialogs.last().name, "IDS_OPERATION_FAILED");
        EXPECT_THAT(dialogs.last().text, HasSubstr("This is a test exception"));
        Arr<FilePath> added = FileUtil::listFiles(CrashReports::folder(), "error-*.txt");
        std::erase_if(added, [&](const FilePath& path) { return std::ranges::find(before, path) != before.end(); });
        ASSERT_EQ(added.size(), 1u) << raising.getCoreDescriptor();
        const std::string report = FileUtil::readFile(added[0]).value_or("");
        EXPECT_THAT(report, StartsWith("Error: This is a test exception"));
        EXPECT_THAT(report, HasSubstr(raisedIn));
    }
    // Raised on purpose, they are no errors of the journal.
    EXPECT_TRUE(takeErrors().empty());
}

TEST_F(DebugMenuTest, TheUpgradeVersionsOfTheDocumentGoToTheDebugOutput)
{
    openSampleHouse();
    output();
    command(Cmd::DebugUpgradeVersions);
    EXPECT_THAT(output(), AllOf(StartsWith("Upgrade versions of "), HasSubstr(":\n  None: "),
                                HasSubstr("\n  Current format: 4\n")));
}

TEST_F(DebugMenuTest, TheFreeShapeCategoriesGoToTheChosenJsonFileWhichIsReplacedOnlyWhenAllowed)
{
    openSampleHouse();
    const ScratchFolder folder;
    // The question names the file that the added extension makes.
    const FilePath existing = folder.write("shapes.json", "kept");
    dialogs.chooseFile((folder / "shapes").asAString()).press(ButtonId::No);
    command(Cmd::DebugDumpFreeshapeCategories);
    EXPECT_THAT(dialogs.last().text, HasSubstr("shapes.json already exists"));
    EXPECT_EQ(FileUtil::readFile(existing), "kept");

    dialogs.chooseFile((folder / "shapes.txt").asAString());
    command(Cmd::DebugDumpFreeshapeCategories);
    const std::string text = FileUtil::readFile(folder / "shapes.txt.json").value_or("");
    EXPECT_THAT(text, AllOf(StartsWith("[\n  \"talvo.category."), HasSubstr(",\n  \"talvo.category.Walls\""),
                            Not(HasSubstr("WallsCutOutlines")), testing::EndsWith("\"\n]")));

    dialogs.chooseFile((folder / "upper.JSON").asAString());
    command(Cmd::DebugDumpFreeshapeCategories);
    EXPECT_EQ(FileUtil::readFile(folder / "upper.JSON"), text);
}

TEST_F(DebugMenuTest, TheFileCheckReportsANormalModelAndTheStateOfADamagedCopy)
{
    openSampleHouse();
    const ScratchFolder folder;
    const FilePath normal = folder / "house.tlx";
    ASSERT_TRUE(saveModel(document(), normal));
    const std::string bytes = FileUtil::readFile(normal).value_or("");
    const FilePath truncated = folder.write("house_Truncated.tlx", std::string_view(bytes).substr(0, bytes.size() / 2));
    const struct {
        FilePath path;
        std::string message;
    } cases[] = {
        {normal, "'" + normal.native() + "' is a normal model, and should be opened successfully by Talvo!"},
        {truncated, "Model '" + truncated.native() + "' is corrupt due to the state is 'Truncated'."},
    };
    for (const auto& [path, message] : cases) {
        dialogs.chooseFile(path.asAString()).press(ButtonId::Ok);
        command(Cmd::DebugFileCorruptionCheck);
        EXPECT_EQ(dialogs.last().text, message);
    }
}

TEST_F(DebugMenuTest, TheReclamationTestsCommandsAlternateAndAQuickRestartRunsOneThreadAtATime)
{
    for (int run = 0; run < 3; ++run) {
        EXPECT_TRUE(isEnabled(Cmd::DebugReclamationStart));
        EXPECT_FALSE(isEnabled(Cmd::DebugReclamationStop));
        MemoryReclamationTest::start();
        EXPECT_FALSE(isEnabled(Cmd::DebugReclamationStart));
        EXPECT_TRUE(isEnabled(Cmd::DebugReclamationStop));
        // Stop waits for the thread, so the next start launches a thread of its own while no other runs.
        MemoryReclamationTest::stop();
    }
    EXPECT_FALSE(MemoryReclamationTest::isRunning());
}

TEST_F(DebugMenuTest, TheAllocatorCommandOnlySaysInTheJournalThatItDoesNothing)
{
    openSampleHouse();
    const ScratchFolder folder;
    const FilePath journal = folder / "allocator.journal";
    ASSERT_TRUE(succeeded(ManageJournals::instance().startRecording(journal)));
    output();
    command(Cmd::DebugAllocatorDiagnostics);
    ManageJournals::instance().stopRecording();
    EXPECT_THAT(FileUtil::readFile(journal).value_or(""),
                HasSubstr("\n# This command does nothing - we no longer have the old logDiagnostics\n"));
    EXPECT_EQ(output(), "");
}

TEST_F(DebugMenuTest, TheRefusedCommandsSayWhatTheProgramLacks)
{
    openSampleHouse();
    for (const CoreId refused :
         {Cmd::DebugFixStairsRunType, Cmd::DebugFixStairsPathTextType, Cmd::DebugRemoveCurtainWallCutouts,
          Cmd::DebugPrototypeRooms, Cmd::DebugFixTiltedLevels, Cmd::DebugFixSheetsInUi}) {
        dialogs.press(ButtonId::Ok);
        command(refused);
        EXPECT_THAT(dialogs.last().text, HasSubstr("This program")) << refused.getCoreDescriptor();
    }
}

TEST_F(DebugMenuTest, TheDebugPlugInRunsOnceItIsInstalledBesideTheLibraries)
{
    openSampleHouse();
    dialogs.press(ButtonId::Ok);
    command(Cmd::DebugTlxdbgCommand);
    EXPECT_EQ(dialogs.last().name, "String_Talvo_TlxdbgNotFound");
    EXPECT_THAT(dialogs.last().text, HasSubstr("libTlxDbg.so"));

    const FilePath installed = AutoName::libraryDirectory() / "libTlxDbg.so";
    const std::optional<std::string> plugin = FileUtil::readFile(FilePath(TALVO_DEBUG_PLUGIN));
    ASSERT_TRUE(plugin);
    ASSERT_TRUE(FileUtil::memoryToFile(*plugin, installed));
    const ScopeExit uninstall([&] { FileUtil::remove(installed); });
    output();
    command(Cmd::DebugTlxdbgCommand);
    EXPECT_THAT(output(), HasSubstr("The debug plug-in ran in view " + view().getName().utf8() + " of "));
}

} // namespace
} // namespace tlv
