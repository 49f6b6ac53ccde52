/*
 * Changes the crop of a view through its viewer's commands and grips, and compares the stored crop
 * with what the view shows. getCurrentCamera() gives the stored crop, while getShownCamera() also
 * reflects sides turned off and regions moved apart. ViewerCommands hands commands to a picked
 * viewer and tests sides, reset, target and menu. CropRegions builds on it with the dependent plan
 * open, breaks the crop into regions by right-clicks and drags their grips with the mouse. Lengths
 * along the crop are in the camera's frame and are turned into model points before the mouse uses
 * them.
 */
#include "DrawKernel/Picks/Pick.h"
#include "ShellMFC/Access/DLLAccess_TalvoUI.h"
#include "TalvoDB/Controls/ViewRegionControl.h"
#include "TalvoDB/Views/BoundedSpace.h"
#include "TalvoDB/Views/ViewScene.h"
#include "TalvoDB/Views/Viewer.h"
#include "TestApp/AppTest.h"

#include <algorithm>

namespace tlv {
namespace {

using Side = BoundedSpace::Side;

/// The commands of a view's viewer, from its context menu.
class ViewerCommands : public AppTest {
protected:
    // The view must exist and have a viewer, since both are dereferenced without a test.
    Viewer& viewerOf(ElementId view) const { return *document_->getElement<DBView>(view)->getViewer(); }

    ActionUI stateOn(const Viewer& viewer, CoreId command)
    {
        ActionUI ui;
        const Pick pick(viewer.getId());
        // The result is not looked at, so a command that no handler takes comes back with the
        // state a new ActionUI has.
        DLLAccess_TalvoUI::getInstance()->onUpdateElementCommand(&window(), &pick, command, &ui);
        return ui;
    }

    void runOn(const Viewer& viewer, CoreId command)
    {
        const Pick pick(viewer.getId());
        std::shared_ptr<Editor> editor;
        // A failed ASSERT leaves this helper and not the test that called it, so the checks after
        // the call still run.
        ASSERT_TRUE(DLLAccess_TalvoUI::getInstance()->onElementCommand(&window(), &pick, command, &editor));
        idle();
    }

    const SampleHouse house = openSampleHouse();
    // Has to follow the house: members are initialized in order, and the document to point at is
    // the one that opening the house provides.
    ADocument* document_ = &document();
};

TEST_F(ViewerCommands, EachSideOfTheCropIsTurnedOffAndOnAsOneStep)
{
    openView(house.dependentPlan);
    Viewer& viewer = viewerOf(house.dependentPlan);
    // Copied by value, so that it still holds the old crop after the commands have run.
    const Outline crop = *view().getCurrentCamera().crop;
    struct Case {
        CoreId toggle;
        int bound;
        Side side;
        const char* undo;
    };
    // The number in each row is the axis, 0 for left and right, 1 for top and bottom and 2 for the
    // depth, and the side tells which end of it the command switches.
    for (const auto& [toggle, bound, side, undo] : {Case{Cmd::CropTop, 1, Side::High, "Crop at Top"},
                                                    {Cmd::CropBottom, 1, Side::Low, "Crop at Bottom"},
                                                    {Cmd::CropRight, 0, Side::High, "Crop at Right"},
                                                    {Cmd::CropLeft, 0, Side::Low, "Crop at Left"},
                                                    {Cmd::CropFar, 2, Side::High, "Crop at Far Side"},
                                                    {Cmd::CropNear, 2, Side::Low, "Crop at Near Side"}}) {
        const int sideIndex = static_cast<int>(side);
        ASSERT_TRUE(stateOn(viewer, toggle).isChecked());
        runOn(viewer, toggle);
        EXPECT_FALSE(viewer.getBoundActive(bound, sideIndex));
        EXPECT_FALSE(stateOn(viewer, toggle).isChecked());
        const Outline shown = *view().getShownCamera().crop;
        // Deeper into the view is lower in the camera's frame, so the far side is the low one there.
        const bool reachesHigh = (side == Side::High) != (bound == BoundedSpace::depthAxis);
        // A side that is off no longer limits the view, so its bound lies very far out. For the
        // top, axis 1 and high, max is read as it is. For the far side, axis 2 and high, the flag
        // is false, so min is read and negated, since it lies far in the negative.
        EXPECT_GT(reachesHigh ? shown.max[bound] : -shown.min[bound], 1e6) << undo;
        EXPECT_EQ(*view().getCurrentCamera().crop, crop) << "The crop itself stays.";
        EXPECT_EQ(undoName(), undo);
        runOn(viewer, toggle);
        EXPECT_TRUE(viewer.getBoundActive(bound, sideIndex));
        // The toggle ran twice and left two steps. Undoing both gives the next row the same start
        // and lets the document count as unmodified at the end.
        command(Cmd::Undo);
        command(Cmd::Undo);
    }
    EXPECT_EQ(*view().getShownCamera().crop, crop);
    EXPECT_FALSE(document().isModified());
}

TEST_F(ViewerCommands, ADependentViewGoesToItsPrimaryAndResetsItsCrop)
{
    openView(house.dependentPlan);
    Viewer& viewer = viewerOf(house.dependentPlan);
    EXPECT_TRUE(stateOn(viewer, Cmd::GoToPrimaryView).isEnabled());
    EXPECT_FALSE(stateOn(viewerOf(house.groundPlan), Cmd::GoToPrimaryView).isEnabled()) << "Not a dependent view.";

    const Outline crop = *view().getCurrentCamera().crop;
    // One side is turned off first, so that the reset has something to restore besides the size of
    // the crop.
    runOn(viewer, Cmd::CropLeft);
    runOn(viewer, Cmd::ResetCrop);
    EXPECT_TRUE(viewer.getBoundActive(0, static_cast<int>(Side::Low)));
    const Outline reset = *document().getElement<DBView>(house.dependentPlan)->getCurrentCamera().crop;
    EXPECT_GT(reset.size().x, crop.size().x) << "The crop takes in all of the view again.";
    EXPECT_EQ(undoName(), "Reset Crop");
    EXPECT_FALSE(stateOn(viewerOf(house.perspectiveView), Cmd::ResetCrop).isEnabled());

    runOn(viewer, Cmd::GoToPrimaryView);
    EXPECT_EQ(view().getId(), house.groundPlan);
    // Leads from the plan back to the dependent view, because the command goes to the view of the
    // picked viewer and not to the active one.
    runOn(viewer, Cmd::GoToView);
    EXPECT_EQ(view().getId(), house.dependentPlan);
}

TEST_F(ViewerCommands, TheCropIsPickedAtItsBorderInItsOwnView)
{
    openView(house.dependentPlan);
    const Camera camera = view().getCurrentCamera();
    // Away from the grip in the middle of the side.
    const XYZ onLeftSide = camera.frame().transformPoint({camera.crop->min.x, camera.crop->min.y + 1, 0});
    Arr<CoreId> offered;
    for (const PopupMenuItem& item : rightClick(onLeftSide))
        offered.push_back(item.command);
    for (const CoreId command : {Cmd::CropLeft, Cmd::CropTop, Cmd::GoToPrimaryView, Cmd::ResetCrop})
        EXPECT_TRUE(std::ranges::find(offered, command) != offered.end()) << command.value();

    // The same click with a command picks that entry from the menu, which shows that the picked
    // side reaches the handler as well.
    rightClick(onLeftSide, Cmd::CropLeft);
    EXPECT_FALSE(viewerOf(house.dependentPlan).getBoundActive(0, static_cast<int>(Side::Low)));
}

TEST_F(ViewerCommands, APerspectiveLooksAtTheMiddleOfItsCropAgain)
{
    openView(house.perspectiveView);
    const Camera before = view().getCurrentCamera();
    ASSERT_TRUE(isEnabled(Cmd::ResetTarget));
    command(Cmd::ResetTarget);
    const Camera after = view().getCurrentCamera();
    EXPECT_EQ(after.eye, before.eye);
    EXPECT_NE(after.target, before.target);
    // Height and width of the centre are zero in the camera's frame once the eye looks at the
    // middle of the crop. The depth is dropped, as it says nothing about the direction.
    EXPECT_LT(after.crop->center().withZ(0).length(), 1e-9);
    EXPECT_EQ(undoName(), "Reset Target");
    // Nothing is left to reset, so the command turns itself off.
    EXPECT_FALSE(isEnabled(Cmd::ResetTarget));
    openView(house.view3d);
    EXPECT_FALSE(isEnabled(Cmd::ResetTarget)) << "A parallel view has no target to reset.";
}

/// Breaking the dependent plan's crop into regions and dragging their grips, as a user would.
class CropRegions : public ViewerCommands {
protected:
    // The base class is built first, so the house is already open here.
    CropRegions() { openView(house.dependentPlan); }

    Viewer& viewer() const { return viewerOf(house.dependentPlan); }
    Trf frame() { return view().getCurrentCamera().frame(); }
    ViewLayout layout() const { return viewer().getViewLayout(); }
    XYZ inModel(double x, double y) { return frame().transformPoint({x, y, 0}); }
    /// On the left side of a region, where its border is picked, away from its grip.
    XYZ onLeftSideOf(int region)
    {
        // The shown bounds are used and not the stored ones, because a region that was drawn apart
        // is picked where it appears.
        const Outline shown = layout().getRegion(region).shownBounds();
        return inModel(shown.min.x, shown.min.y + 1);
    }

    XYZ gripOf(int region, RegionGrip grip)
    {
        // The grips are controls that come with the selected viewer, so it is selected first. A
        // test that calls this therefore loses whatever selection it had.
        select({viewer().getId()});
        for (const ElementId id : document().idsOf<ViewRegionControl>()) {
            const auto* control = document().getElement<ViewRegionControl>(id);
            if (control->getRegion() == region && control->getGrip() == grip)
                return *control->getOrigin();
        }
        ADD_FAILURE() << "No grip " << static_cast<int>(grip) << " on region " << region;
        return {};
    }
};

TEST_F(CropRegions, BreakingCutsOutTheMiddleHalfOfThePickedRegionAsOneStep)
{
    const Outline whole = layout().getRegion(0).bounds;
    rightClick(onLeftSideOf(0), Cmd::BreakCropVertically);
    ASSERT_EQ(layout().getRegionCount(), 2);
    EXPECT_EQ(undoName(), "Break Crop into Top and Bottom");
    const double height = whole.size().y;
    const Outline lower = layout().getRegion(0).bounds, upper = layout().getRegion(1).bounds;
    // A quarter of the height stays on either side of the cut. With a height of 8 from 0, the
    // lower region would be 0 to 2 and the upper one 6 to 8, leaving out the middle 4.
    EXPECT_NEAR(lower.max.y, whole.min.y + height / 4, 1e-9);
    EXPECT_NEAR(upper.min.y, whole.min.y + height * 3 / 4, 1e-9);
    EXPECT_EQ(lower.min.x, whole.min.x);
    EXPECT_EQ(upper.max.x, whole.max.x);

    rightClick(onLeftSideOf(1), Cmd::BreakCropHorizontally);
    ASSERT_EQ(layout().getRegionCount(), 3);
    // The region that was cut keeps its number for the left part, and the right part comes after
    // it. Region 0 is not affected.
    const Outline left = layout().getRegion(1).bounds, right = layout().getRegion(2).bounds;
    EXPECT_NEAR(left.max.x, upper.min.x + upper.size().x / 4, 1e-9) << "The upper region was cut side by side.";
    EXPECT_NEAR(right.min.x, upper.min.x + upper.size().x * 3 / 4, 1e-9);
    EXPECT_EQ(left.min.y, upper.min.y);

    command(Cmd::Undo);
    EXPECT_EQ(layout().getRegionCount(), 2);
    command(Cmd::Undo);
    EXPECT_EQ(layout().getRegionCount(), 1);
    EXPECT_EQ(layout().getRegion(0).bounds, whole);
}

TEST_F(CropRegions, ARegionTheViewerDoesNotHaveOrACropThatCannotBeBrokenIsRefused)
{
    // The pick carries 5 as its region while the viewer has region 0 alone, as if it came from an
    // outdated display.
    const Pick beyond(Arr<PickLevel>{{.elementId = viewer().getId(), .tags = {5}}});
    std::shared_ptr<Editor> editor;
    DLLAccess_TalvoUI::getInstance()->onElementCommand(&window(), &beyond, Cmd::BreakCropVertically, &editor);
    idle();
    EXPECT_EQ(viewer().getViewLayout().getRegionCount(), 1);
    EXPECT_FALSE(document().isModified());

    openView(house.perspectiveView);
    EXPECT_FALSE(view().getCropRegionShapeManager().canBeSplit());
    // A manager without a view must answer and not fail.
    EXPECT_FALSE(ViewCropRegionShapeManager(nullptr).canBeSplit());
}

TEST_F(CropRegions, ASideGripMovesOnlyItsSideAndThePreviewDoesNotAddUpItsMoves)
{
    const Outline before = layout().getRegion(0).bounds;
    const XYZ top = gripOf(0, RegionGrip::Top);
    const XYZ up = frame().yAxis * 3, right = frame().xAxis * 2;
    press(top);
    moveTo(top + up * 0.5);
    moveTo(top + up * 0.8);
    // The drag starts at the first move, 0.5 of 3 or 1.5 up. The next preview is at 2.4, a change
    // of 0.9, and the last at 3, a change of 1.5. If previews added up, the side would end 2.4
    // higher.
    moveTo(top + up + right);
    release(top + up + right);
    const Outline after = layout().getRegion(0).bounds;
    // The drag runs from the first move, and each preview starts again from the stored crop.
    EXPECT_NEAR(after.max.y, before.max.y + 1.5, 1e-3);
    EXPECT_EQ(after.min, before.min);
    EXPECT_NEAR(after.max.x, before.max.x, 1e-9) << "Only the part along the side's axis counts.";
    EXPECT_NEAR(view().getCurrentCamera().crop->max.y, after.max.y, 1e-9) << "The crop follows its only region.";
    EXPECT_EQ(undoName(), "Move Crop Region");
    command(Cmd::Undo);
    EXPECT_EQ(layout().getRegion(0).bounds, before);
}

TEST_F(CropRegions, AClickOnAGripWithoutAMoveLeavesTheCropAsItWas)
{
    const Outline before = layout().getRegion(0).bounds;
    // Read before the click, since the grip tool could add a step even when nothing moved.
    const AString lastStep = undoName();
    click(gripOf(0, RegionGrip::Top));
    EXPECT_EQ(layout().getRegion(0).bounds, before);
    EXPECT_EQ(undoName(), lastStep);
}

TEST_F(CropRegions, AGripOfADocumentThatCannotBeChangedIsNotDragged)
{
    const Outline before = layout().getRegion(0).bounds;
    // Found while the document can still be changed, because finding a grip selects the viewer.
    const XYZ top = gripOf(0, RegionGrip::Top);
    // As the views of a linked model are.
    document().setReadOnly(true);
    // Both ways of using the grip are tried, a click without a move and a full drag.
    click(top);
    press(top);
    moveTo(top + frame().yAxis * 2);
    release(top + frame().yAxis * 2);
    document().setReadOnly(false);
    EXPECT_EQ(layout().getRegion(0).bounds, before);
    EXPECT_FALSE(document().isModified());
}

TEST_F(CropRegions, AnOffsetDrawsARegionApartWithoutChangingWhatItShows)
{
    rightClick(onLeftSideOf(0), Cmd::BreakCropVertically);
    // A copy from before the drag, so the stored bounds can be compared with it afterwards.
    const ViewRegion upper = layout().getRegion(1);
    const XYZ middle = gripOf(1, RegionGrip::Offset);
    const XYZ by = frame().xAxis * 4 + frame().yAxis * 1;
    // The drag counts from where the tool sees the mouse first.
    press(middle);
    moveTo(middle + by * 0.25);
    // The tool counts from 0.25 of the way, so ending at 1.25 moves the region by the whole
    // vector, 4 across and 1 up.
    moveTo(middle + by * 1.25);
    release(middle + by * 1.25);
    ASSERT_EQ(layout().getRegionCount(), 2);
    EXPECT_EQ(layout().getRegion(1).bounds, upper.bounds);
    EXPECT_NEAR(layout().getRegion(1).offset.x, 4, 1e-3);
    EXPECT_NEAR(layout().getRegion(1).offset.y, 1, 1e-3);
    EXPECT_TRUE(layout().getRegion(0).offset.isZero());

    const Camera shown = view().getShownCamera();
    // Two regions give two pieces, and the offset belongs to the second alone.
    ASSERT_EQ(shown.cropPieces.size(), 2U);
    EXPECT_NEAR(shown.cropPieces[1].offset.u, 4, 1e-3);
    EXPECT_GE(shown.crop->max.x, upper.bounds.max.x + 4 - 1e-3) << "The moved region is shown, and picked, there.";
    EXPECT_NEAR(gripOf(1, RegionGrip::Offset).distanceTo(middle + by), 0, 1e-3) << "Its grips went with it.";

    command(Cmd::ResetCrop);
    // Resetting the crop also joins its regions, and a crop of one region needs no pieces.
    EXPECT_EQ(layout().getRegionCount(), 1);
    EXPECT_TRUE(view().getShownCamera().cropPieces.empty());
}

TEST_F(CropRegions, TheDepthOfACropClipsAtItsActiveSides)
{
    EXPECT_TRUE(viewer().getDepthClipPlanes().empty()) << "A crop without depth does not clip in depth.";
    openView(house.view3d);
    Camera boxed = view().getCamera();
    const Outline crop{{-5, -5, -8}, {5, 5, -2}};
    boxed.crop = crop;
    // The camera was changed in a copy, so it has to be put back inside an edit before the view
    // crops in depth.
    edit([&] { view().setCamera(boxed); });
    Viewer& cropped = viewerOf(house.view3d);
    const auto planes = [&] { return ViewScene::of(view())->clipPlanes(); };
    // One plane for the near side and one for the far side; the other four sides of the crop do
    // not count among these planes.
    ASSERT_EQ(planes().size(), 2U);
    // The crop runs from -8 to -2 in depth, so these two points lie at -9 and -1, one unit beyond
    // the far and the near side. The frame is that of the 3D view, which is active by now.
    const XYZ deeper = frame().transformPoint({0, 0, crop.min.z - 1});
    const XYZ nearer = frame().transformPoint({0, 0, crop.max.z + 1});
    const XYZ within = frame().transformPoint(crop.center());
    const auto kept = [&](const XYZ& point) {
        // The planes are fetched again on each call, so the check follows the commands below. A
        // point is kept if it lies on the positive side of each plane, and with no planes at all
        // every point is kept.
        return std::ranges::all_of(planes(), [&](const Plane& plane) { return plane.signedDistance(point) >= 0; });
    };
    EXPECT_TRUE(kept(within));
    EXPECT_FALSE(kept(deeper));
    EXPECT_FALSE(kept(nearer));

    runOn(cropped, Cmd::CropFar);
    EXPECT_TRUE(kept(deeper)) << "The far side no longer crops.";
    // Turning off the far side must leave the near one clipping, so the two sides are shown to
    // work independently.
    EXPECT_FALSE(kept(nearer));
    runOn(cropped, Cmd::CropNear);
    EXPECT_TRUE(planes().empty());
}

} // namespace
} // namespace tlv
