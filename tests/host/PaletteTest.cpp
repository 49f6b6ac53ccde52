/*
 * Drives the properties palette of a sample house through its Qt widgets and compares what it
 * shows with the model beneath. The fixture finds a row by its displayed name, opens the editor
 * that the tree puts in the value cell and sends it key events, so that an edit travels from the
 * widget to the model as a user's would. Some tests also replay journal text and compare the state
 * it leads to. The last test leaves the palette aside and records, stops and plays a journal
 * through commands.
 */
#include "Bedrock/Journal/ManageJournals.h"
#include "DrawKernel/View/Drawer.h"
#include "TalvoDB/Building/BuildingParams.h"
#include "TalvoDB/Building/Wall.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Families/FamilyInstance.h"
#include "TalvoHost/Palette/PropertiesPalette.h"
#include "TalvoUI/BindingFramework/ParametersExposureMgr.h"
#include "TestApp/AppTest.h"
#include "TestApp/DialogScript.h"
#include "TestBase/ScratchFolder.h"
#include "TestBase/TestJournal.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeView>

namespace tlv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Works the palette through its widgets.
class Palette : public AppTest {
protected:
    static PropertiesPalette& palette() { return *PropertiesPalette::instance(); }
    static QTreeView& tree() { return *palette().findChild<QTreeView*>(); }

    // Looks for the exact name at any depth of the tree and steps to the value column of that row.
    // With no such row `rows.value(0)` is an invalid index, and so is the result; `shown` then
    // gives an empty string.
    static QModelIndex cell(const char* name)
    {
        const QAbstractItemModel& model = *tree().model();
        const auto rows =
            model.match(model.index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly | Qt::MatchRecursive);
        return rows.value(0).siblingAtColumn(PaletteModel::ValueColumn);
    }
    static std::string shown(const char* name) { return cell(name).data().toString().toStdString(); }

    // An editor of another class than `Editor` throws std::bad_cast here, because the cast is to a
    // reference. Fetch a new reference for each edit: the view discards an editor when it closes.
    template <class Editor = QLineEdit>
    static Editor& open(const char* name)
    {
        tree().edit(cell(name));
        return dynamic_cast<Editor&>(*tree().indexWidget(cell(name)));
    }

    void pressReturn(QWidget& editor) { press(Qt::Key_Return, editor); }

    void press(Qt::Key which, QWidget& editor)
    {
        // The event goes straight to the editor, so the widget needs no keyboard focus. Qt's item
        // delegate commits on Return through a queued call, hence the idle rounds before the model
        // is looked at.
        QKeyEvent key(QEvent::KeyPress, which, Qt::NoModifier);
        QApplication::sendEvent(&editor, &key);
        idle();
        idle();
    }

    void type(const char* name, const char* text)
    {
        QLineEdit& field = open(name);
        field.setText(text);
        pressReturn(field);
    }

    Wall& wall(ElementId id) { return *document().getElement<Wall>(id); }
    int undoCount() { return document().getUndoMgr().undoCount(); }

    // Opened before the test's body runs, and anew for each test, so a test may change the house
    // freely.
    const SampleHouse house = openSampleHouse();
};

TEST_F(Palette, WallsOfTwoHeightsVaryUntilOneEntrySetsThemAll)
{
    edit([&] { wall(house.eastWall).setHeight(meters(2)); });
    select({house.southWall, house.eastWall, house.northWall});
    EXPECT_EQ(shown("Height"), "varies");
    EXPECT_EQ(palette().contents().subtitle(), "Walls (3)");
    EXPECT_FALSE(cell("Area").flags() & Qt::ItemIsEnabled);

    // Taken after the setup edit, so that the comparisons below measure only what the palette did.
    const std::string before = modelSnapshot(document());
    const int steps = undoCount();
    // Return on the untouched "varies" must not be taken for a value. The snapshot below covers
    // this and both refused entries.
    pressReturn(open("Height"));
    type("Height", "abc");
    EXPECT_THAT(palette().message().utf8(), HasSubstr("\"abc\" is not a value for Height"));
    type("Height", "0");
    EXPECT_EQ(palette().message(), "Height must be at least 1 mm.");
    EXPECT_EQ(modelSnapshot(document()), before);

    type("Height", "3.5 m");
    EXPECT_EQ(shown("Height"), "3500 mm");
    EXPECT_EQ(palette().message(), "");
    // Three walls change, yet a single undo step holds them all.
    EXPECT_EQ(undoCount(), steps + 1);
    EXPECT_EQ(undoName(), "Change Properties");
    for (const ElementId id : selectedIds())
        EXPECT_DOUBLE_EQ(wall(id).getHeight(), meters(3.5));

    command(Cmd::EditUndo);
    EXPECT_EQ(modelSnapshot(document()), before);
}

TEST_F(Palette, TheHeadingNamesWhatTheSelectedElementsShare)
{
    // The title falls back to a count and the subtitle to "Several categories" when the elements
    // have too little in common. Two walls and a door give "3 elements" and "Several categories
    // (3)".
    const struct {
        Arr<ElementId> elements;
        const char* title;
        const char* subtitle;
    } cases[] = {
        {{house.southWall, house.eastWall, house.northWall}, "Basic Wall: Rendered Masonry 300", "Walls (3)"},
        {{house.southWall, house.hallWall}, "2 elements", "Walls (2)"},
        {{house.frontDoor, house.livingWindow}, "2 elements", "Several categories (2)"},
        {{house.southWall, house.eastWall, house.frontDoor}, "3 elements", "Several categories (3)"},
    };
    for (const auto& [elements, title, subtitle] : cases) {
        select(elements);
        EXPECT_EQ(palette().contents().title().utf8(), title);
        EXPECT_EQ(palette().contents().subtitle().utf8(), subtitle);
    }
}

TEST_F(Palette, CheckBoxesAndListsChangeTheModelAndReplay)
{
    std::string records;
    {
        const RecordedJournal journal;
        select({house.frontDoor});
        const bool flipped = document().getElement<FamilyInstance>(house.frontDoor)->isHandFlipped();
        const QModelIndex box = cell(Param::flipHand.getName().utf8().c_str());
        // A check box has no editor to open, so its state is set under the role that a click
        // writes.
        tree().model()->setData(box, flipped ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        idle();
        EXPECT_NE(document().getElement<FamilyInstance>(house.frontDoor)->isHandFlipped(), flipped);
    }
    select({house.hallWall});
    const std::string before = modelSnapshot(document());
    {
        const RecordedJournal journal;
        QComboBox& levels = open<QComboBox>("Level");
        levels.setCurrentText("Level 2");
        pressReturn(levels);
        type("Length", "1,5");
        records = journal.text();
    }
    EXPECT_EQ(wall(house.hallWall).getLevelId(), house.upperLevel);
    const std::string after = modelSnapshot(document());

    // Without the undo the replay would start from the very state it has to reach.
    command(Cmd::EditUndo);
    select({house.hallWall});
    EXPECT_THAT(replay(records), IsEmpty());
    EXPECT_EQ(modelSnapshot(document()), after);
    EXPECT_THAT(replay("Palette Height abc"), ElementsAre(HasSubstr("2: \"abc\" is not a value")));
    EXPECT_THAT(replay("Palette Colour red"), ElementsAre("2: The palette shows no \"Colour\"."));
}

TEST_F(Palette, ShowsTheViewWhenNothingIsSelectedAndLetsGoOfAClosingDocument)
{
    EXPECT_EQ(palette().contents().title(), "Level 1");
    openView(house.view3d);
    EXPECT_EQ(palette().contents().title(), "House");

    select({house.southWall});
    // The text is left uncommitted, so the document closes under an open editor.
    open("Height").setText("5 m");
    TalvoApplication::get().closeDocument(document());
    idle();
    EXPECT_EQ(tree().model()->rowCount(), 0);
    EXPECT_EQ(ParametersExposureMgr::getParametersProviderIdList(), "");
}

TEST_F(Palette, TabEntersAValueAndOpensTheNextThatCanBeChanged)
{
    select({house.southWall});
    // Qt seeks the next cell from the current index, which must therefore be the edited cell.
    tree().setCurrentIndex(cell("Gable Height"));
    QLineEdit& field = open("Gable Height");
    field.setText("1 m");
    press(Qt::Key_Tab, field);
    EXPECT_EQ(shown("Gable Height"), "1000 mm");
    EXPECT_NE(tree().indexWidget(cell("Comments")), nullptr);
}

TEST_F(Palette, ItsToggleReplaysToTheRecordedState)
{
    EXPECT_TRUE(commandState(Cmd::TogglePropertiesPalette).isChecked());
    // The first round hides the palette. The second starts with it hidden, where a plain toggle
    // would show it again; "WasShown true" makes it end hidden all the same.
    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT(replay("Command ID_TOGGLE_PROPERTIES_PALETTE\nWasShown true"), IsEmpty());
        EXPECT_FALSE(PropertiesPaletteView::isPropertiesPaletteShown());
    }
    // Selected while the palette is hidden, so showing it has to bring its rows up to date.
    select({house.southWall});
    command(Cmd::ShowPropertiesPalette);
    EXPECT_EQ(shown("Length"), "12000 mm");
}

using JournalCommands = AppTest;

TEST_F(JournalCommands, RecordStopAndPlayAJournalOnceItIsFinished)
{
    ManageJournals& journals = ManageJournals::instance();
    document();
    EXPECT_FALSE(isEnabled(Cmd::JournalStop));
    command(Cmd::JournalRecord);
    EXPECT_FALSE(isEnabled(Cmd::JournalRecord));
    const AString path = journals.recordingPath();
    command(Cmd::ThinLines);

    DialogScript dialogs;
    // Queued for the first playback, which asks for the journal still being recorded: the file is
    // chosen, one dialog confirmed and the next cancelled, so nothing plays.
    dialogs.chooseFile(path);
    dialogs.press(ButtonId::Ok);
    dialogs.press(ButtonId::Cancel);
    command(Cmd::JournalPlayback);
    command(Cmd::JournalStop);
    // The recorded command switched thin lines on. Switching them off here lets the playback show
    // its effect.
    command(Cmd::ThinLines);
    EXPECT_FALSE(Drawer::getThinLines());

    dialogs.chooseFile(path);
    command(Cmd::JournalPlayback);
    idle();
    EXPECT_TRUE(Drawer::getThinLines());
    // The setting is static and would otherwise carry over into later tests.
    command(Cmd::ThinLines);
}

} // namespace
} // namespace tlv
