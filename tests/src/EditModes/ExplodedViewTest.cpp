/*
 * Runs the displacement commands and their edit mode on the sample house's 3D view, from making a
 * set to resetting it. Each test makes sets through displace(), then checks them from several
 * sides: the ids a set holds, the outlines drawn in the scene, the selection and the number of
 * undo steps. The edit mode tests start the mode on a set, start the add or remove tool and feed
 * it picks directly instead of clicking. A wall's doors and windows go with it, so expected sets
 * pass through withInserts().
 */
#include "ModesTest.h"

#include "DrawKernel/View/GScene.h"
#include "ShellMFC/Access/DLLAccess_TalvoUI.h"
#include "ShellMFC/Editing/Editor.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/EditModes/DisplacementEditModeMgr.h"
#include "TalvoDB/Selection/TemporaryGraphicsInterface.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/Displacement.h"
#include "TalvoUI/Editors/Displacement/DisplacementEditors.h"

namespace tlv {
namespace {

class ExplodedView : public ModesTest {
protected:
    // The base fixture works in the ground plan. Displacing is refused there, so the 3D view has
    // to be the open one before any command runs.
    ExplodedView() { openView(house.view3d); }

    DBView& view3d() { return *document().getElement<DBView>(house.view3d); }

    /// Displaces the selection through the command, and answers the set that it selects.
    DisplacementElement* displace(const Arr<ElementId>& ids)
    {
        select(ids);
        command(Cmd::DisplaceElements);
        const Arr<ElementId> selected = selectedIds();
        // Null unless the command leaves exactly one element selected and that element is a
        // displacement set. A refused command leaves its input selected and so gives null too.
        return selected.size() == 1 ? document().getElement<DisplacementElement>(selected.front()) : nullptr;
    }

    // The result of find() is used unchecked, so the element has to be drawn in the 3D view.
    Outline drawnOutline(ElementId id) { return view3d().getScene()->find(id)->outline(); }

    /// The tool's selection changes as a click would change it.
    static void pick(MultiElementPickEditor& tool, const Arr<Pick>& picks)
    {
        // The selection has to hold the picks before the tool is told of the change. Picks must
        // not be empty, since the first one is passed on as the one that changed.
        tool.getSelectionPtr()->setSelectedPicks(picks);
        tool.onSelectionChanged(SelectionChange::Added, &picks.front());
    }

    /// The elements with the doors and windows of the south wall, which it has three of.
    Set<ElementId> withInserts(Set<ElementId> ids)
    {
        const Arr<ElementId> inserts = document().elements().hostedBy(house.southWall);
        EXPECT_EQ(inserts.size(), 3U);
        // A set without the wall comes back as it was, so callers can pass whichever ids they
        // expect.
        if (ids.contains(house.southWall))
            ids.insert(inserts.begin(), inserts.end());
        return ids;
    }

    // Throws std::bad_cast if the running editor is of another kind, so an add or remove command
    // has to come first.
    MultiElementPickEditor& tool() { return dynamic_cast<MultiElementPickEditor&>(*editing().getActiveDocEditor()); }

    void startEditing(const DisplacementElement& set)
    {
        select({set.getId()});
        command(Cmd::EditDisplacement);
        // A failure here ends only this helper. The test that called it goes on.
        ASSERT_TRUE(getDisplacementEditModeMgr(&document()));
    }
};

TEST_F(ExplodedView, DisplacedElementsAreDrawnAtTheirSetsOffsetWhileTheViewIsExploded)
{
    EXPECT_TRUE(view3d().isExplodedViewMode());
    const Outline before = drawnOutline(house.southWall);
    DisplacementElement* set = displace({house.roof, house.southWall});
    ASSERT_TRUE(set);
    EXPECT_EQ(history().undoCount(), 1);
    EXPECT_EQ(undoName(), "Displace Elements");
    EXPECT_EQ(set->getDisplacedElementIds(), withInserts({house.roof, house.southWall}));

    edit([&] { set->setDisplacementZ(meters(4)); });
    EXPECT_NEAR(drawnOutline(house.southWall).min.z, before.min.z + meters(4), 1e-9);
    // The door was not selected; it came with its wall. Its own graphics are made without the
    // offset, so the drawn door has to lie 4 m above them.
    EXPECT_NEAR(drawnOutline(house.frontDoor).min.z,
                document().getElement(house.frontDoor)->createGraphics(view3d())->outline().min.z + meters(4), 1e-9);

    // Switching the mode off only stops the offset from being drawn. The set keeps its 4 m, and
    // they show again when the other command switches the mode back on.
    command(Cmd::ExplodedViewMode);
    EXPECT_FALSE(view3d().isExplodedViewMode());
    EXPECT_NEAR(drawnOutline(house.southWall).min.z, before.min.z, 1e-9);
    command(Cmd::ToggleExplodedView);
    EXPECT_NEAR(drawnOutline(house.southWall).min.z, before.min.z + meters(4), 1e-9);

    // Three steps back undo the 4 m as well, although the mode was switched after they were set.
    command(Cmd::EditUndo);
    command(Cmd::EditUndo);
    command(Cmd::EditUndo);
    EXPECT_NEAR(drawnOutline(house.southWall).min.z, before.min.z, 1e-9);
}

TEST_F(ExplodedView, TheCommandsAskForAModelViewAndWholeElementsOfCategoriesThatMove)
{
    DLLAccess_TalvoUI& access = *DLLAccess_TalvoUI::getInstance();
    // Nothing is selected yet, which is reason enough to refuse.
    EXPECT_FALSE(access.canExecuteDisplacementCommand(&document(), house.view3d));
    select({house.southWall});
    EXPECT_TRUE(access.canExecuteDisplacementCommand(&document(), house.view3d));
    EXPECT_FALSE(access.canExecuteDisplacementCommand(&document(), house.groundPlan));
    // This pick names a part of the wall by its index. The whole wall was accepted in the same
    // view two checks earlier.
    selection().setSelected(Pick(house.southWall, 0));
    EXPECT_FALSE(access.canExecuteDisplacementCommand(&document(), house.view3d));

    // Nothing that can move: nothing changes, not even the selection.
    select({house.note});
    // Called directly rather than through command(), so it is the call itself that has to turn the
    // note down.
    access.executeDisplacementCommand(&document(), house.view3d);
    EXPECT_THAT(selectedIds(), ElementsAre(house.note));
    EXPECT_EQ(history().undoCount(), 0);

    openView(house.groundPlan);
    EXPECT_FALSE(isEnabled(Cmd::ExplodedViewMode));
}

TEST_F(ExplodedView, TheEditModeAddsWhatGoesWithAnElementAndKeepsTheLastOne)
{
    DisplacementElement* set = displace({house.roof});
    ASSERT_TRUE(set);
    // Kept so that the set can be looked up again after the undo below, instead of trusting the
    // old pointer.
    const ElementId setId = set->getId();
    startEditing(*set);
    // The roof belongs to the set being edited, so it must not be drawn faint.
    EXPECT_FALSE(getTemporaryGraphicsInterface()
                     ->createEditModeDataCacheHandle(&document())
                     ->faintWhileEditing(document().getElement(house.roof)));

    command(Cmd::DisplacementEditModeAdd);
    pick(tool(), {Pick(house.southWall)});
    EXPECT_EQ(set->getDisplacedElementIds(), withInserts({house.roof, house.southWall}));
    // The tool empties its selection after each pick it has handled, ready for the next.
    EXPECT_THAT(tool().getCurrentSelElems(), IsEmpty());

    command(Cmd::DisplacementEditModeRemove);
    // The pick has two levels, the set outside and the roof within it, because the roof is reached
    // through its set.
    pick(tool(), {Pick(Arr<PickLevel>{{setId}, {house.roof}})});
    EXPECT_FALSE(set->getDisplacedElementIds().contains(house.roof));

    // The wall takes its door and window along: taking it out would leave the set empty.
    dialogs.press(ButtonId::Close);
    // The roof left the set in the step before, so only the wall and its inserts are still in it.
    // Removing the wall would take all of them, so the set stays as it was and the dialog is
    // closed.
    pick(tool(), {Pick(Arr<PickLevel>{{setId}, {house.roof}}), Pick(house.southWall)});
    EXPECT_EQ(set->getDisplacedElementIds(), withInserts({house.southWall}));

    command(Cmd::DisplacementEditModeFinish);
    EXPECT_THAT(selectedIds(), ElementsAre(setId));
    EXPECT_FALSE(getDisplacementEditModeMgr(&document()));
    // One step for displacing the roof and one for the whole edit mode, however many picks it
    // handled. A single undo therefore brings back the set with only the roof.
    EXPECT_EQ(history().undoCount(), 2);
    command(Cmd::EditUndo);
    EXPECT_THAT(document().getElement<DisplacementElement>(setId)->getDisplacedElementIds(), ElementsAre(house.roof));
}

TEST_F(ExplodedView, ASetThatGivesAwayItsLastElementIsDeleted)
{
    const ElementId sofaSet = displace({house.sofa})->getId();
    DisplacementElement* set = displace({house.roof});
    startEditing(*set);
    command(Cmd::DisplacementEditModeAdd);
    // An element is in one set at a time here: picking the sofa takes it out of its old set, which
    // is left empty and is deleted.
    pick(tool(), {Pick(house.sofa)});
    EXPECT_THAT(set->getDisplacedElementIds(), UnorderedElementsAre(house.roof, house.sofa));
    EXPECT_FALSE(document().getElement(sofaSet));
    EXPECT_EQ(DisplacementElement::getDisplacementElementId(view3d(), house.sofa), set->getId());
}

TEST_F(ExplodedView, ResetPutsAllBackInOneStepAndSelectsWhatTheSetsHeld)
{
    DisplacementElement* outer = displace({house.roof, house.sofa});
    const ElementId outerId = outer->getId();
    edit([&] { outer->setDisplacementZ(meters(3)); });
    // The sofa is already in the outer set, so displacing it again makes a set nested in that one
    // and doesn't move it out.
    DisplacementElement* inner = displace({house.sofa});
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->getParentId(), outerId);
    edit([&] { inner->setDisplacementX(meters(2)); });
    // Offsets add up along the nesting: 2 m in x from the inner set and 3 m in z from the outer
    // one give (2, 0, 3) m.
    EXPECT_EQ(DisplacementElement::getDisplacementInView(view3d(), house.sofa), XYZ(meters(2), 0, meters(3)));
    const ElementId wallSet = displace({house.southWall})->getId();

    // Counted just before the reset, so the last check doesn't depend on how many steps the setup
    // took.
    const int steps = history().undoCount();
    select({outerId, inner->getId(), wallSet});
    command(Cmd::ResetDisplacement);
    // The wall's doors and windows were in its set too, so they are selected along with it.
    EXPECT_EQ(makeIdSet(selectedIds()), withInserts({house.roof, house.sofa, house.southWall}));
    EXPECT_TRUE(document().idsOf<DisplacementElement>().empty());
    EXPECT_EQ(history().undoCount(), steps + 1);
}

} // namespace
} // namespace tlv
