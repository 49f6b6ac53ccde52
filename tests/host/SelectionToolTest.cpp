/*
 * Drives the selection tool on a sample house with simulated presses, moves, keys and menu
 * choices, and checks what is selected, where elements end up and what can be undone. A drag is
 * either one call or a press, moves and a release, which lets a test look at the model or step in
 * while the button is down. Where nothing may change, or an undo must restore everything, the
 * tests compare snapshots of the whole model taken before and after.
 */
#include "Bedrock/Resources/CommandIds.h"
#include "DrawKernel/View/GScene.h"
#include "DrawKernel/View/GView.h"
#include "Samples/Lattice.h"
#include "ShapeKit/Lengths.h"
#include "ShellMFC/Access/DLLAccess_TalvoUI.h"
#include "TalvoDB/Building/Wall.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Selection/Selection.h"
#include "TalvoHost/BasicsUI/ElementDragEditor.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TalvoUI/ModScope/SelectionUIOptions.h"
#include "TestApp/AppTest.h"

#include <gmock/gmock.h>

namespace tlv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class SelectionToolTest : public AppTest {
protected:
    // Returns a copy, so a place read before a drag stays the old one. The element must exist and
    // have a location, as both are dereferenced unchecked.
    XYZ locationOf(ElementId id) { return *document().getElement(id)->getLocation(); }
    static SelectionUIOptions& options() { return *SelectionUIOptions::getSelectionUIOptions(); }

    const SampleHouse house = openSampleHouse();
    /// On the outer side of the south wall, clear of its openings.
    const XYZ onSouthWall{meters(7.4), meters(-0.15), 0};
    const XYZ onEastWall{meters(12.15), meters(7.4), 0};
};

TEST_F(SelectionToolTest, ADragMovesAWallWithItsDoorAsOneUndoStep)
{
    const std::string before = modelSnapshot(document());
    const XYZ door = locationOf(house.frontDoor);
    const XYZ move{3, -7, 0};

    press(onSouthWall);
    moveTo(onSouthWall + move);
    // Escape comes while the button is still down: it must put the model back, and the release
    // after it must not finish the drag. The wall stays selected.
    key(Char::Escape);
    release(onSouthWall + move);
    EXPECT_EQ(modelSnapshot(document()), before);
    EXPECT_THAT(selectedIds(), ElementsAre(house.southWall));

    drag(onSouthWall, onSouthWall + move);
    // The door was never selected, so its new place shows that it went along with its wall. The
    // single undo below has to bring both back.
    EXPECT_TRUE(vecAlmostEqual(locationOf(house.frontDoor), door + move, 0.01));
    EXPECT_EQ(undoName(), "Drag");
    command(Cmd::EditUndo);
    EXPECT_EQ(modelSnapshot(document()), before);
}

TEST_F(SelectionToolTest, VeryManyElementsMoveWhenTheDragEnds)
{
    Lattice lattice;
    // One element more than the drag editor moves live, so this drag takes the path that leaves
    // the model alone until the release.
    openDocument([&](ADocument& built) { lattice = buildLattice(built, ElementDragEditor::mostMovedLive + 1); });
    select(lattice.boxes);
    const XYZ start = locationOf(lattice.boxes.back());
    // The drag grabs the tenth box, while the checks look at the last one: the whole selection has
    // to move, not just the box under the cursor.
    const XYZ corner = gView().scene().find(lattice.boxes[9])->outline().max;
    const XYZ move{5, -3, 0};

    press(corner);
    moveTo(corner + move);
    EXPECT_EQ(locationOf(lattice.boxes.back()), start);
    release(corner + move);
    EXPECT_TRUE(vecAlmostEqual(locationOf(lattice.boxes.back()), start + move, 0.01));
    EXPECT_EQ(undoName(), "Drag");
}

TEST_F(SelectionToolTest, AfterADragNothingIsPickedWhereItBegan)
{
    const XYZ outside{-9, -9, 0};
    for (const unsigned modifiers : {0u, ctrl}) {
        drag(onSouthWall, outside, modifiers);
        EXPECT_TRUE(editing().getActiveEditor()->getSelectionToPreHilite()->isEmpty());
        // Puts the wall back under the press point, without which the second pass, with Ctrl,
        // would have nothing there to grab.
        command(Cmd::EditUndo);
    }
}

TEST_F(SelectionToolTest, InThreeDimensionsADragKeepsTheHeightAndShiftKeepsToAnAxis)
{
    openView(house.view3d);
    options().setSelectFaces(true);
    const XYZ wall = locationOf(house.southWall);
    // A point on the wall's outer face, 2.6 m up. Dragging from there must not change the wall's
    // height, so the expected moves have a z of 0.
    const XYZ grabbed = onSouthWall.withZ(meters(2.6));

    press(grabbed);
    moveTo(grabbed + XYZ{2, -9, 0});
    EXPECT_TRUE(vecAlmostEqual(locationOf(house.southWall), wall + XYZ{2, -9, 0}, 0.01));
    // Shift goes down in mid-drag and the cursor does not move again, so the release has to apply
    // it. Of the move (2, -9) the longer part stays, which leaves (0, -9).
    keyDown(MetaKey::Shift);
    release(grabbed + XYZ{2, -9, 0}, shift);
    EXPECT_TRUE(vecAlmostEqual(locationOf(house.southWall), wall + XYZ{0, -9, 0}, 0.01));
}

TEST_F(SelectionToolTest, InThreeDimensionsADoorSlidesAlongItsWallTheWayTheCursorGoes)
{
    openView(house.view3d);
    options().setSelectFaces(true);
    select({house.frontDoor});
    const XYZ before = locationOf(house.frontDoor);
    const XYZ grabbed = before.withZ(meters(1));
    const XYZ leftAndDown{-40, 25, 0};

    // The offset is added in page coordinates and turned back into model ones, so the cursor goes
    // the same way on the page whatever the direction of the view.
    drag(grabbed, gView().pageToLocal(gView().localToPage(grabbed) + leftAndDown));
    // The door can follow only along its wall, so its exact place is not compared: it must go left
    // by more than 20, half of the cursor's 40.
    EXPECT_LT(gView().localToPage(locationOf(house.frontDoor)).x, gView().localToPage(before).x - 20);
}

TEST_F(SelectionToolTest, WhatIsPinnedOrReadOnlyStaysPut)
{
    // Pinned before the snapshot is taken, so that the pin itself does not count as a change.
    edit([&] { document().getElement(house.southWall)->setPinned(true); });
    const std::string before = modelSnapshot(document());
    press(onSouthWall);
    moveTo({});
    EXPECT_THAT(statusPrompt().utf8(), HasSubstr("pinned"));
    release({});

    document().setReadOnly(true);
    // The east wall is not pinned, so here it is the read-only document alone that must stop the
    // drag.
    drag(onEastWall, {});
    EXPECT_EQ(modelSnapshot(document()), before);

    options().setSelectPinned(false);
    click(onSouthWall);
    EXPECT_FALSE(selection().contains(house.southWall));
}

TEST_F(SelectionToolTest, WithoutPressAndDragOnlyWhatIsSelectedIsDragged)
{
    options().setDragOnSelection(false);
    // The same drag is made twice, first with the wall unselected and then after a click has
    // selected it. Only the second may move the wall.
    drag(onSouthWall, onSouthWall + XYZ{3, -7, 0});
    EXPECT_EQ(undoName(), "");
    click(onSouthWall);
    drag(onSouthWall, onSouthWall + XYZ{3, -7, 0});
    EXPECT_EQ(undoName(), "Drag");
}

TEST_F(SelectionToolTest, AGroupComesBeforeItsMembersAndStandsForThemInAWindow)
{
    const XYZ table = locationOf(house.diningGroup);
    click(table);
    EXPECT_THAT(selectedIds(), ElementsAre(house.diningGroup));
    // Tab passes from the group under the cursor to one of its members, so the next click selects
    // an element whose group is the dining group.
    key(Char::Tab);
    click(table);
    EXPECT_EQ(document().getElement(selectedIds().at(0))->getGroupId(), house.diningGroup);

    // A window of 8 by 7 around the table takes in the group's members, yet the selection must
    // name the group once and none of them.
    drag(table + XYZ{-4, -3.5, 0}, table + XYZ{4, 3.5, 0});
    EXPECT_THAT(selectedIds(), ElementsAre(house.diningGroup));
}

TEST_F(SelectionToolTest, TabOffersTheChainOfJoinedWalls)
{
    moveTo(onSouthWall);
    key(Char::Tab);
    click(onSouthWall);
    EXPECT_THAT(selectedIds(), UnorderedElementsAre(house.southWall, house.eastWall, house.northWall, house.westWall));
}

TEST_F(SelectionToolTest, TheContextMenuServesTheElementThatWasClicked)
{
    // Static because a local struct cannot use the test's automatic variables, and execute is
    // const. It outlives a pass of the loop, so each pass clears it first.
    static ElementId served;
    struct Handler final : ACommandHandler {
        Ns need() const override { return N_Element; }
        Ws will() const override { return W_Execute; }
        Err execute(const ACommandContext& context) const override
        {
            served = context.getElement()->getId();
            return Err::Success;
        }
    };
    constexpr CoreId flyout{51831};
    constexpr CoreId inFlyout{51830};
    const RegisteredHandler<Handler, Wall> handler{inFlyout};
    const auto flyoutOffered = testing::Contains(testing::Field(&PopupMenuItem::command, flyout));

    // The handler is registered for walls, so a menu on the sofa must not offer the flyout.
    EXPECT_THAT(rightClick(locationOf(house.sofa)), testing::Not(flyoutOffered));
    EXPECT_THAT(selectedIds(), ElementsAre(house.sofa));

    for (const bool pressAndDrag : {true, false}) {
        options().setDragOnSelection(pressAndDrag);
        served = {};
        select({house.sofa, house.eastWall});
        // A right-click on empty ground must not drop the selection; the last check of the pass
        // would show it.
        rightClick({-20, -20, 0});
        EXPECT_THAT(rightClick(onEastWall, inFlyout), flyoutOffered);
        // Two elements are selected, but the handler gets the one under the cursor.
        EXPECT_EQ(served, house.eastWall);
        EXPECT_THAT(selectedIds(), ElementsAre(house.sofa, house.eastWall));
    }
}

TEST_F(SelectionToolTest, OnlyInstancesOfOneFamilyGiveAFamilyToEdit)
{
    const auto familyOf = [&](const Arr<ElementId>& selected) {
        select(selected);
        return DLLAccess_TalvoUI::getInstance()->getSelectionFamIdForEditing(&document());
    };
    EXPECT_TRUE(familyOf({house.sofa}).isValid());
    EXPECT_FALSE(familyOf({house.sofa, house.frontDoor}).isValid());
}

TEST_F(SelectionToolTest, HidingTakesAllThatIsSelectedAsOneUndoStep)
{
    select({house.sofa, house.eastWall});
    // The menu is opened on the wall, but this command works on the selection, so the sofa is
    // hidden too.
    rightClick(onEastWall, Cmd::HideElement);
    EXPECT_THAT(view().getHiddenElements(), UnorderedElementsAre(house.sofa, house.eastWall));
    command(Cmd::EditUndo);
    EXPECT_THAT(view().getHiddenElements(), IsEmpty());
}

TEST_F(SelectionToolTest, TheSelectionOutlastsAChangeOfViewButNotEscape)
{
    click(onSouthWall);
    openView(house.view3d);
    EXPECT_THAT(selectedIds(), ElementsAre(house.southWall));
    key(Char::Escape);
    EXPECT_THAT(selectedIds(), IsEmpty());
}

TEST_F(SelectionToolTest, ADragEndsCleanlyWhateverInterruptsIt)
{
    const std::string before = modelSnapshot(document());
    const std::function<void()> interruptions[] = {
        [&] { openView(house.view3d); },
        [&] { command(Cmd::Modify); },
        [&] { command(Cmd::EditUndo); },
    };
    for (const auto& interrupt : interruptions) {
        // Gives the undo stack an entry of its own, so that the interruption by undo has something
        // to take back.
        edit([&] { document().getElement(house.sofa)->move(XYZ::basisX()); });
        // The first interruption leaves the 3D view open, and the press has to land in the plan.
        openView(house.groundPlan);
        press(onSouthWall);
        moveTo({});
        interrupt();
        release({});
        // Unwinds the whole stack: an interrupted drag may leave no entry, and the model must come
        // back to where it was before the first pass.
        while (isEnabled(Cmd::EditUndo)) {
            EXPECT_NE(undoName(), "Drag");
            command(Cmd::EditUndo);
        }
        EXPECT_EQ(modelSnapshot(document()), before);
    }

    // Closes the document with the button still down. No expectation follows: the test passes if
    // the closing and the teardown get through.
    press(onSouthWall);
    moveTo({});
    TalvoApplication::get().closeDocument(document());
}

} // namespace
} // namespace tlv
