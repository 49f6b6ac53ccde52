/*
 * Drives the commands on a sheet's viewports as a user would and checks the outcome by pixels,
 * selection, names and undo steps. Commands on one element go through runOn and mouse events
 * through mouseAt, and both idle the application before a check reads the result. Positions are
 * checked by taking a model point along two routes, the working view's own projection and the
 * viewport's transform followed by the sheet's projection, which must end at the same pixel. Where
 * a command opens a dialog, its answer has to be queued in the DialogScript beforehand, because
 * the dialog runs inside the command.
 */
#include "Bedrock/Resources/CommandIds.h"
#include "Bedrock/Resources/ControlCommandIds.h"
#include "DrawKernel/Picks/Pick.h"
#include "ShapeKit/Lengths.h"
#include "ShellMFC/Access/DLLAccess_TalvoUI.h"
#include "ShellMFC/Canvas/Canvas.h"
#include "ShellMFC/Controls/CanvasControl.h"
#include "ShellMFC/Input/ManageWorkstationInput.h"
#include "TalvoDB/EditModes/ViewPositionInfo.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/DBViewSheet.h"
#include "TalvoDB/Views/ViewPosition.h"
#include "TalvoDB/Views/ViewScene.h"
#include "TalvoDB/Views/Viewport.h"
#include "TestApp/AppTest.h"
#include "TestApp/DialogScript.h"
#include "TestBase/ScratchFolder.h"
#include "TestBase/WarningLog.h"

namespace tlv {
namespace {

// Each coordinate is compared on its own, to within a thousandth of a pixel, so that rounding in
// two different chains of transforms does not fail a match.
MATCHER_P(IsAtPixel, pixel, "")
{
    constexpr double tolerance = 1e-3;
    return std::abs(arg.u - pixel.u) < tolerance && std::abs(arg.v - pixel.v) < tolerance;
}

// Drops the depth that localToPage also returns, since points at different depths can cover the
// same pixel.
UV onPage(const GView& view, const XYZ& point)
{
    const XYZ page = view.localToPage(point);
    return {page.x, page.y};
}

/// A viewport of the house's sheet: worked in where it is placed, and kept at a saved position.
class ViewportCommands : public AppTest {
protected:
    // The body runs after the members are initialised, so the house declared further down is
    // already open when its sheet is asked for.
    ViewportCommands() { openView(house.sheet); }

    // This lookup and the next dereference the result at once, so the house's ids must still be in
    // the document when they are called.
    Viewport& viewport() { return *document().getElement<Viewport>(house.planViewport); }
    DBView& plan() { return *document().getElement<DBView>(house.groundPlan); }

    // Asks the update handler what state the command would have for a pick of this element,
    // without running it. Each query starts from a fresh ActionUI, so no state carries over from
    // an earlier one.
    ActionUI stateOn(ElementId element, CoreId command)
    {
        ActionUI ui;
        const Pick pick(element);
        DLLAccess_TalvoUI::getInstance()->onUpdateElementCommand(&window(), &pick, command, &ui);
        return ui;
    }
    int undoCount() { return document().getUndoMgr().undoCount(); }
    bool isEnabledOn(CoreId command) { return stateOn(house.planViewport, command).isEnabled(); }

    // Passes the element as a pick, so it need not be selected first. An editor handed back by the
    // handler is held here until idle has run and is let go on return.
    void runOn(ElementId element, CoreId command)
    {
        const Pick pick(element);
        std::shared_ptr<Editor> editor;
        DLLAccess_TalvoUI::getInstance()->onElementCommand(&window(), &pick, command, &editor);
        idle();
    }

    // Queues the answer first, then runs the command that opens the dialog. The lambda copies only
    // the pointer to the name, so the text must outlive the dialog, as string literals do.
    void savePosition(const char* name)
    {
        dialogs.answer([name](ADialog& dialog) { dialog.operate("name", name), dialog.operate("ok"); });
        runOn(house.planViewport, Cmd::SaveViewPosition);
    }

    /// The pixel of the sheet's window at which the viewport shows a point of the model.
    UV pixelOnSheet(const XYZ& inModel)
    {
        // The viewport's transform takes the point from the model to the sheet, then the canvas's
        // view takes it from the sheet to the window. The canvas's view stays that of the sheet
        // while a viewport is active, whereas getWorkingGView follows the active view; comparing
        // the two is what the tests rest on.
        return onPage(window().canvas().getGView(), viewport().getViewToSheetTrf().transformPoint(inModel));
    }
    // Idles after every event, so that whatever one event leaves for idle time is done before the
    // next is sent.
    void mouseAt(MouseEvent::Kind kind, const UV& pixel)
    {
        ManageWorkstationInput::instance().mouse(kind, pixel, 0);
        idle();
    }
    // Looks in the plan's scene, not the sheet's, so the result is in model coordinates and the
    // element must be drawn in the plan.
    XYZ middleOf(ElementId element) { return plan().getScene()->find(element)->outline().center(); }
    // Returns a reference to the pointer held by the sheet's scene. To compare pictures over time
    // a caller must copy it, as the panning test does.
    const GRepPtr& pictureOnSheet()
    {
        return document().getElement<DBView>(house.sheet)->getScene()->find(house.planViewport)->rep;
    }

    const SampleHouse house = openSampleHouse();
    DialogScript dialogs;
};

TEST_F(ViewportCommands, AnActivatedViewShowsTheModelWhereItsViewportDoes)
{
    const DBViewSheet& sheet = *document().getElement<DBViewSheet>(house.sheet);
    ASSERT_EQ(sheet.getViewportIds().size(), 4U) << "Plans, the site and a 3D view turned about two axes.";
    for (const ElementId id : sheet.getViewportIds()) {
        const auto& placed = *document().getElement<Viewport>(id);
        runOn(id, Cmd::ActivateView);
        const Outline shown = placed.getDBView_()->getScene()->bounds();
        // The third corner mixes the smallest x with the largest y and z, so the three points are
        // not on one line. Two ends of a diagonal alone could still agree if the view were turned
        // about that diagonal.
        for (const XYZ& corner : {shown.min, shown.max, XYZ{shown.min.x, shown.max.y, shown.max.z}}) {
            const UV onSheet = onPage(window().canvas().getGView(), placed.getViewToSheetTrf().transformPoint(corner));
            EXPECT_THAT(onPage(*window().getWorkingGView(), corner), IsAtPixel(onSheet)) << placed.getDBViewId();
        }
        // Returns to the sheet before the next round, which activates another of its viewports.
        command(Cmd::DeactivateView);
    }
}

TEST_F(ViewportCommands, TheWallsOfAnActivatedViewportArePickedAndMovedWhereTheSheetShowsThem)
{
    runOn(house.planViewport, Cmd::ActivateView);
    const XYZ wall = middleOf(house.eastWall);
    // Clear of its window.
    const UV grabbed = pixelOnSheet(wall - XYZ{0, meters(3), 0});
    EXPECT_THAT(onPage(*window().getWorkingGView(), wall - XYZ{0, meters(3), 0}), IsAtPixel(grabbed));
    mouseAt(MouseEvent::Kind::Move, grabbed);
    mouseAt(MouseEvent::Kind::LButtonDown, grabbed);
    mouseAt(MouseEvent::Kind::LButtonUp, grabbed);
    // The first click only selects. The drag below then starts on a wall that is already selected.
    ASSERT_EQ(selectedIds(), Arr<ElementId>{house.eastWall});

    const int stepsBefore = undoCount();
    constexpr double pixels = 25;
    const UV dropped = grabbed + UV{pixels, 0};
    mouseAt(MouseEvent::Kind::LButtonDown, grabbed);
    // Stops halfway, at 12.5 pixels, before going on to 25. Both stops are counted from the press,
    // so the wall must end up 25 pixels away and not 37.5, the sum of the two.
    mouseAt(MouseEvent::Kind::Move, grabbed + UV{pixels / 2, 0});
    mouseAt(MouseEvent::Kind::Move, dropped);
    mouseAt(MouseEvent::Kind::LButtonUp, dropped);
    // Turns pixels into a length on paper and then into one in the model. With 0.001 of paper to a
    // pixel and a scale of 100, 25 pixels would give 25 * 0.001 * 100 = 2.5. The move along x may
    // be off by a tenth of that, but y must hold, since the drag is purely sideways.
    const double expected = pixels * window().canvas().getGView().pixelSize() * plan().getViewScale();
    EXPECT_NEAR(middleOf(house.eastWall).x - wall.x, expected, expected / 10) << "Moved in the model, at its scale.";
    EXPECT_NEAR(middleOf(house.eastWall).y, wall.y, 1e-9);
    // The press, the two moves and the release together make a single undo step.
    EXPECT_EQ(undoCount(), stepsBefore + 1);

    command(Cmd::DeactivateView);
    key(Char::Escape);
    // This wall is drawn inside the viewport's picture. With no view active, a click on it must
    // take the viewport as a whole and not the wall.
    const UV onPicture = pixelOnSheet(middleOf(house.westWall));
    mouseAt(MouseEvent::Kind::Move, onPicture);
    mouseAt(MouseEvent::Kind::LButtonDown, onPicture);
    mouseAt(MouseEvent::Kind::LButtonUp, onPicture);
    EXPECT_EQ(selectedIds(), Arr<ElementId>{house.planViewport}) << "Deactivated, the sheet is picked again.";
}

TEST_F(ViewportCommands, PanningTheActiveViewSlidesItUnderTheCursorWithinItsCrop)
{
    // The first round uses the plan as it comes, the second gives it a crop of 10 by 8 metres. The
    // undo at the end of the first round puts camera and offset back, so the second starts from
    // the same placement.
    for (const bool cropped : {false, true}) {
        if (cropped) {
            edit([&] {
                Camera camera = plan().getCamera();
                camera.crop = Outline{XYZ{-meters(5), -meters(4), 0}, XYZ{meters(5), meters(4), 0}};
                plan().setCamera(camera);
            });
        }
        runOn(house.planViewport, Cmd::ActivateView);
        const Camera before = plan().getCamera();
        const XYZ offsetBefore = viewport().getOffset_();
        // The crop is given in the camera's own frame, so its corner goes through the frame into
        // the model before it can be taken to the sheet. With no crop a default Outline stands in,
        // and that result is not checked.
        const auto cropCornerOnSheet = [&] {
            const Camera camera = plan().getCamera();
            return pixelOnSheet(camera.frame().transformPoint(camera.crop.value_or(Outline{}).min));
        };
        const UV cornerBefore = cropCornerOnSheet();
        const XYZ held = middleOf(house.hallWall);
        const UV from = pixelOnSheet(held);
        const int stepsBefore = undoCount();

        command(Cmd::PanActiveView);
        mouseAt(MouseEvent::Kind::LButtonDown, from);
        // Copied after the press and before the first move, so that it stands for the picture
        // drawn before the slide.
        const GRepPtr picture = pictureOnSheet();
        // Both stops are counted from the press: (30, 0), then (30, 40). At each the held point
        // must lie under the cursor; adding the second stop to the first would put it at (60, 40).
        for (const UV to : {from + UV{30, 0}, from + UV{30, 40}}) {
            mouseAt(MouseEvent::Kind::Move, to);
            EXPECT_THAT(onPage(*window().getWorkingGView(), held), IsAtPixel(to));
            EXPECT_EQ(pictureOnSheet(), picture) << "The sheet is not drawn again while the view slides.";
        }
        const UV to = from + UV{30, 40};
        mouseAt(MouseEvent::Kind::LButtonUp, to);
        // Escape comes after the release and must not take the slide back, as the next check
        // shows.
        key(Char::Escape);

        EXPECT_THAT(pixelOnSheet(held), IsAtPixel(to)) << "The sheet keeps the view where it was left.";
        // Once the slide is over the sheet does need a new picture, since the old one shows the
        // view in its former place.
        EXPECT_NE(pictureOnSheet(), picture);
        if (cropped) {
            EXPECT_THAT(cropCornerOnSheet(), IsAtPixel(cornerBefore)) << "The crop stays put.";
        }
        EXPECT_EQ(undoCount(), stepsBefore + 1);
        // One undo must bring back both the plan's camera and the viewport's offset, or the view
        // would return to a place it never had.
        command(Cmd::Undo);
        EXPECT_EQ(plan().getCurrentCamera(), before);
        EXPECT_EQ(viewport().getOffset_(), offsetBefore);
    }
}

TEST_F(ViewportCommands, ActivatingWorksInTheViewUntilDeactivated)
{
    // Selected beforehand so that activating has a selection to clear.
    select({house.planViewport});
    ASSERT_TRUE(isEnabledOn(Cmd::ActivateView));
    EXPECT_FALSE(isEnabled(Cmd::DeactivateView));
    runOn(house.planViewport, Cmd::ActivateView);
    EXPECT_EQ(window().canvas().getActiveViewport(), house.planViewport);
    EXPECT_TRUE(selectedIds().empty()) << "Activating clears the selection.";
    EXPECT_TRUE(isEnabled(Cmd::DeactivateView));
    EXPECT_TRUE(isEnabled(Cmd::PanActiveView));

    command(Cmd::DeactivateView);
    EXPECT_FALSE(window().canvas().getActiveViewport().isValid());
    EXPECT_FALSE(isEnabled(Cmd::DeactivateView));
}

TEST_F(ViewportCommands, APositionIsSavedUnderANewNameAndEditedAnchorByAnchor)
{
    dialogs.dismiss();
    runOn(house.planViewport, Cmd::SaveViewPosition);
    EXPECT_FALSE(plan().getViewPositionId().isValid()) << "Cancelled, nothing is saved.";
    savePosition("Left Column");
    // This pointer is read again after the edit mode has finished, so finishing is expected to
    // change this same element rather than put another in its place.
    const auto* position = document().getElement<ViewPosition>(plan().getViewPositionId());
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(position->getName(), "Left Column");
    EXPECT_EQ(position->getAnchorPoint(), viewport().getAnchorPoint());
    EXPECT_EQ(undoName(), "Save View Position");

    // Three answers serve one command: the name is entered in another case, the message refusing
    // it is closed with Ok, and the name dialog is then dismissed. "left column" counts as taken
    // by "Left Column", so case makes no difference.
    dialogs.answer([](ADialog& dialog) { dialog.operate("name", "left column"), dialog.operate("ok"); });
    dialogs.press(ButtonId::Ok);
    dialogs.dismiss();
    runOn(house.planViewport, Cmd::SaveViewPosition);
    EXPECT_EQ(ViewPosition::getViewPositionTrackedElemId(document()).size(), 1U) << "A taken name is refused.";

    const int stepsBefore = undoCount();
    runOn(house.planViewport, Cmd::EditViewPosition);
    ASSERT_TRUE(ViewPositionInfo::isViewportBeingModified(&document(), house.planViewport));
    // While the mode runs on the viewport, none of these may start on it. Purging is asked about
    // separately, as it does not act on a picked element.
    for (const CoreId refused : {Cmd::ActivateView, Cmd::SaveViewPosition, Cmd::EditViewPosition})
        EXPECT_FALSE(isEnabledOn(refused)) << refused.value();
    EXPECT_FALSE(isEnabled(Cmd::PurgeViewPositions));
    const XYZ placedAt = viewport().getOffset_();
    struct Case {
        CoreId command;
        ViewportAnchor anchor;
        const char* undo;
    };
    // Within the mode each anchor command shows its own name as the step to undo. Finishing must
    // fold both into one step, which the count taken before the mode checks further down.
    for (const auto& [anchorCommand, anchor, undo] :
         {Case{Cmd::ViewAnchorCenter, ViewportAnchor::Center, "Anchor at Center"},
          {Cmd::ViewAnchorTopRight, ViewportAnchor::TopRight, "Anchor at Top Right"}}) {
        runOn(house.planViewport, anchorCommand);
        EXPECT_EQ(viewport().getAnchor(), anchor);
        EXPECT_TRUE(stateOn(house.planViewport, anchorCommand).isChecked());
        EXPECT_EQ(undoName(), undo);
    }
    EXPECT_EQ(viewport().getOffset_(), placedAt) << "Choosing the anchor does not move the view.";

    command(Cmd::FinishViewPositionEditMode);
    EXPECT_FALSE(ViewPositionInfo::isModeActive(&document()));
    // The saved position now has the anchor point of the last choice, Top Right.
    EXPECT_EQ(position->getAnchorPoint(), viewport().getAnchorPoint());
    EXPECT_EQ(undoCount(), stepsBefore + 1) << "The edit is one step.";

    // A second visit picks Bottom Left and is cancelled. The viewport must go back to Top Right,
    // where the first visit left it, and no undo step may be added.
    runOn(house.planViewport, Cmd::EditViewPosition);
    runOn(house.planViewport, Cmd::ViewAnchorBottomLeft);
    command(Cmd::CancelViewPositionEditMode);
    EXPECT_EQ(viewport().getAnchor(), ViewportAnchor::TopRight) << "Cancel takes the mode's changes back.";
    EXPECT_EQ(undoCount(), stepsBefore + 1);
}

TEST_F(ViewportCommands, ASaveThatCancelsTheEditOfAPositionLeavesNothingOfItSoThatItCanBeEditedAgain)
{
    const ScratchFolder folder;
    savePosition("Left Column");
    runOn(house.planViewport, Cmd::EditViewPosition);
    ASSERT_TRUE(ViewPositionInfo::isModeActive(&document()));
    // The one Save takes two answers in this order: a path for the file dialog, then Yes to the
    // question about the running edit.
    dialogs.chooseFile((folder / "house.tlx").asAString()).press(ButtonId::Yes);
    command(Cmd::Save);
    EXPECT_FALSE(ViewPositionInfo::isModeActive(&document()));
    EXPECT_EQ(undoName(), "Cancel Edit");
    // Searches for the mode's elements themselves besides asking whether it is active, since one
    // left behind could stand in the way of the next edit.
    EXPECT_TRUE(document().idsOf<ViewPositionInfo>().empty()) << "Neither the model nor its file keeps the mode.";

    runOn(house.planViewport, Cmd::EditViewPosition);
    EXPECT_TRUE(ViewPositionInfo::isViewportBeingModified(&document(), house.planViewport));
    // The mode lets only its viewport be picked, looking at the mode that runs.
    mouseAt(MouseEvent::Kind::Move, pixelOnSheet(middleOf(house.westWall)));
    command(Cmd::FinishViewPositionEditMode);
    EXPECT_TRUE(document().idsOf<ViewPositionInfo>().empty());
}

TEST_F(ViewportCommands, PurgeDeletesOnlyPositionsThatNoPlacedViewKeeps)
{
    savePosition("Kept");
    const ElementId kept = plan().getViewPositionId();
    // Added straight to the document, so no view refers to it, while "Kept" is the plan's own
    // position.
    edit([&] { document().add<ViewPosition>("Forgotten", XYZ{1, 2, 0}); });
    ASSERT_EQ(ViewPosition::getViewPositionTrackedElemId(document()).size(), 2U);
    WarningLog warnings;
    command(Cmd::PurgeViewPositions);
    EXPECT_EQ(ViewPosition::getViewPositionTrackedElemId(document()), Set<ElementId>{kept});
    // The second run has nothing left to delete but must still give its warning, which makes two
    // in the log.
    command(Cmd::PurgeViewPositions);
    EXPECT_EQ(ViewPosition::getViewPositionTrackedElemId(document()).size(), 1U);
    EXPECT_EQ(warnings.take().size(), 2U) << "Each purge says that it is experimental.";
}

TEST_F(ViewportCommands, TheTitleTakesANewNameForTheViewTypedWhereItStands)
{
    // On the name, which stands on the line under the title.
    const XYZ onName = viewport().getOffset_() + viewport().getLabelOrigin_() + XYZ{millimeters(6), millimeters(6)};
    const AString before = plan().getName();
    // Double clicks the title and types into the control that opens. The result tells only whether
    // a control opened, not whether the name was accepted; on false the caller's assertion stops
    // the test.
    const auto rename = [&](const AString& name) {
        doubleClick(onName);
        CanvasValueControl* control = CanvasValueControl::getActive();
        if (!control)
            return false;
        control->enterText(name);
        key(Char::Enter);
        return true;
    };

    // Answers the message that refuses "Level 2" below.
    dialogs.press(ButtonId::Ok);
    ASSERT_TRUE(rename("Level 2"));
    EXPECT_EQ(plan().getName(), before) << "A name that another view has is refused.";
    // Leaves the refused text behind, so that the next double click starts afresh.
    key(Char::Escape);
    ASSERT_TRUE(rename("Ground Floor Layout"));
    EXPECT_EQ(plan().getName(), "Ground Floor Layout");
    EXPECT_EQ(undoName(), "Edit Value");
    EXPECT_FALSE(window().canvas().getActiveViewport().isValid()) << "Only a double click on the picture activates.";
    command(Cmd::Undo);
    EXPECT_EQ(plan().getName(), before);
}

TEST_F(ViewportCommands, TheTitleIsTypedOverOnlyOnTheSheetInTheWindow)
{
    // The pick carries labelTag to mean the title rather than the viewport as a whole, which is
    // why stateOn does not serve here. The window is asked for at each call, so the same lambda
    // answers for the sheet and then for the plan.
    const auto titleEditOffered = [&] {
        ActionUI ui;
        const Pick title(house.planViewport, Viewport::labelTag);
        DLLAccess_TalvoUI::getInstance()->onUpdateElementCommand(&window(), &title, ControlCmd::EditValue, &ui);
        return ui.isEnabled();
    };
    EXPECT_TRUE(titleEditOffered());
    openView(house.groundPlan);
    EXPECT_FALSE(titleEditOffered()) << "The title is not drawn in the plan, so it cannot be typed over there.";
}

} // namespace
} // namespace tlv
