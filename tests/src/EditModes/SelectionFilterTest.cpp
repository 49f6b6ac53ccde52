/*
 * Tests the editing of a saved selection, stored as a filter element, by picks in a view, along
 * with the commands that save and load one. The helpers queue dialog answers before they issue a
 * command, because the dialog takes its answer while the command runs. Picks go through the
 * multi-pick tool: in single mode a click is written to the filter at once, in multiple mode it
 * waits until the picks are finished. The tests then compare the filter's ids, the undo steps and
 * which elements are drawn faint. The last test drives a small tool that records what it is told
 * about picks.
 */
#include "ModesTest.h"

#include "ShellMFC/Canvas/EditModeFollower.h"
#include "ShellMFC/Dialogs/ADialogBar.h"
#include "TalvoDB/Filters/SelectionFilterElement.h"
#include "TalvoDB/Parameters/ParameterValue.h"
#include "TalvoDB/Selection/TemporaryGraphicsInterface.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/ViewScene.h"
#include "TalvoUI/Editors/MultiPick/MultiElementPickEditor.h"

namespace tlv {
namespace {

class SelectionFilter : public ModesTest {
protected:
    // This body runs before the base class is torn down, so commands can still be issued here.
    ~SelectionFilter() override
    {
        // The choice of multiple mode outlives a test.
        if (isEnabled(Cmd::MultiPickCancel))
            command(Cmd::MultiPickCancel);
    }

    void answerName(const AString& name)
    {
        // The lambda runs later, when the dialog opens, so it holds its own copy of the name. The
        // name has to be entered before the dialog is closed with ok.
        dialogs.answer([name](ADialog& dialog) { dialog.operate("name", name), dialog.operate("ok"); });
    }

    // Adding the filter is one undo step, which the undo counts in the tests include. The returned
    // reference is to the document's own element, so the tests read the current ids through it
    // after picks, undo and cancel.
    const SelectionFilterElement& saveAndEdit(const Arr<ElementId>& ids)
    {
        const auto& filter = add<SelectionFilterElement>("Walls", makeIdSet(ids));
        dialogs.press(ButtonId::Ok);
        command(Cmd::EditSelection);
        return filter;
    }

    // A failed ASSERT leaves this helper but not the calling test. The idle pass lets work that
    // the bar has put off happen before the test looks at the result.
    void useBar(const AString& control, const AString& value = {})
    {
        ASSERT_TRUE(ADialogBar::find("IDD_MULTIPICK_DBAR")->operate(control, value));
        idle();
    }

    // Needs an active multi-pick tool: with another kind of editor the cast to a reference throws.
    MultiElementPickEditor& tool() { return dynamic_cast<MultiElementPickEditor&>(*editing().getActiveDocEditor()); }

    // Makes a new handle at each call, so the answer follows the mode and the filter as they are
    // now.
    bool isFaint(ElementId id)
    {
        return getTemporaryGraphicsInterface()
            ->createEditModeDataCacheHandle(&document())
            ->faintWhileEditing(document().getElement(id));
    }
};

TEST_F(SelectionFilter, ASelectionIsSavedReplacedAndLoaded)
{
    EXPECT_FALSE(isEnabled(Cmd::SaveSelection) || isEnabled(Cmd::LoadSelection) || isEnabled(Cmd::EditSelection));
    select({house.sofa});
    // A dismissed name dialog must leave no undo step and keep the selection as it was.
    dialogs.dismiss();
    command(Cmd::SaveSelection);
    EXPECT_EQ(history().undoCount(), 0);
    EXPECT_THAT(selectedIds(), ElementsAre(house.sofa));
    answerName("Mine");
    command(Cmd::SaveSelection);
    EXPECT_EQ(undoName(), "Save Selection");

    select({house.southWall, house.roof});
    answerName("Mine");
    // The name is taken by now, so a second dialog asks about replacing, and Yes is its answer.
    // The name answer has to be queued ahead of it.
    dialogs.press(ButtonId::Yes);
    command(Cmd::SaveSelection);
    edit([&] { document().deleteElementAndChildren(house.roof); });
    key(Char::Escape);
    // Two loads follow, and both answers are queued here. The first load finds the filter without
    // the deleted roof; after the undo the second finds both ids again.
    dialogs.press(ButtonId::Ok).press(ButtonId::Ok);
    command(Cmd::LoadSelection);
    EXPECT_THAT(selectedIds(), ElementsAre(house.southWall));
    EXPECT_EQ(document().findFirst<SelectionFilterElement>()->getElementIds().size(), 1u);
    command(Cmd::EditUndo);
    command(Cmd::LoadSelection);
    EXPECT_THAT(selectedIds(), UnorderedElementsAre(house.southWall, house.roof));
}

TEST_F(SelectionFilter, EachPickIsAStepUntilFinishMakesOneOfThem)
{
    const SelectionFilterElement& filter = saveAndEdit({house.southWall});
    EXPECT_EQ(modeTitle(), "Saved Selection: Walls");
    // Without a tool, what the filter holds stands out and the rest is faint. The add tool turns
    // this round, so that what can still be added stands out.
    EXPECT_TRUE(isFaint(house.eastWall) && !isFaint(house.southWall));
    click(onEastWall);
    EXPECT_THAT(selectedIds(), IsEmpty());

    command(Cmd::AddToSFilter);
    EXPECT_TRUE(!isFaint(house.eastWall) && isFaint(house.southWall));
    // In single mode there are no waiting picks to finish, as each click is already written.
    EXPECT_FALSE(isEnabled(Cmd::MultiPickFinish));
    click(onEastWall);
    click(onNorthWall);
    EXPECT_EQ(undoName(), "Add to Selection");
    // The filter held the south, east and north walls; undoing the last pick takes away the north
    // wall alone.
    command(Cmd::EditUndo);
    EXPECT_THAT(filter.getElementIds(), UnorderedElementsAre(house.southWall, house.eastWall));

    command(Cmd::RemoveFromSFilter);
    // The north wall is no longer in the filter, so this click changes nothing. The next one
    // removes the south wall and leaves the east wall.
    click(onNorthWall);
    click(onSouthWall);
    key(Char::Escape);
    EXPECT_TRUE(editing().isIdle());
    command(Cmd::AddToSFilter);
    command(Cmd::FinishSFilterEditMode);
    EXPECT_EQ(modeTitle(), "");
    EXPECT_THAT(filter.getElementIds(), ElementsAre(house.eastWall));
    // One step is the adding of the filter, the other is everything done in the mode. Undoing the
    // latter brings back the south wall and does not open the mode again.
    EXPECT_EQ(history().undoCount(), 2);
    EXPECT_EQ(undoName(), "Edit Saved Selection");
    command(Cmd::EditUndo);
    EXPECT_THAT(filter.getElementIds(), ElementsAre(house.southWall));
    EXPECT_EQ(modeTitle(), "");
}

TEST_F(SelectionFilter, CancelRestoresTheFilterAndNothingElse)
{
    const SelectionFilterElement& filter = saveAndEdit({});
    // An empty filter has nothing to remove, so the mode starts with the add tool and the remove
    // command is disabled.
    EXPECT_EQ(editing().getActiveDocCommand(), Cmd::AddToSFilter);
    EXPECT_FALSE(isEnabled(Cmd::RemoveFromSFilter));
    click(onEastWall);
    command(Cmd::CancelSFilterEditMode);
    EXPECT_TRUE(filter.isEmpty());
    EXPECT_EQ(history().undoCount(), 1);

    dialogs.press(ButtonId::Ok);
    command(Cmd::EditSelection);
    click(onEastWall);
    key(Char::Escape);
    // An edit made during the mode that does not touch the filter. Cancel has to take back the
    // pick and leave this name.
    edit([&] { document().getElement(house.sofa)->setName("Kept"); });
    command(Cmd::CancelSFilterEditMode);
    EXPECT_TRUE(filter.isEmpty());
    EXPECT_EQ(document().getElement(house.sofa)->getName(), "Kept");
}

TEST_F(SelectionFilter, PicksThatWereGivenUpAreNotWritten)
{
    const SelectionFilterElement& filter = saveAndEdit({});
    // The first way cancels in the bar, which also ends multiple mode, so that is switched on
    // again. The second sets the parameter to the value it already has, and this too drops the
    // waiting picks.
    const std::function<void()> waysToGiveUp[] = {
        [&] { useBar("cancel"), useBar("multiple", "true"); },
        [&] { tool().setParameterValueImpl(MultiPickEditor::multipleParamId, ParamStorage::of(true)); },
    };
    useBar("multiple", "true");
    for (const auto& giveUp : waysToGiveUp) {
        click(onEastWall);
        // While a pick waits, multiple mode can be switched neither by the command nor through the
        // parameter.
        EXPECT_FALSE(isEnabled(Cmd::MultiPickMultiple) ||
                     tool().isParameterModifiableImpl(MultiPickEditor::multipleParamId));
        giveUp();
        useBar("finish");
        EXPECT_TRUE(filter.isEmpty());
        EXPECT_TRUE(tool().isMultSel());
    }
}

TEST_F(SelectionFilter, FinishingTheModeConfirmsWhatIsPicked)
{
    const SelectionFilterElement& filter = saveAndEdit({});
    useBar("multiple", "true");
    click(onEastWall);
    click(onNorthWall, ctrl);
    command(Cmd::FinishSFilterEditMode);
    EXPECT_THAT(filter.getElementIds(), UnorderedElementsAre(house.eastWall, house.northWall));
    EXPECT_EQ(modeTitle(), "");
    EXPECT_TRUE(editing().isIdle());
    // Both picks were written together, so a single undo empties the filter.
    command(Cmd::EditUndo);
    EXPECT_TRUE(filter.isEmpty());
}

/// Entering the mode, and each pick in it, asks about what the filter holds and what changed, not about every element.
TEST_F(SelectionFilter, TheModeIsAskedOnlyAboutWhatItSinglesOutAndWhatChanged)
{
    using Others = EditModeAppearance::Others;
    const auto scene = ViewScene::of(*document().getElement<DBView>(house.groundPlan));
    const GRepPtr wall = scene->find(house.eastWall)->rep;
    EditModeFollower follower(document(), *scene);
    // The scene must be updated before the follower is asked. Taking the news also uses it up, so
    // each call reports what came since the one before.
    const auto news = [&] { return scene->update(), follower.takeNews(); };
    news();

    saveAndEdit({house.southWall});
    const EditModeAppearance entered = news();
    EXPECT_TRUE(entered.isComplete);
    EXPECT_EQ(entered.others, Others::Faint);
    EXPECT_THAT(entered.faint, IsEmpty());
    EXPECT_THAT(entered.overridden, ElementsAre(house.southWall));
    // The same representation as before shows that entering the mode did not rebuild the wall's
    // drawing.
    EXPECT_EQ(scene->find(house.eastWall)->rep, wall);
    edit([&] { document().getElement(house.sofa)->setName("Couch"); });
    EXPECT_THAT(news().faint, ElementsAre(house.sofa));

    command(Cmd::AddToSFilter);
    const EditModeAppearance inverted = news();
    EXPECT_TRUE(inverted.isComplete);
    EXPECT_EQ(inverted.others, Others::Overridden);
    EXPECT_THAT(inverted.faint, ElementsAre(house.southWall));
    // The next click has to be written at once, so multiple mode must be off.
    if (tool().isMultSel())
        useBar("multiple", "false");
    click(onEastWall);
    const EditModeAppearance added = news();
    EXPECT_FALSE(added.isComplete);
    EXPECT_THAT(added.faint, ElementsAre(house.eastWall));

    key(Char::Escape);
    news();
    // Undoing past the start of the mode closes it. The second condition ends the loop if nothing
    // is left to undo.
    while (modeTitle() != "" && isEnabled(Cmd::EditUndo))
        command(Cmd::EditUndo);
    const EditModeAppearance afterwards = news();
    EXPECT_TRUE(afterwards.isComplete && afterwards.faint.empty());
    EXPECT_EQ(afterwards.others, Others::Ordinary);
}

TEST_F(SelectionFilter, AFailedChangeKeepsTheToolItsPickAndItsMode)
{
    const SelectionFilterElement& filter = saveAndEdit({house.southWall, house.hallWall});
    // The filter starts with two walls. Adding the east and north walls gives 4, and removing the
    // same two in the second round gives 2 again.
    for (const auto& [toolCommand, size] : {std::pair{Cmd::AddToSFilter, 4u}, {Cmd::RemoveFromSFilter, 2u}}) {
        command(toolCommand);
        if (!tool().isMultSel())
            useBar("multiple", "true");
        click(onEastWall);
        // Going to another view and back must not lose the first pick; the click with ctrl then
        // adds to it.
        openView(house.view3d);
        openView(house.groundPlan);
        click(onNorthWall, ctrl);

        // In a read-only document the finish fails. The picks stay with the tool, so the same
        // finish succeeds once writing is allowed.
        document().setReadOnly(true);
        useBar("finish");
        document().setReadOnly(false);
        EXPECT_THAT(tool().getCurrentSelElems(), ElementsAre(house.eastWall, house.northWall));
        EXPECT_EQ(tool().getSelectionPtr()->size(), 2);
        useBar("finish");
        EXPECT_EQ(filter.getElementIds().size(), size);
    }
}

TEST_F(SelectionFilter, EditingNeedsExactlyOneSelectedFilter)
{
    WarningLog warnings;
    select({add<SelectionFilterElement>("Walls").getId(), house.sofa});
    command(Cmd::EditSelectedSFilter);
    EXPECT_EQ(warnings.take().size(), 1u);
    // No mode was entered, so these commands must do nothing. The one undo step is the adding of
    // the filter.
    for (const CoreId id : {Cmd::AddToSFilter, Cmd::FinishSFilterEditMode, Cmd::CancelSFilterEditMode})
        command(id);
    EXPECT_TRUE(editing().isIdle());
    EXPECT_EQ(history().undoCount(), 1);
}

/// Notes how many elements came, and as a negative number how many went.
class ReportingTool final : public MultiElementPickEditor {
public:
    explicit ReportingTool(ADocument& document)
        : MultiElementPickEditor(&document, nullptr, Cmd::AddToSFilter, 1, {}, {}, true, false)
    {
    }

    Arr<int> reports;

private:
    void endMultiPick() override {}
    Err onAddElemSel(const Arr<ElementId>& ids) override { return note(int(ids.size())); }
    Err onRemoveElemSel(const Arr<ElementId>& ids) override { return note(-int(ids.size())); }
    Err note(int change)
    {
        // Success lets the pick go on; the order of the entries is the order of the notices.
        reports.push_back(change);
        return Err::Success;
    }
};

TEST_F(SelectionFilter, AMultiPickToolHearsOfRemovalsBeforeAdditionsAndNotOfItsPreselection)
{
    auto owner = std::make_shared<ReportingTool>(document());
    // Ownership moves to the editing below, so the tool is reached through this reference, last
    // used while the tool is still active.
    ReportingTool& reporter = *owner;
    const Set<ElementId> preselected{house.sofa, house.northWall};
    reporter.setPreselectedElements(&preselected);
    startEditor(std::move(owner), Cmd::AddToSFilter);

    // With two elements preselected, this click makes three and reports 1. The click without ctrl
    // replaces them, which reports -3 and then 1.
    click(onSouthWall, ctrl);
    click(onEastWall);
    EXPECT_THAT(reporter.reports, ElementsAre(1, -3, 1));
    key(Char::Escape);
    EXPECT_TRUE(tool().isMultSel());
    EXPECT_THAT(tool().getCurrentSelElems(), IsEmpty());
    useBar("finish");
    EXPECT_TRUE(editing().isIdle());
}

} // namespace
} // namespace tlv
