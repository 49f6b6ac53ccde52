/*
 * Checks what can be picked while different edit modes run: a group, a design option, a
 * displacement and a viewport's position. Some modes are entered by command and click as a user
 * would, others by adding the mode's manager to the document and starting it inside an edit. The
 * tests then click, drag a window or ask the mode's pick filter, and look at the selection, the
 * toolbar and the mode's title.
 */
#include "ModesTest.h"

#include "DrawKernel/Picks/PickFilter.h"
#include "ShellMFC/Editing/Editor.h"
#include "TalvoDB/EditModes/DisplacementEditModeMgr.h"
#include "TalvoDB/EditModes/ViewPositionInfo.h"
#include "TalvoUI/UIHelpers/EditModeMgrUI.h"

namespace tlv {
namespace {

using OtherModes = ModesTest;
using testing::Contains;
using testing::Not;

TEST_F(OtherModes, NoToolPicksTheGroupBeingEditedThoughItsPickerKnowsNothingOfTheMode)
{
    // The element tool of the developers picks whatever is under the cursor, in any mode.
    WarningLog warnings;
    select({house.diningGroup});
    command(Cmd::EditGroup);
    idle();
    // Without the mode the checks below would say nothing, so the test stops here if it didn't
    // start.
    ASSERT_TRUE(EditModeMgr::inEditMode(&document()));
    command(Cmd::DebugEditor);
    click(at(9.4, 5.6));
    EXPECT_THAT(selectedIds(), Not(Contains(house.diningGroup)));
    EXPECT_THAT(warnings.take(), IsEmpty());
}

TEST_F(OtherModes, PickingAnElementOfADesignOptionEditsThatOption)
{
    // Asks the 3D view, although the clicks below go to the option view.
    const auto shows = [&](ElementId id) { return document().getElement<DBView>(house.view3d)->isElementVisible(id); };
    openView(house.optionView);
    command(Cmd::PickToEdit);
    // The south wall belongs to no option, so the tool goes on waiting for a pick.
    click(*document().getElement(house.southWall)->getLocation());
    EXPECT_EQ(editing().getActiveDocCommand(), Cmd::PickToEdit);
    EXPECT_TRUE(shows(house.pergola));

    click({meters(15.9), meters(0.15), meters(1.2)});
    EXPECT_TRUE(editing().isIdle());
    EXPECT_EQ(modeTitle(), "Design Option: Veranda");
    // The two elements are alternatives: editing the veranda's option shows its roof and hides the
    // pergola.
    EXPECT_TRUE(shows(house.verandaRoof) && !shows(house.pergola));
    click(*document().getElement(house.southWall)->getLocation());
    EXPECT_THAT(selectedIds(), IsEmpty());

    // Entering and leaving the option are an undo step each. The first undo goes back into the
    // option, the second to the state before it.
    command(Cmd::EditMainModel);
    EXPECT_TRUE(shows(house.pergola));
    command(Cmd::EditUndo);
    EXPECT_TRUE(shows(house.verandaRoof));
    command(Cmd::EditUndo);
    EXPECT_TRUE(shows(house.pergola));
    EXPECT_EQ(modeTitle(), "");

    openDocument();
    EXPECT_FALSE(isEnabled(Cmd::PickToEdit));
}

TEST_F(OtherModes, NothingIsPickedWhileADisplacementIsEditedAndItsEndClosesTheTools)
{
    auto& manager = add<DisplacementEditModeMgr>();
    select({house.roof});
    edit([&] { manager.startEditing(house.sofa); });
    EXPECT_THAT(selectedIds(), IsEmpty());
    EXPECT_EQ(ActiveMode::current().toolbar, Toolbar::DisplacementEditMode);
    click(onSouthWall);
    EXPECT_THAT(selectedIds(), IsEmpty());

    // A weak pointer doesn't keep the editor alive, so its expiry proves that ending the mode
    // destroyed the tool.
    const std::weak_ptr<Editor> before = editing().getActiveDocEditor()->weak_from_this();
    edit([&] { manager.endEditing(EndOrCancelEditMode::End); });
    EXPECT_TRUE(before.expired());
    click(onSouthWall);
    EXPECT_THAT(selectedIds(), ElementsAre(house.southWall));
}

TEST_F(OtherModes, AGroupBeingEditedIsLeftOutOfAWindowAroundEverything)
{
    select({house.diningGroup});
    command(Cmd::EditGroup);
    idle();
    ASSERT_TRUE(EditModeMgr::inEditMode(&document()));
    // The window spans the whole house, so the group is left out by the mode and not by its place.
    // The wall shows that the window did select.
    drag(at(-20, -20), at(30, 30));
    EXPECT_THAT(selectedIds(), Not(Contains(house.diningGroup)));
    EXPECT_THAT(selectedIds(), Contains(house.southWall));
}

TEST_F(OtherModes, OnlyTheViewportBeingPositionedPassesItsMode)
{
    auto& info = add<ViewPositionInfo>();
    const auto helper = EditModeMgrUI::createHelper(&info);
    const auto passes = [&](const Pick& pick) {
        // The helper hands out a const filter, and allowPick() is called on it without the const.
        return const_cast<PickFilter*>(helper->getPickFilter())->allowPick(&document(), pick, {}, nullptr);
    };
    edit([&] { info.startEditing(house.planViewport); });
    EXPECT_EQ(helper->getToolbarId(&document()), Toolbar::ViewPositionEditMode);
    // A part of the viewport passes as well as the sofa and an empty pick fail.
    EXPECT_TRUE(passes(Pick(house.planViewport, 2)));
    EXPECT_FALSE(passes(Pick(house.sofa)) || passes(Pick()));

    edit([&] { info.endEditing(EndOrCancelEditMode::Cancel); });
    WarningLog warnings;
    EXPECT_EQ(helper->getToolbarId(&document()), Cmd::None);
    EXPECT_FALSE(passes(Pick(house.planViewport)));
    // Two calls were made after the mode ended, but exactly one warning may come of them.
    EXPECT_THAT(warnings.take(), ElementsAre("Not in ViewPositionInfo Edit Mode?"));
}

} // namespace
} // namespace tlv
