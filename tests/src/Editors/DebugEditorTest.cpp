/*
 * Tests the debug commands that print elements by id, act on them, validate their geometry, dump
 * dependencies and show recorded temporary geometry. A test opens a dialog bar by a command, fills
 * in its controls by name as a user would, and then reads the debug output or the message boxes.
 * The output is read in portions, so a test first throws away what the opening of the bar has
 * printed. Answers to message boxes are queued before the step that raises them. Ids are taken
 * from the sample house, which most of the tests build first.
 */
#include "TalvoUI/Editors/DebugUI/DebugEditor.h"
#include "Bedrock/Diagnostics/ADumpContext.h"
#include "Bedrock/Diagnostics/DbgWarnInfo.h"
#include "Bedrock/Diagnostics/DebugModes.h"
#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Files/FileUtil.h"
#include "Samples/SampleHouse.h"
#include "ShapeKit/Lengths.h"
#include "ShellMFC/Dialogs/ADialogBar.h"
#include "StoreDB/ModelFile.h"
#include "TalvoDB/Analysis/Light.h"
#include "TalvoDB/Debug/TempGeometry.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Families/FamilyInstance.h"
#include "TalvoDB/Groups/GroupEditModeMgr.h"
#include "TalvoDB/Links/ContentDocuments.h"
#include "TalvoDB/Links/TlxLinkSymbol.h"
#include "TalvoDB/Materials/MaterialElem.h"
#include "TalvoDB/Shapes/FreeShape.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TalvoDB/Worksharing/DocumentHistory.h"
#include "TalvoDB/Worksharing/ElementHistory.h"
#include "TalvoDB/Worksharing/Worksets.h"
#include "TestApp/AppTest.h"
#include "TestApp/DialogScript.h"
#include "TestBase/ScratchFolder.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <array>
#include <numbers>
#include <unistd.h>

namespace tlv {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

TEST(ParseIdTextTest, ReadsNumbersWhateverSeparatesThem)
{
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t least = std::numeric_limits<std::int64_t>::min();
    // A prefix before a colon counts when it is "any" or a GUID, with or without braces and spaces
    // around it. In "abc:12" it is neither, so abc reads as 0 and 12 follows, and in the long list
    // the colon merely separates 20 from 21. A minus counts for the first number alone: "-3 -4"
    // gives -3 and 4. Numbers too large for 64 bits stop at the limit, digits outside ASCII are
    // skipped, and text without a number gives a single 0.
    const struct {
        const char* text;
        Arr<std::int64_t> numbers;
        const char* guid;
    } cases[] = {
        {"12 345 6789", {12, 345, 6789}, ""},
        {"12;34", {12, 34}, ""},
        {"12,34", {12, 34}, ""},
        {"abc:12", {0, 12}, ""},
        {"any:5 6", {5, 6}, "any"},
        {"c27e8b87-984f-593a-9029-d1217eb1f969:7", {7}, "c27e8b87-984f-593a-9029-d1217eb1f969"},
        {"                                        {c27e8b87-984f-593a-9029-d1217eb1f969}                    :7",
         {7},
         "{c27e8b87-984f-593a-9029-d1217eb1f969}"},
        {"1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20:21",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21},
         ""},
        {"-3 -4", {-3, 4}, ""},
        {"99999999999999999999 1", {most, 1}, ""},
        {"-99999999999999999999 9223372036854775807", {least, most}, ""},
        {"-9223372036854775808 +2", {least, 2}, ""},
        {"+12 \u00e934 \u0661\u0662", {12, 34}, ""},
        {"", {0}, ""},
        {"wall", {0}, ""},
    };
    for (const auto& [text, numbers, guid] : cases) {
        AString foundGuid;
        EXPECT_EQ(parseIdText(text, &foundGuid), numbers) << text;
        EXPECT_EQ(foundGuid, AString(guid)) << text;
    }
}

class DebugEditorTest : public AppTest {
protected:
    DebugEditorTest()
    {
        // The old folder must be noted before the change. Some dumps go to files in the current
        // folder, so they land in the scratch folder, and a new debug output matches the reading
        // position, which starts at 0.
        previousFolder = FileUtil::currentDirectory();
        chdir(scratch.path().c_str());
        ManageLogging::startNewDebugOutput();
    }
    // Leaves the scratch folder before the member that owns it is destroyed.
    ~DebugEditorTest() override { chdir(previousFolder.c_str()); }

    // Looked up at each call, since a command may open the bar anew. The bar must be open, and the
    // cast relies on this name belonging to that dialog.
    DumpIdDialog& bar() { return *static_cast<DumpIdDialog*>(ADialogBar::find("Dialog_Talvo_DumpById")); }

    void chooseMode(DebugEditor::DumpMode mode)
    {
        // The control takes a name, not a number, so the enumerator's value serves as the index
        // into the mode names.
        ASSERT_TRUE(bar().operate("mode", DumpIdDialog::modeName(static_cast<int>(mode))));
    }
    void chooseAction(DebugEditor::ElemDebugAction action)
    {
        ASSERT_TRUE(bar().operate("action", DumpIdDialog::actionName(static_cast<int>(action))));
    }
    void type(const AString& ids) { ASSERT_TRUE(bar().operate("ids", ids)); }
    void dump() { ASSERT_TRUE(bar().operate("dump")); }
    void runAction() { ASSERT_TRUE(bar().operate("runAction")); }

    /// What the debug output has been given since the last look.
    std::string output()
    {
        // Text still in the buffer would otherwise be missing from the file and turn up in a later
        // call.
        dbgOut().Flush();
        const std::string all = FileUtil::readFile(ManageLogging::debugOutputPath()).value_or("");
        // If 500 characters were seen and the file now has 700, the last 200 are returned. The
        // limit matters when the file has become shorter, because substr throws if it starts past
        // the end.
        std::string news = all.substr(std::min(seen, all.size()));
        seen = all.size();
        return news;
    }

    // Static, so that lambdas that capture nothing can call it too.
    static AString idText(ElementId id) { return AString::format("%d", id.value()); }

    ScratchFolder scratch;
    FilePath previousFolder;
    std::size_t seen = 0;
    DialogScript dialogs;
};

TEST_F(DebugEditorTest, AClickDumpsTheWallAndShiftAddsItsGeometry)
{
    const SampleHouse house = openSampleHouse();
    command(Cmd::DebugEditor);
    EXPECT_EQ(bar().getModeIndex(), 0);
    EXPECT_EQ(bar().getActionIndex(), 0);

    const XYZ onEastWall{meters(12), meters(5.2), 0};
    click(onEastWall);
    EXPECT_EQ(bar().idText, idText(house.eastWall));
    const std::string plain = output();
    EXPECT_THAT(plain, AllOf(HasSubstr("======= Element in ADoc <Host> ======="),
                             HasSubstr(AString::format("Element id=%d class=Wall", house.eastWall.value()).utf8()),
                             Not(HasSubstr("Model graphics:"))));

    // The same click with shift prints the model graphics as well, which the plain dump above must
    // not contain.
    click(onEastWall, shift);
    EXPECT_THAT(output(), AllOf(HasSubstr("Model graphics:"), HasSubstr("BRep"), HasSubstr("Memory use of GRep")));

    // While this mode is on, a click still fills in the id but prints nothing; the dump button
    // prints as usual. It is switched back when the test ends.
    DebugModes::ScopedDebugMode noDump(*DebugModes::find("DumpOpt_NoDumpOnSelect"));
    click({meters(0), meters(4.5), 0});
    EXPECT_EQ(bar().idText, idText(house.westWall));
    EXPECT_EQ(output(), "");
    dump();
    EXPECT_THAT(output(), HasSubstr(AString::format("Element id=%d", house.westWall.value()).utf8()));
}

TEST_F(DebugEditorTest, MissingAndDuplicateIdsAreReportedAndNothingIsDumped)
{
    const SampleHouse house = openSampleHouse();
    command(Cmd::DebugEditor);
    output();
    // One answer for the missing id and one for the repeated one. The wall itself is valid, but an
    // error anywhere in the list stops the whole dump.
    dialogs.press(ButtonId::Ok).press(ButtonId::Ok);
    type(AString::format("%d 999999 %d", house.eastWall.value(), house.eastWall.value()));
    dump();
    EXPECT_THAT(dialogs.names().size(), 2u);
    EXPECT_THAT(dialogs.shown()[0].text, HasSubstr("Element with id 999999 does not exist"));
    EXPECT_THAT(dialogs.shown()[1].text, HasSubstr(AString::format("Duplicate id %d", house.eastWall.value()).utf8()));
    EXPECT_EQ(output(), "");

    // An action on ids none of which exists leaves the old selection alone.
    select({house.frontDoor});
    chooseAction(DebugEditor::ElemDebugAction::DeleteSelected);
    dialogs.press(ButtonId::Ok);
    type("999999");
    runAction();
    EXPECT_TRUE(document().isElementValid(house.frontDoor));
}

// Ids in ascending order need no look for repeats; a repeat after such a run, or in any order, still fails the read.
TEST_F(DebugEditorTest, TypedIdsAreFoundOnceInTheOrderTypedWhateverTheOrder)
{
    const SampleHouse house = openSampleHouse();
    Arr<ElementId> walls{house.southWall, house.eastWall, house.northWall, house.westWall};
    // Sorted so that a < b < c < d, which makes the first case ascending and lets the others be
    // out of order or repeat on purpose.
    std::ranges::sort(walls);
    const auto [a, b, c, d] = std::array{walls[0], walls[1], walls[2], walls[3]};
    const auto textOf = [](const Arr<ElementId>& ids) {
        AString text;
        for (const ElementId id : ids)
            text += idText(id) + " ";
        return text;
    };
    // Each repeat after the first mention raises one message. In b c a c b these are the second c
    // and then the second b, so b, c and a are found with 2 repeats.
    const struct {
        Arr<ElementId> typed;
        Arr<ElementId> found;
        int repeats;
    } cases[] = {
        {{a, b, c, d}, {a, b, c, d}, 0}, {{c, a, d, b}, {c, a, d, b}, 0}, {{a, b, c, a}, {a, b, c}, 1},
        {{b, c, a, c, b}, {b, c, a}, 2}, {{a, a, b}, {a, b}, 1},
    };
    for (const auto& [typed, found, repeats] : cases) {
        for (int repeat = 0; repeat < repeats; ++repeat)
            dialogs.press(ButtonId::Ok);
        // The list starts with the roof to show that found elements are added behind what is
        // there, even when the read as a whole fails.
        Arr<ElementId> read{house.roof};
        const AString text = textOf(typed);
        EXPECT_EQ(findTypedElements(document(), TypedIdReader(text), &read), repeats == 0) << text;
        Arr<ElementId> expected{house.roof};
        expected.insert(expected.end(), found.begin(), found.end());
        EXPECT_EQ(read, expected) << text;
    }
    // The repeats add up to 0 + 0 + 1 + 2 + 1 = 4. The third message, at index 2, is the second
    // one of b c a c b and so names b.
    EXPECT_EQ(dialogs.shown().size(), 4u);
    EXPECT_THAT(dialogs.shown()[2].text, HasSubstr(AString::format("Duplicate id %d", b.value()).utf8()));
}

TEST_F(DebugEditorTest, ModesDescribeTheElementsAndTheirRelations)
{
    const SampleHouse house = openSampleHouse();
    command(Cmd::DebugEditor);
    output();
    // With this mode on, the JSON dump also reads its own text back and prints whether the result
    // is the same.
    DebugModes::ScopedDebugMode roundTrip(*DebugModes::find("TestJsonRoundTrip"));
    // Each call returns what its own dump has printed, because output gives just the text since
    // the last call. The mode is chosen before the ids are typed.
    const auto dumpOf = [&](DebugEditor::DumpMode mode, const AString& ids) {
        chooseMode(mode);
        type(ids);
        dump();
        return output();
    };
    using Mode = DebugEditor::DumpMode;
    EXPECT_THAT(dumpOf(Mode::ElementJson, idText(house.frontDoor)),
                AllOf(HasSubstr("\"class\": \"FamilyInstance\""), HasSubstr("JSON round trip: the same"),
                      HasSubstr("--- Element JSON dump END ---")));
    EXPECT_THAT(dumpOf(Mode::ElementYaml, idText(house.southWall)),
                AllOf(HasSubstr("class: \"Wall\""), HasSubstr("--- Element YAML dump END ---")));
    // The door sits in the south wall and goes when the wall is deleted, so the wall is listed as
    // its parent. The path below is printed from the door back to the wall.
    EXPECT_THAT(dumpOf(Mode::DeletionParents, idText(house.frontDoor)),
                AllOf(HasSubstr("TotalParents: \n"),
                      HasSubstr(AString::format("\n    %d Wall", house.southWall.value()).utf8())));
    EXPECT_THAT(dumpOf(Mode::DeletionPath, AString::format("%d %d", house.southWall.value(), house.frontDoor.value())),
                HasSubstr(AString::format("%d;%d\n", house.frontDoor.value(), house.southWall.value()).utf8()));
    EXPECT_THAT(dumpOf(Mode::Children, idText(house.hallWall)), HasSubstr("FamilyInstance"));
    EXPECT_THAT(dumpOf(Mode::CheckElementConsistency, idText(house.southWall)), HasSubstr("consistent."));
    EXPECT_THAT(dumpOf(Mode::AnalyticalSupports, idText(house.southWall)),
                HasSubstr("No structural analysis in this program.\n"));

    // This mode writes to a file in the current folder, which the fixture has set to the scratch
    // folder. At the lowest detail there are boxes but no points.
    dumpOf(Mode::GrepVerbosity1, AString::format("%d %d", house.southWall.value(), house.northWall.value()));
    const std::string grep = FileUtil::readFile(scratch / "grep_dump.txt").value_or("");
    EXPECT_THAT(grep, AllOf(HasSubstr("box="), Not(HasSubstr("points"))));
    EXPECT_EQ(std::count(grep.begin(), grep.end(), '\n') > 2, true);
}

TEST_F(DebugEditorTest, TypedNumbersAreEpisodesAndMaterialsInTheirModes)
{
    const SampleHouse house = openSampleHouse();
    // An episode is added by hand so that its number and GUID are known to the test without a
    // save.
    const EpisodeId episode =
        DocumentHistoryAccess(document()).ptr()->addEpisode(GUIDvalue("0b7e4a52-1c3d-4e5f-8a9b-0c1d2e3f4a5b"), "ann");
    command(Cmd::DebugEditor);
    output();
    ASSERT_TRUE(bar().operate("mode", DumpIdDialog::modeName(static_cast<int>(DebugEditor::DumpMode::AsEpisode))));
    // The minus is not part of the number looked up: the episode is printed with its positive
    // number. The unknown 777 gets a line of its own and does not stop the dump.
    type(AString::format("-%d 777", episode));
    dump();
    EXPECT_THAT(
        output(),
        AllOf(HasSubstr(AString::format("Episode %d, guid 0b7e4a52-1c3d-4e5f-8a9b-0c1d2e3f4a5b:\n", episode).utf8()),
              HasSubstr("Episode 777 does not exist.\n")));

    // A finish of the house is a material of its table; a wall is none.
    const ElementId finish = house.materials.front();
    const Material& material = document().getElement<MaterialElem>(finish)->getMaterial();
    chooseMode(DebugEditor::DumpMode::AsMaterial);
    type(AString::format("%d %d", finish.value(), house.southWall.value()));
    dump();
    EXPECT_THAT(output(),
                AllOf(HasSubstr(AString::format("Material %d \"%s\", transparency:%g, surfPat:", finish.value(),
                                                material.getName(), material.getTransparency())
                                    .utf8()),
                      HasSubstr(AString::format("Material %d does not exist\n", house.southWall.value()).utf8())));

    // The preview settings are application information 9, and follow the automatic clipping of elevations.
    command(Cmd::DebugAutoClipElevations);
    // The editor is started again after the other command, and its opening text is thrown away
    // before the dump is compared.
    command(Cmd::DebugEditor);
    output();
    chooseMode(DebugEditor::DumpMode::AsAppInfoJson);
    // Number 9 exists and 5 does not, so the line about 5 comes after the end of the dump for 9.
    type("9 5");
    dump();
    EXPECT_THAT(output(), testing::EndsWith(
                              "\n{\"class\":\"PreviewSettings\",\"type\":9,\"fields\":{\"autoClipElevations\":true}}\n"
                              "--- AppInfoDump END ---\n*** No such AppInfo: 5\n"));
    chooseMode(DebugEditor::DumpMode::AsAppInfoYaml);
    // Here -1 stands for the whole manager instead of one entry, so its class name appears along
    // with the preview settings.
    type("-1");
    dump();
    EXPECT_THAT(output(), AllOf(HasSubstr("class: \"AppInfoManager\""), HasSubstr("autoClipElevations: true"),
                                testing::EndsWith("--- AppInfoDump END ---\n")));
}

TEST_F(DebugEditorTest, AnEpisodeListsWhatItChangedAndADeletedElementLeavesItsRecord)
{
    const SampleHouse house = openSampleHouse();
    const FilePath file = scratch / "house.tlx";
    // Both saves make an episode. The edit lies between them, so its changes belong to episode 2.
    saveTwiceAroundAnEdit(house, file);
    const AString guid = DocumentHistoryAccess(document()).ptr()->getEpisode(2)->guid.asAString();
    // The host document appears in these lines under a default-constructed GUID, not under a name.
    const std::string host = "ADoc " + GUIDvalue().asAString().utf8() + " has ";
    command(Cmd::DebugEditor);
    output();

    // The episode alone, then with its elements: those it changed, and those it deleted.
    chooseMode(DebugEditor::DumpMode::AsEpisode);
    type("2");
    dump();
    // A positive number prints the episode without its elements. The whole text is compared, so an
    // extra line would fail the test.
    EXPECT_EQ(output(), AString::format("======= As Episode in ADoc <Host> =======\nEpisode 2, guid %s:\n"
                                        " valid: 1, strength 0, common 0\n",
                                        guid)
                            .utf8());
    const std::string window = idText(house.livingWindow).utf8();
    {
        const DebugModes::ScopedDebugMode verbose(*DebugModes::find("EpisodeDumpVerbose"));
        // The minus asks for the related elements as well, and the verbose mode adds their ids to
        // the counts. There is 1 changed element, the wall, and there are 2 deleted ones, the
        // window and its tag.
        type("-2");
        dump();
        const std::string lines = output();
        // The window's wall changed with it, and its tag went with it.
        EXPECT_THAT(lines, HasSubstr(host + "1 related elems: " + idText(house.southWall).utf8() + "\n"));
        EXPECT_THAT(lines, HasSubstr(host + "2 related elems: " + window + ", "));
    }
    chooseMode(DebugEditor::DumpMode::AsElementsInEpisode);
    // Without a verbose mode the elements are only counted. Episode 2 is printed first, as typed,
    // so the text ends with episode 1, which has no such lines.
    type("2 1");
    dump();
    // The first save changed nothing.
    EXPECT_THAT(output(),
                testing::EndsWith(host + "1 related elems\n" + host + "2 related elems\nEpisode 1, guid " +
                                  DocumentHistoryAccess(document()).ptr()->getEpisode(1)->guid.asAString().utf8() +
                                  ":\n valid: 1, strength 0, common 0\n"));
    {
        // This mode gives each changed element its own line with class and name, and each deleted
        // one its graveyard record.
        const DebugModes::ScopedDebugMode everyOne(*DebugModes::find("EpisodeDumpVeryVerbose"));
        type("2");
        dump();
        const std::string lines = output();
        EXPECT_THAT(lines, HasSubstr("  " + idText(house.southWall).utf8() + " Wall \"South\"\n"));
        EXPECT_THAT(lines, HasSubstr("Deleted elements with this episode in history in ADoc " +
                                     GUIDvalue().asAString().utf8() + ":\n  GraveyardRec " + window));
    }

    // The record of the deleted window, which its wall does not have.
    chooseMode(DebugEditor::DumpMode::AsGraveyardRec);
    type(AString::format("%d %d", house.livingWindow.value(), house.southWall.value()));
    dump();
    // Class, name and category are taken from the record itself, so the expected text does not
    // depend on how the sample house names its window.
    const GraveyardRec& rec = *elementHistoryOf(document()).graveyardRec(house.livingWindow);
    EXPECT_EQ(output(), AString::format("======= As GraveyardRec in ADoc <Host> =======\n"
                                        "GraveyardRec %d %s \"%s\": category %d, partition -1, deleted in episode 2\n"
                                        "  Episodes: episode 2 deleted\n"
                                        "No graveyard record of element %d.\n",
                                        house.livingWindow.value(), rec.className, rec.name, rec.category,
                                        house.southWall.value())
                            .utf8());
}

TEST_F(DebugEditorTest, APartitionIsAWorksetOfTheTableWithItsLiveAndDeletedElements)
{
    const SampleHouse house = openSampleHouse();
    command(Cmd::DebugEditor);
    chooseMode(DebugEditor::DumpMode::AsElementsOnPartition);
    // Worksharing is still off, so even the partition number 0 is unknown, and the dump says why.
    type("0");
    dump();
    EXPECT_THAT(output(), testing::EndsWith("Partition 0 does not exist.\nWorksets not enabled.\n"));

    document().setFact(worksharingEnabled, true);
    document().service<Worksets>().setNames({{Worksets::defaultWorkset, "Shared"}});
    // Deleted after worksharing was switched on, so the window's record is found under a
    // partition. Without worksharing such a record shows partition -1.
    edit([&] { document().deleteElementsAndChildren({house.livingWindow}); });
    command(Cmd::DebugEditor);
    output();
    chooseMode(DebugEditor::DumpMode::AsPartition);
    // The default workset exists under its number, and 7 does not. Its owner is empty because
    // nobody has taken it.
    type(AString::format("%d 7", Worksets::defaultWorkset));
    dump();
    EXPECT_THAT(output(), testing::EndsWith(AString::format("Partition %d, owner \"\", open\nPartition 7 does not "
                                                            "exist.\n",
                                                            Worksets::defaultWorkset)
                                                .utf8()));
    chooseMode(DebugEditor::DumpMode::AsElementsOnPartition);
    type(AString::format("%d", Worksets::defaultWorkset));
    dump();
    EXPECT_THAT(output(), AllOf(HasSubstr("  " + idText(house.southWall).utf8() + " Wall"),
                                HasSubstr("Deleted elements with this partition: \n  GraveyardRec " +
                                          idText(house.livingWindow).utf8())));
}

TEST_F(DebugEditorTest, TheBarsOfTheDebugEditorsFitAWindowOfTheUsualWidth)
{
    openSampleHouse();
    for (const auto& [command, name] : {std::pair(Cmd::DebugEditor, "Dialog_Talvo_DumpById"),
                                        std::pair(Cmd::DebugValidateGeometry, "Dialog_Talvo_ValidateGeometry")}) {
        // The loop variable hides the fixture's method of the same name, so the method is called
        // through this.
        this->command(command);
        QWidget& bar = *ADialogBar::find(name)->widget();
        QWidget& frame = *bar.window();
        // What the program opens on a screen 1600 pixels wide.
        frame.resize(1472, 920);
        frame.show();
        // The layout gives the controls their places while events are handled, so their sizes mean
        // nothing before this.
        QApplication::processEvents();
        // Only direct children are compared. Deeper ones lie inside their parents and would count
        // as overlapping.
        const QList<QWidget*> controls = bar.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (const QWidget* one : controls) {
            // A control narrower than its minimum hint would cut off its text, even if it overlaps
            // no other.
            EXPECT_GE(one->width(), one->minimumSizeHint().width()) << name << " " << one->objectName().toStdString();
            for (const QWidget* other : controls) {
                if (one != other && one->isVisible() && other->isVisible()) {
                    EXPECT_FALSE(one->geometry().intersects(other->geometry()))
                        << name << " " << one->objectName().toStdString() << " " << other->objectName().toStdString();
                }
            }
        }
    }
}

TEST_F(DebugEditorTest, ActionsMeasureDeleteAndExplain)
{
    const SampleHouse house = openSampleHouse();
    command(Cmd::DebugEditor);
    using Action = DebugEditor::ElemDebugAction;

    chooseAction(Action::ComputeSurfaceAreas);
    dialogs.press(ButtonId::Ok);
    type(idText(house.eastWall));
    runAction();
    EXPECT_THAT(dialogs.last().text, AllOf(HasSubstr("Face 0 (Plane): "), HasSubstr("Geometry: ")));

    // Counted before the action, so that the deletion of many elements can be shown to be a single
    // undo step.
    const std::size_t steps = document().getUndoMgr().undoCount();
    chooseAction(Action::DeleteUnrelated);
    // The door is kept together with the south wall that hosts it; the sofa and the floor have no
    // tie to it and go.
    type(idText(house.frontDoor));
    runAction();
    EXPECT_TRUE(document().isElementValid(house.frontDoor));
    EXPECT_TRUE(document().isElementValid(house.southWall));
    EXPECT_FALSE(document().isElementValid(house.sofa));
    EXPECT_FALSE(document().isElementValid(house.groundFloor));
    EXPECT_EQ(document().getUndoMgr().undoCount(), steps + 1);
    command(Cmd::Undo);
    EXPECT_TRUE(document().isElementValid(house.sofa));
    EXPECT_TRUE(document().isElementValid(house.groundFloor));

    // Of the four outer walls, only the one turned by a tenth of a degree is slightly off the axes.
    const Element& east = *document().getElement(house.eastWall);
    // A tenth of a degree is about 0.0017 radians. The turn is about the wall's own location and
    // the vertical axis, so the wall stays upright.
    edit([&] {
        document()
            .getElement(house.eastWall)
            ->transform(Trf::rotation(XYZ::basisZ(), 0.1 * std::numbers::pi / 180, *east.getLocation()));
    });
    // The editor is opened again after the direct edit of the document, before the next action is
    // chosen.
    command(Cmd::DebugEditor);
    chooseAction(Action::CheckForInaccuracies);
    const Arr<ElementId> walls{house.southWall, house.eastWall, house.northWall, house.westWall};
    dialogs.press(ButtonId::Ok);
    type(AString::format("%d %d %d %d", walls[0].value(), walls[1].value(), walls[2].value(), walls[3].value()));
    runAction();
    EXPECT_THAT(
        dialogs.last().text,
        HasSubstr(AString::format("Element %d has edges slightly off the axes.", house.eastWall.value()).utf8()));
}

TEST_F(DebugEditorTest, EditOpensAGroupInItsEditModeAndRefusesAWall)
{
    const SampleHouse house = openSampleHouse();
    command(Cmd::DebugEditor);
    chooseAction(DebugEditor::ElemDebugAction::Edit);
    // The one queued answer is for the refusal of the wall. Opening the group raises no message.
    dialogs.press(ButtonId::Ok);
    type(idText(house.southWall));
    runAction();
    EXPECT_EQ(dialogs.last().text, "can't edit this element");
    EXPECT_EQ(groupEditModeMgr(&document()), nullptr);

    type(idText(house.diningGroup));
    runAction();
    // The group's mode is looked for after an idle pass, so that opening it may be put off until
    // then.
    idle();
    ASSERT_NE(groupEditModeMgr(&document()), nullptr);
    EXPECT_EQ(groupEditModeMgr(&document())->getEditedElemId(), house.diningGroup);
}

TEST_F(DebugEditorTest, IdsOfALoadedModelAreDumpedThereAndNeverActedOn)
{
    const SampleHouse house = openSampleHouse();
    // The annex is the house with three lights more: the host's link takes the first two ids, not the third.
    const FilePath annexPath = scratch.path() / "annex.tlx";
    // Set anew in each round of the loop below, so it ends up as the id of the third light.
    ElementId onlyInAnnex;
    TalvoApplication& application = TalvoApplication::get();
    ADocument& annex = application.createDocument(DocumentKind::Project, [&](ADocument& made) {
        buildSampleHouse(made);
        for (int i = 0; i < 3; ++i)
            onlyInAnnex = makeNewLightElement(made, XYZ(i, 0, 0)).getId();
    });
    ASSERT_TRUE(saveModel(annex, annexPath));
    // The annex is closed before it is linked, so that the link loads it from the saved file.
    application.closeDocument(annex);
    TlxLinkSymbol* link = linkAndLoad(annexPath);
    ASSERT_NE(link, nullptr);
    // If the house's ids end at N, the lights have N + 1 to N + 3 and the link takes the first two
    // in the host. The rest of the test depends on the third being unknown there.
    ASSERT_FALSE(document().isElementValid(onlyInAnnex));
    const AString guid = ContentDocuments::guidOf(*link->getOtherADoc(false)).asAString();

    command(Cmd::DebugEditor);
    output();
    // The same light is reached in both ways: by searching the loaded models and by naming the
    // model with its GUID.
    for (const AString& typed : {AString("any:") + idText(onlyInAnnex), guid + ":" + idText(onlyInAnnex)}) {
        type(typed);
        dump();
        EXPECT_THAT(output(), AllOf(HasSubstr(AString::format("======= Element in ADoc %s =======\n", guid).utf8()),
                                    HasSubstr("Light")))
            << typed;
    }

    // An id of the host stays the host's; a GUID of no loaded model reads nothing.
    std::string warned;
    // The comma expression stores the message and then returns true. The string is captured by
    // reference, so it has to outlive the interceptor and is declared before it.
    const DbgWarnInterceptor warnings(
        [&](const DbgWarnInfo& warning) { return warned = warning.message.utf8(), true; });
    type(AString("any:") + idText(house.southWall));
    dump();
    EXPECT_THAT(output(), HasSubstr("======= Element in ADoc <Host> =======\n"));
    type("0b7e4a52-1c3d-4e5f-8a9b-0c1d2e3f4a5b:12");
    dump();
    EXPECT_EQ(warned, "Bad GUID - no ADoc!");

    // Actions change the host alone.
    const std::size_t steps = document().getUndoMgr().undoCount();
    chooseAction(DebugEditor::ElemDebugAction::DeleteSelected);
    // The id exists in the linked model but not in the host, so the action finds nothing to
    // delete. The unchanged undo count shows that the host was not touched either.
    type(AString("any:") + idText(onlyInAnnex));
    runAction();
    EXPECT_EQ(document().getUndoMgr().undoCount(), steps);
    EXPECT_TRUE(link->getOtherADoc(false)->isElementValid(onlyInAnnex));
}

TEST_F(DebugEditorTest, ValidationFindsNoProblemInAWallAndNothingInAnEmptyBox)
{
    // The hall wall has an opening with a door in it, so the validation runs on more than a plain
    // box.
    const SampleHouse house = openSampleHouse();
    command(Cmd::DebugValidateGeometry);
    ADialogBar& validation = *ADialogBar::find("Dialog_Talvo_ValidateGeometry");
    dialogs.press(ButtonId::Ok);
    ASSERT_TRUE(validation.operate("ids", idText(house.hallWall)));
    ASSERT_TRUE(validation.operate("validate"));
    EXPECT_THAT(dialogs.last().text, HasSubstr("No problems were detected."));

    dialogs.press(ButtonId::Ok);
    // Empty ids are not an error for the control; the validation itself answers that nothing was
    // selected.
    ASSERT_TRUE(validation.operate("ids", ""));
    ASSERT_TRUE(validation.operate("validate"));
    EXPECT_THAT(dialogs.last().text, HasSubstr("Nothing was selected for geometry validation."));
}

TEST_F(DebugEditorTest, DependencyDumpsAreNumberedAndTheIndexMatchesAFreshOne)
{
    openSampleHouse();
    // Builds the index first, so that the comparison further down sets a fresh index against an
    // up-to-date one.
    command(Cmd::RebuildDependencies);
    command(Cmd::DumpDependencies);
    command(Cmd::DumpDependencies);
    Arr<FilePath> dumps;
    for (const FilePath& file : FileUtil::listFiles(AutoName::journalDirectory(), "elem_dep_dump.*"))
        dumps.push_back(file);
    // At least two, not exactly two, because the journal folder may hold dumps from elsewhere. A
    // second dump that overwrote the first would leave fewer.
    EXPECT_GE(dumps.size(), 2u);
    command(Cmd::RedoAndCompareDependencies);
    EXPECT_THAT(output(), HasSubstr("Element dependencies compared: 0 differences."));

    // The output above is read before this point, because the reading position belongs to the old
    // file and a new one starts below.
    const FilePath first = ManageLogging::debugOutputPath();
    command(Cmd::DebugStartNewDumpFile);
    command(Cmd::DebugElementDependencyGraph);
    EXPECT_NE(ManageLogging::debugOutputPath(), first);
}

} // namespace
} // namespace tlv

namespace tlv {
namespace {

// Recorded geometry is kept outside any document, so it is cleared both before and after a test.
// Otherwise the first record, which the test looks at, could be one left by another test.
class TempGeometryTest : public AppTest {
protected:
    TempGeometryTest() { clearTempGeometries(); }
    ~TempGeometryTest() override { clearTempGeometries(); }

    ADialogBar& bar() { return *ADialogBar::find("Dialog_Talvo_DbgDrawTempGeom"); }
    // Each shown geometry is held by one such element, so their number tells how many are shown.
    Arr<ElementId> keepers() { return document().idsOf<GRepKeeperElem>(); }
};

TEST_F(TempGeometryTest, ShowsWhatMovingADoorRecordedOneStepAtATime)
{
    const SampleHouse house = openSampleHouse();
    {
        // Recording is on only inside this block. The view is brought up to date within it, so
        // that the wall is rebuilt and its geometry recorded before the mode ends.
        DebugModes::ScopedDebugMode record(*DebugModes::find("RecordTempGeometry"));
        edit([&] { document().getElement<FamilyInstance>(house.frontDoor)->setDistanceAlongHost(meters(4)); });
        view().cleanDBView_();
    }
    const Arr<TempGeomInfo> recorded = getAllTempGeomsInfo();
    ASSERT_FALSE(recorded.empty());
    const AString before = AString::format("Wall %d before its openings", house.southWall.value());
    const AString after = AString::format("Wall %d with its openings", house.southWall.value());
    EXPECT_EQ(recorded.front().group, "Wall openings");

    command(Cmd::DebugDrawTempGeometry);
    // This control lists the recorded names and the other one shows their group. The wall is
    // recorded twice, before and with its openings, which gives the test two neighbouring steps.
    const DialogControl names = bar().control(4193);
    EXPECT_GE(names.findItem(before), 0);
    EXPECT_GE(names.findItem(after), 0);
    EXPECT_EQ(bar().control(4191).text(), "Wall openings");
    const std::size_t steps = document().getUndoMgr().undoCount();

    ASSERT_TRUE(bar().operate("name", after));
    ASSERT_TRUE(bar().operate("show"));
    ASSERT_EQ(keepers().size(), 1u);
    EXPECT_EQ(document().getUndoMgr().undoCount(), steps + 1);
    EXPECT_TRUE(view().isElementVisible(keepers().front()));

    // Going back one step replaces what is shown: the count stays at 1, the name changes, and the
    // exchange is a single undo step.
    ASSERT_TRUE(bar().operate("showPrevious"));
    EXPECT_EQ(names.text(), before);
    EXPECT_EQ(keepers().size(), 1u);
    EXPECT_EQ(document().getUndoMgr().undoCount(), steps + 2);

    // With this set, the next step adds to what is shown instead of replacing it, so there are
    // two.
    ASSERT_TRUE(bar().operate("keepPrevious", "true"));
    ASSERT_TRUE(bar().operate("showNext"));
    EXPECT_EQ(names.text(), after);
    EXPECT_EQ(keepers().size(), 2u);

    // Escape takes away one of the two shown geometries and leaves the other in the document.
    key(Char::Escape);
    EXPECT_EQ(keepers().size(), 1u);
}

TEST_F(DebugEditorTest, AFreeShapeWithCrossingFacesIsInvalid)
{
    openDocument();
    FreeShape& shape = add<FreeShape>();
    // The boxes reach from 0 to 2 and from 1 to 3 on each axis, so they share the cube from 1 to 2
    // and their faces cross. Put together as one solid, they are not a valid boundary.
    Geometry crossing = Geometry::box({{0, 0, 0}, {2, 2, 2}});
    const Geometry other = Geometry::box({{1, 1, 1}, {3, 3, 3}});
    crossing.faces.insert(crossing.faces.end(), other.faces.begin(), other.faces.end());
    crossing.edges.insert(crossing.edges.end(), other.edges.begin(), other.edges.end());
    // The shape is already in the document, so its geometry is changed inside an edit, and the
    // validation then finds it by its id.
    edit([&] { shape.addSolid(crossing); });
    command(Cmd::DebugValidateGeometry);
    ADialogBar& validation = *ADialogBar::find("Dialog_Talvo_ValidateGeometry");
    dialogs.press(ButtonId::Ok);
    ASSERT_TRUE(validation.operate("ids", idText(shape.getId())));
    ASSERT_TRUE(validation.operate("validate"));
    EXPECT_THAT(dialogs.last().text, HasSubstr("has invalid geometry."));
}

} // namespace
} // namespace tlv
