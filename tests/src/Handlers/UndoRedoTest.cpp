/*
 * Checks undo and redo through their commands: captions, selection, canvas background, unfinished
 * edits and the windows of views that an undo would remove. Two tests close windows from inside
 * another change of window, and the last one covers the list of recent tools.
 */
#include "ShellMFC/Editing/CommandHistory.h"
#include "ShellMFC/Editing/EditingEvents.h"
#include "ShellMFC/Editing/Editor.h"
#include "ShellMFC/Views/ManageViewWindows.h"
#include "TalvoDB/Views/DBView3d.h"
#include "TalvoDB/Views/ViewScene.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TestApp/AppTest.h"
#include "TestApp/DialogScript.h"

#include <functional>
#include <utility>

namespace tlv {
namespace {

class UndoRedoTest : public AppTest {
protected:
    // A command that sets no caption gives an empty string, which is how Cmd::Undo differs from
    // Cmd::EditUndo.
    AString caption(CoreId id) { return commandState(id).caption().value_or(""); }

    DialogScript dialogs;
};

TEST_F(UndoRedoTest, TheCaptionsNameTheStepAndBothCommandsClearTheSelection)
{
    document();
    EXPECT_FALSE(isEnabled(Cmd::EditUndo));
    EXPECT_EQ(caption(Cmd::EditUndo), "Undo");
    // Adding the element is an undo step too, so the raise is the second step and undoing it
    // brings the value from 2 back to 1.
    TestElement& element = add(1.0);
    edit([&] { element.setValue(2); }, "Raise");
    EXPECT_EQ(caption(Cmd::EditUndo), "Undo Raise");
    EXPECT_EQ(caption(Cmd::Undo), "");

    select({element.getId()});
    command(Cmd::Undo);
    EXPECT_EQ(element.value(), 1);
    EXPECT_TRUE(selectedIds().empty());
    EXPECT_EQ(caption(Cmd::EditRedo), "Redo Raise");
    command(Cmd::EditRedo);
    EXPECT_EQ(element.value(), 2);
    EXPECT_FALSE(isEnabled(Cmd::Redo));
}

TEST_F(UndoRedoTest, RedoResetsTheBackgroundOfTheCanvasesAndUndoLeavesIt)
{
    TestElement& element = add(1.0);
    edit([&] { element.setValue(2); }, "Raise");
    const std::shared_ptr<ViewScene> scene = ViewScene::of(view());
    const GScene::Backdrop tinted{Color::rgb(0x102030), Color::rgb(0x405060)};
    // Comparing the top color is enough, as the tint is set by this test alone.
    const auto isTinted = [&] { return scene->backdrop().top == tinted.top; };

    scene->setBackdrop(tinted);
    command(Cmd::EditUndo);
    EXPECT_TRUE(isTinted());
    command(Cmd::EditRedo);
    EXPECT_FALSE(isTinted());
    EXPECT_EQ(scene->backdrop().top, ViewScene::standardBackdrop(view().getViewType()).top);
}

TEST_F(UndoRedoTest, UndoOnlyAbortsAToolThatHasUncommittedChanges)
{
    struct EditingTool : Editor {
        ResourceId statusPrompt() const override { return {}; }
        Transaction transaction;
    };
    TestElement& element = add(1.0);
    auto tool = std::make_shared<EditingTool>();
    // Taken before the pointer is moved into the editor, after which the local one is empty. The
    // tool itself lives on, so the reference stays good.
    Transaction& transaction = tool->transaction;
    startEditor(std::move(tool));
    // Left uncommitted on purpose. Undo aborts it, which restores the value 1, and "Add" is still
    // the next step to undo.
    transaction.start(TransactionIdentity(), &document());
    element.setValue(2);

    EXPECT_EQ(caption(Cmd::EditUndo), "Cancel the Current Edit");
    command(Cmd::EditUndo);
    EXPECT_EQ(element.value(), 1);
    EXPECT_EQ(undoName(), "Add");
}

TEST_F(UndoRedoTest, AStepThatCouldNotBeRedoneIsUndoneOnlyOnYes)
{
    // While this group is open, an undo could not be redone, so the command asks first.
    const TransactionGroup group(TransactionIdentity(), &document());
    const ElementId id = add(1.0).getId();
    // No comes first because it keeps the element; after Yes there would be nothing left to ask
    // about.
    for (const int answer : {ButtonId::No, ButtonId::Yes}) {
        dialogs.press(answer);
        command(Cmd::Undo);
        EXPECT_EQ(document().isElementValid(id), answer == ButtonId::No);
    }
}

TEST_F(UndoRedoTest, UndoDoesNotTakeTheLastOpenViewAway)
{
    const ElementId first = view().getId();
    auto& added = add<DBView3d>("Added");
    openView(added);
    // Leaves the added view as the only open one, and creating it is the step that undo would take
    // back.
    ManageViewWindows::instance().closeView(&document(), first);
    dialogs.press(ButtonId::Ok);
    command(Cmd::Undo);
    EXPECT_EQ(&view(), &added);
    EXPECT_THAT(dialogs.last().text, testing::HasSubstr("last open view"));
}

TEST_F(UndoRedoTest, AWindowThatIsClosedAgainWhileItClosesIsClosedOnce)
{
    // Closing the window in front brings another forward, and what hears of that may close windows too, as the
    // closing of windows of deleted views does.
    const ElementId first = view().getId();
    auto& added = add<DBView3d>("Added");
    openView(added);
    ManageViewWindows& windows = ManageViewWindows::instance();
    int nestedCloses = 0;
    // Closes the same window again from within its own closing. The count only proves that this
    // nested path was really taken.
    const Connection listener = observe<const ViewActivatedEventArgs>([&](const ViewActivatedEventArgs&) {
        ++nestedCloses;
        windows.closeView(&document(), added.getId());
    });
    windows.closeView(&document(), added.getId());
    EXPECT_GT(nestedCloses, 0);
    EXPECT_EQ(windows.find(&document(), added.getId()), nullptr);
    EXPECT_EQ(view().getId(), first);
}

TEST_F(UndoRedoTest, AWindowThatClosesWhileTheViewBeforeIsLeftLeavesThatViewActive)
{
    // Leaving a view tells its editors, and what they end may take away the view whose window is coming forward, as an
    // undo of the command that made it does.
    struct ClosingOnLeave : Editor {
        ResourceId statusPrompt() const override { return {}; }
        EditorResult onMouseLeave() override
        {
            // Empties the member before calling it, so that leaving a view again during the close
            // does not run it a second time.
            if (close)
                std::exchange(close, nullptr)();
            return EditorResult::Continue;
        }
        std::function<void()> close;
    };
    const ElementId first = view().getId();
    auto& added = add<DBView3d>("Added");
    ManageViewWindows& windows = ManageViewWindows::instance();
    auto tool = std::make_shared<ClosingOnLeave>();
    // Set before the editor starts, so it is ready when opening the added view makes the tool
    // leave the first one.
    tool->close = [&] { windows.closeView(&document(), added.getId()); };
    startEditor(std::move(tool));
    openView(added);
    EXPECT_EQ(windows.find(&document(), added.getId()), nullptr);
    EXPECT_EQ(view().getId(), first);
    // Takes back the creation of a view whose window is already gone, which must not disturb the
    // active view.
    command(Cmd::EditUndo);
    EXPECT_EQ(view().getId(), first);
}

TEST_F(UndoRedoTest, RecentToolsAreRepeatedByTheirPosition)
{
    struct NotingHandler : ACommandHandler {
        explicit NotingHandler(Arr<CoreId>* runs) : runs(runs) {}
        Ws will() const override { return W_Execute; }
        // Notes the command that was run, so the order of the runs can be compared afterwards.
        Err execute(const ACommandContext&) const override { return runs->push_back(commandId()), Err::Success; }
        Arr<CoreId>* runs;
    };
    constexpr CoreId tools[] = {CoreId(64001), CoreId(64002)};
    Arr<CoreId> runs;
    // The handlers write through a pointer to runs, which is declared earlier and so outlives
    // them.
    const RegisteredHandler<NotingHandler> handlers{tools, &runs};
    document();
    // The history outlasts a single test, so it is emptied here and again at the end, where the
    // made-up ids would otherwise stay behind.
    getCommandHistory() = {};
    EXPECT_FALSE(isEnabled(Cmd::RepeatLastCommand));

    for (const CoreId tool : tools)
        getCommandHistory().bringCommandToTop(tool);
    // The last tool brought to the top is first: position one runs 64002, position two 64001, and
    // position three has nothing to run.
    for (const CoreId repeat : {Cmd::RepeatLastCommand, Cmd::RecentCommand2, Cmd::RecentCommand3})
        command(repeat);
    EXPECT_THAT(runs, testing::ElementsAre(tools[1], tools[0]));
    getCommandHistory() = {};
}

} // namespace
} // namespace tlv
