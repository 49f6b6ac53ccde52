/*
 * Duplicates views and sheets by the different commands and checks what each copy takes along,
 * then tests the temporary modes of a view. duplicate() works on the active view and leaves the
 * copy active, so a test reopens the original before making the next copy. Other tests follow a
 * copy through undo and redo while its window is open, and check the frame, mass and family
 * preview modes against the state of their commands.
 */
#include "ShellMFC/Views/ManageViewWindows.h"
#include "ShellMFC/Views/TempViewModeFrame.h"
#include "ShellMFC/Views/ViewWindow.h"
#include "TalvoDB/Building/EnergyDataSettings.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TalvoDB/Views/DBViewCopies.h"
#include "TalvoDB/Views/DBViewSheet.h"
#include "TalvoDB/Views/Viewer.h"
#include "TalvoDB/Views/Viewport.h"
#include "TestApp/AppTest.h"

namespace tlv {
namespace {

class ViewDuplication : public AppTest {
protected:
    /// Runs the command in the active view and answers the view that it opened.
    const DBView& duplicate(CoreId command)
    {
        const ElementId before = view().getId();
        const int steps = document().getUndoMgr().undoCount();
        // The parameter hides the inherited method of the same name, hence the explicit this.
        // Beyond the outcome, the helper insists that another view became active and that exactly
        // one undo step was added.
        EXPECT_EQ(this->command(command), CommandOutcome::Done);
        EXPECT_NE(view().getId(), before);
        EXPECT_EQ(document().getUndoMgr().undoCount(), steps + 1);
        return view();
    }

    const SampleHouse house = openSampleHouse();
};

TEST_F(ViewDuplication, AViewIsCopiedPlainlyWithItsDetailingOrAsADependentAndOpened)
{
    // Held by reference from the document, because view() answers the copy as soon as one is made.
    const DBView& plan = *document().getElement<DBView>(house.groundPlan);
    const std::size_t ownedByPlan = document().elements().ownedByView(plan.getId()).size();
    // With more than one owned element in the plan, the plain copy can own fewer and the
    // comparison below has a meaning.
    ASSERT_GT(ownedByPlan, 1U);

    const DBView& plain = duplicate(Cmd::DuplicateViewPlain);
    EXPECT_EQ(plain.getName(), plan.getName() + " Copy 1");
    EXPECT_LT(document().elements().ownedByView(plain.getId()).size(), ownedByPlan);

    // Without this the copy would be duplicated and not the plan. The next name is Copy 2, since
    // Copy 1 is in use by then.
    openView(house.groundPlan);
    const DBView& detailed = duplicate(Cmd::DuplicateWithDetailing);
    EXPECT_EQ(detailed.getName(), plan.getName() + " Copy 2");
    // At least as many, not exactly as many: the copy may own elements beyond the ones it took
    // over.
    EXPECT_GE(document().elements().ownedByView(detailed.getId()).size(), ownedByPlan);

    openView(house.groundPlan);
    const DBView& dependent = duplicate(Cmd::DuplicateAsDependent);
    EXPECT_EQ(dependent.fact(primaryViewId), house.groundPlan);
    EXPECT_FALSE(isEnabled(Cmd::DuplicateAsDependent)) << "a dependent view has no dependents of its own";

    openView(house.view3d);
    EXPECT_FALSE(isEnabled(Cmd::DuplicateAsDependent));
    EXPECT_TRUE(isEnabled(Cmd::DuplicateViewPlain));
    EXPECT_FALSE(isEnabled(Cmd::DuplicateEmptySheet));
}

TEST_F(ViewDuplication, ASheetIsCopiedBareWithItsDetailingOrWithCopiesOfItsViews)
{
    openView(house.sheet);
    const auto& sheet = *document().getElement<DBViewSheet>(house.sheet);
    ASSERT_FALSE(isEnabled(Cmd::DuplicateViewPlain));

    // The cast is unchecked and relies on the copy of a sheet being a sheet.
    const auto& bare = static_cast<const DBViewSheet&>(duplicate(Cmd::DuplicateEmptySheet));
    EXPECT_TRUE(bare.getViewportIds().empty());
    EXPECT_EQ(bare.getSheetNumber(), sheet.getSheetNumber() + "-1");

    openView(house.sheet);
    const auto& detailed = static_cast<const DBViewSheet&>(duplicate(Cmd::DuplicateSheetWithDetailing));
    EXPECT_TRUE(detailed.getViewportIds().empty());
    EXPECT_EQ(detailed.getSheetNumber(), sheet.getSheetNumber() + "-2");

    openView(house.sheet);
    const auto& withViews = static_cast<const DBViewSheet&>(duplicate(Cmd::DuplicateSheetWithViews));
    ASSERT_EQ(withViews.getViewportIds().size(), sheet.getViewportIds().size());
    const auto* placed = document().getElement<Viewport>(withViews.getViewportIds().front());
    // The copied sheet must show new views. If its viewport led to either plan, the sheet would
    // have placed the original instead of a copy.
    EXPECT_NE(placed->getDBViewId(), house.groundPlan);
    EXPECT_NE(placed->getDBViewId(), house.upperPlan);
    // The original sheet keeps its own placement; copying must not move the view away from it.
    EXPECT_TRUE(sheet.hasDBViewInViewports(document().getElement<Viewport>(house.planViewport)->getDBViewId()));
}

TEST_F(ViewDuplication, ACopyHidesWhatItsViewHidesItsOwnCropAmongThem)
{
    const DBView& plan = *document().getElement<DBView>(house.groundPlan);
    ASSERT_NE(plan.getViewer(), nullptr);
    edit([&] {
        view().setElementInvisible(house.eastWall, true);
        // The plan hides its own crop as well as a wall. The two need different treatment in a
        // copy, because the crop belongs to one view.
        view().setElementInvisible(plan.getViewer()->getId(), true);
    });
    for (const CoreId command : {Cmd::DuplicateViewPlain, Cmd::DuplicateWithDetailing}) {
        openView(house.groundPlan);
        const DBView& copy = duplicate(command);
        ASSERT_NE(copy.getViewer(), nullptr);
        // Exactly two entries: the wall under its own id, and the copy's own viewer in place of
        // the plan's. Carrying the plan's viewer id over unchanged would fail here.
        EXPECT_THAT(copy.getHiddenElements(), testing::UnorderedElementsAre(house.eastWall, copy.getViewer()->getId()))
            << (command == Cmd::DuplicateViewPlain ? "plain copy" : "copy with detailing");
    }
}

// Closing the window of a view that an undo takes away activates another, whose selection shows again and gives back
// its temporary elements: that deletion must not close the window a second time. The debug menu's undo simulation
// keeps the selection, which the menu's undo clears first.
TEST_F(ViewDuplication, AnUndoThatTakesAnOpenCopyAwayClosesItsWindowOnceWhileTheSelectionIsShown)
{
    // The id is kept and not the reference, because the undo takes the view away and the redo
    // brings it back.
    const ElementId copy = duplicate(Cmd::DuplicateViewPlain).getId();
    select({house.southWall});
    command(Cmd::DebugSimulateUndoLast);
    EXPECT_TRUE(document().isElementValid(copy));
    EXPECT_NE(ManageViewWindows::instance().find(&document(), copy), nullptr) << "the redo opens it again";
}

TEST_F(ViewDuplication, RevealConstraintsFramesTheViewAndSaveViewIsForThreeDOnly)
{
    // Casting to a reference throws if the active window is of another kind, so a wrong window
    // fails the test at once.
    const auto frameCaption = [&] {
        const auto& shown = dynamic_cast<const ViewWindow&>(window());
        return shown.modeFrame().caption().utf8();
    };
    EXPECT_EQ(frameCaption(), "");
    command(Cmd::ToggleRevealConstraints);
    EXPECT_TRUE(view().getRevealConstraintsMode());
    EXPECT_EQ(frameCaption(), "Reveal Constraints");
    // The mode is a step of its own in the history, and the frame has to follow when that step is
    // undone.
    command(Cmd::Undo);
    EXPECT_EQ(frameCaption(), "");

    EXPECT_FALSE(isEnabled(Cmd::SaveViewChanges));
    openView(house.view3d);
    EXPECT_TRUE(isEnabled(Cmd::SaveViewChanges));
}

TEST_F(ViewDuplication, MassModesAreCheckedAsTheDocumentSays)
{
    EXPECT_FALSE(commandState(Cmd::ShowMassToggle).isEnabled());
    EXPECT_FALSE(isEnabled(Cmd::ShowMassSurfaceTypes)) << "no analytical model";
    command(Cmd::ShowMassFormAndFloors);
    EXPECT_TRUE(commandState(Cmd::ShowMassFormAndFloors).isChecked());
    // Choosing one mass mode unchecks the other.
    EXPECT_FALSE(commandState(Cmd::ShowMassByViewSettings).isChecked());
    command(Cmd::ShowMassByViewSettings);
    EXPECT_EQ(getMassDisplayTemporaryOverrideType(document()), MassDisplayTemporaryOverrideType::ByViewSettings);
}

TEST_F(ViewDuplication, PreviewVisibilityIsAModeOfAFamilysViews)
{
    // The mode exists for families, so the test needs a document of that kind instead of the
    // sample house.
    openDocument([](ADocument& family) { family.setKind(DocumentKind::Family); });
    ASSERT_TRUE(isEnabled(Cmd::PreviewVisibilityOn));
    command(Cmd::PreviewVisibilityOn);
    EXPECT_TRUE(view().isInTemporaryViewMode(TemporaryViewMode::PreviewFamilyVisibility));
    // While the preview is on, the mass mode is not offered.
    EXPECT_FALSE(isEnabled(Cmd::ShowMassFormAndFloors));
    command(Cmd::PreviewVisibilityOff);
    EXPECT_FALSE(view().isInTemporaryViewMode(TemporaryViewMode::PreviewFamilyVisibility));
}

} // namespace
} // namespace tlv
