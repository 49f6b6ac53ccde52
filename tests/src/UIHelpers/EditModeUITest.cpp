/*
 * Checks how the user interface follows an edit mode from its start to its end, and what the
 * painter is told meanwhile. A mode class of the test's own gets a logging helper through a
 * HelperFactory, so notifications can be read as one string in the order they came. Other tests
 * start editors that lend graphics and a selection, and then question the temporary graphics
 * interface about them. Changes to the model run inside edit, while commands and selections go
 * through the application fixture.
 */
#include "TestApp/AppTest.h"

#include "DrawKernel/Nodes/GMultiStyleOverrider.h"
#include "DrawKernel/Nodes/GRep.h"
#include "ShellMFC/Access/DLLAccess_TalvoUI.h"
#include "ShellMFC/Editing/CommandHistory.h"
#include "ShellMFC/Editing/Editor.h"
#include "TalvoDB/Selection/SelectionFacts.h"
#include "TalvoDB/Selection/SelectionHistory.h"
#include "TalvoDB/Selection/TemporaryGraphicsInterface.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TalvoUI/UIHelpers/EditModeMgrUI.h"

#include <gmock/gmock.h>

namespace tlv {
namespace {

// Adds nothing but a runtime class of its own, which is what the factory needs to tie the logging
// helper to this mode and not to others.
class LoggedMode : public EditModeMgr {
    TLV_RUNTIME_CLASS(LoggedMode, EditModeMgr);
};

// Global because the factory creates the helpers, so a test has no instance of its own to ask.
std::string modeLog;

// Writes one word and a blank per notification, which makes the log show the order as well as the
// number of calls.
struct LoggedModeUI : EditModeMgrUI {
    using EditModeMgrUI::EditModeMgrUI;
    void reconcileDBars_(ADocument*) override { modeLog += "bars "; }
    void updateToolbarAndMenu_(const ADocument*) override { modeLog += "toolbar "; }
    void onDeactivateDoc_(ADocument*, const ADocument*) override { modeLog += "left "; }
    // The pen number is a mark by which the styling test recognises that this helper was asked.
    void initGStyleOverrider_(const ADocument*, GMultiStyleOverrider* style) const override { style->setPenNumber(3); }
};

/// Shows one piece of graphics and highlights one element.
struct ShowingEditor : Editor {
    explicit ShowingEditor(ElementId element = {}) { hilite.setSelected(element); }
    ResourceId statusPrompt() const override { return getNoStatusPrompt(); }
    // Nothing selected is reported as null, not as an empty selection, so the caller can turn to
    // another editor.
    Selection* getSelectionToHilite(bool) override { return hilite.isEmpty() ? nullptr : &hilite; }
    EditorResult onLoadEditor() override
    {
        // Lent on loading, so the painter has one piece to count as soon as the editor has
        // started.
        lendToTmpDrawList(std::make_shared<GRep>());
        dynamicRedrawRequest();
        return EditorResult::Continue;
    }
    Selection hilite;
};

struct ShowingHandler : ACommandHandler {
    // Announces that an editor will be returned, which is how getEditor below comes to be used.
    Ws will() const override { return W_ReturnEditor; }
    std::shared_ptr<Editor> getEditor(const ACommandContext&) const override
    {
        return std::make_shared<ShowingEditor>();
    }
};

class EditModeUI : public AppTest {
protected:
    // Runs after the members are built, so whatever adding the mode may have logged is dropped.
    // The factory is declared before the mode and is therefore registered by the time the mode is
    // added.
    EditModeUI() { modeLog.clear(); }
    static TemporaryGraphicsInterfaceBase& graphics() { return *getTemporaryGraphicsInterface(); }

    const HelperFactory<LoggedModeUI, LoggedMode> factory;
    LoggedMode& mode = add<LoggedMode>();
    Element& edited = add();
    Element& other = add();
};

TEST_F(EditModeUI, HearsOfItsStartOfUndoAndOfOtherDocuments)
{
    constexpr CoreId starter{901}, usedMeanwhile{902};
    Selection given;
    given.setSelected(other.getId());
    // Fills the history first; otherwise finding it empty after the start would prove nothing.
    document().service<SelectionHistory>().acquireLast(&given);
    getCommandHistory().bringCommandToTop(starter);

    edit([&] { mode.startEditing(edited.getId()); });
    EXPECT_TRUE(document().service<SelectionHistory>().getLast().isEmpty());
    edit([&] { other.setName("Changed"); });
    document().getUndoMgr().undo();
    // Kept before another document is opened, because view() would then no longer mean this one.
    DBView& home = view();
    openDocument();
    openView(home);
    // The start and the undo give "bars" twice, opening the other document gives "left", and
    // coming back gives "toolbar". The undo takes back the renaming and leaves the mode running.
    EXPECT_EQ(modeLog, "bars bars left toolbar ");

    // A command used during the mode must not stay on top: ending puts back the one that was there
    // at the start.
    getCommandHistory().bringCommandToTop(usedMeanwhile);
    edit([&] { mode.endEditing(EndOrCancelEditMode::End); });
    EXPECT_EQ(getCommandHistory().getLastCommand(), starter);
    EXPECT_FALSE(graphics().inEditMode(&document()));
    EXPECT_EQ(DLLAccess_TalvoUI::getInstance()->getEditModeToolbarId(&mode, &document()), Cmd::None);
    EXPECT_FALSE(DLLAccess_TalvoUI::getInstance()->getEditModeToolbarId(nullptr, &document()).isValid());
}

TEST_F(EditModeUI, BeginsWithItsOwnToolWhichCanBeLeft)
{
    constexpr CoreId starter{901}, tool{903};
    const RegisteredHandler<ShowingHandler> handler{tool};
    getCommandHistory().bringCommandToTop(starter);
    // The tool is passed as its negated id, -903, and the mode then starts command 903 by itself.
    edit([&] { mode.startEditing(edited.getId(), -tool.value()); });
    EXPECT_EQ(editing().getActiveDocCommand(), tool);

    // Leaves the tool while the mode goes on, so the mode can still be cancelled afterwards.
    command(Cmd::Modify);
    EXPECT_EQ(editing().getActiveDocCommand(), Cmd::Modify);
    // What came before the mode is what it gives back, not the tool that it began with.
    edit([&] { mode.endEditing(EndOrCancelEditMode::Cancel); });
    EXPECT_EQ(getCommandHistory().getLastCommand(), starter);
}

TEST_F(EditModeUI, FadesTheRestAndStylesWhatIsEdited)
{
    // Without a mode there is nothing to fade, and the handle is null.
    EXPECT_FALSE(graphics().createEditModeDataCacheHandle(&document()));
    edit([&] { mode.startEditing(edited.getId()); });

    const auto handle = graphics().createEditModeDataCacheHandle(&document());
    EXPECT_TRUE(handle->faintWhileEditing(&other));
    EXPECT_FALSE(handle->faintWhileEditing(&edited));
    EXPECT_FALSE(handle->getStyleOverrider(&other));
    EXPECT_EQ(handle->getStyleOverrider(&edited)->penNumber, 3);

    // Deleting the mode's element ends the fading. The handle was made earlier and has to notice
    // this, since the painter may still hold it.
    edit([&] { document().deleteElementAndChildren(mode.getId()); });
    EXPECT_FALSE(handle->faintWhileEditing(&other));
}

TEST_F(EditModeUI, ThePainterGetsTheViewEditorsGraphicsFirst)
{
    const auto graphicsCount = [](bool force) {
        Arr<GRepPtr> reps;
        graphics().appendGRepsToDraw(force, reps);
        return reps.size();
    };
    startEditor(std::make_shared<ShowingEditor>(edited.getId()));
    // Runs on top of the first editor without a selection of its own, so what is highlighted must
    // come from the editor beneath.
    editing().startViewEditor(std::make_shared<ShowingEditor>());
    // Without force one piece is handed over; with force the pieces of both editors are.
    EXPECT_EQ(graphicsCount(false), 1u);
    EXPECT_EQ(graphicsCount(true), 2u);

    EXPECT_TRUE(graphics().getSelectionToHilite(HiliteKind::Selected, true)->contains(edited.getId()));
    EXPECT_TRUE(graphics().isElementSelected(&document(), edited.getId()));
    EXPECT_FALSE(graphics().isInSelectionScope(&document(), edited.getId()));
}

TEST_F(EditModeUI, OnlyOneWholeUnlockedElementCountsAsSelectedForEditing)
{
    const auto editable = [&](const Arr<Pick>& picks) {
        selection().setSelectedPicks(picks);
        return graphics().getSingleEditableSelectedElement(&document());
    };
    edit([&] { other.setFact(SelectionFacts::lockedForRegen, true); });
    const ElementId id = edited.getId();
    EXPECT_EQ(editable({Pick(id)}), id);
    // Three refusals: a pick of a part of the element, two elements at once, and an element locked
    // for regeneration.
    for (const Arr<Pick>& picks : Arr<Arr<Pick>>{{Pick(id, 1)}, {Pick(id), Pick(mode.getId())}, {Pick(other.getId())}})
        EXPECT_FALSE(editable(picks).isValid());
}

} // namespace
} // namespace tlv
