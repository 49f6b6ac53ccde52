#include "DrawKernel/Picks/Pick.h"
#include "ShellMFC/Access/DLLAccess_TalvoUI.h"
#include "TalvoDB/Views/BoundedSpace.h"
#include "TalvoDB/Views/Viewer.h"
#include "TestApp/AppTest.h"

#include <algorithm>

namespace tlv {
namespace {

using Side = BoundedSpace::Side;

/// The commands of a view's viewer, from its context menu.
class ViewerCommands : public AppTest {
protected:
    Viewer& viewerOf(ElementId view) const { return *document_->getElement<DBView>(view)->getViewer(); }

    ActionUI stateOn(const Viewer& viewer, CoreId command)
    {
        ActionUI ui;
        const Pick pick(viewer.getId());
        DLLAccess_TalvoUI::getInstance()->onUpdateElementCommand(&window(), &pick, command, &ui);
        return ui;
    }

    void runOn(const Viewer& viewer, CoreId command)
    {
        const Pick pick(viewer.getId());
        std::shared_ptr<Editor> editor;
        ASSERT_TRUE(DLLAccess_TalvoUI::getInstance()->onElementCommand(&window(), &pick, command, &editor));
        idle();
    }

    const SampleHouse house = openSampleHouse();
    ADocument* document_ = &document();
};

TEST_F(ViewerCommands, EachSideOfTheCropIsTurnedOffAndOnAsOneStep)
{
    openView(house.dependentPlan);
    Viewer& viewer = viewerOf(house.dependentPlan);
    const Outline crop = *view().getCurrentCamera().crop;
    struct Case {
        CoreId toggle;
        int bound;
        Side side;
        const char* undo;
    };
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
        EXPECT_GT(side == Side::High ? shown.max[bound] : -shown.min[bound], 1e6) << undo;
        EXPECT_EQ(*view().getCurrentCamera().crop, crop) << "The crop itself stays.";
        EXPECT_EQ(undoName(), undo);
        runOn(viewer, toggle);
        EXPECT_TRUE(viewer.getBoundActive(bound, sideIndex));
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
    runOn(viewer, Cmd::CropLeft);
    runOn(viewer, Cmd::ResetCrop);
    EXPECT_TRUE(viewer.getBoundActive(0, static_cast<int>(Side::Low)));
    const Outline reset = *document().getElement<DBView>(house.dependentPlan)->getCurrentCamera().crop;
    EXPECT_GT(reset.size().x, crop.size().x) << "The crop takes in all of the view again.";
    EXPECT_EQ(undoName(), "Reset Crop");
    EXPECT_FALSE(stateOn(viewerOf(house.perspectiveView), Cmd::ResetCrop).isEnabled());

    runOn(viewer, Cmd::GoToPrimaryView);
    EXPECT_EQ(view().getId(), house.groundPlan);
    runOn(viewer, Cmd::GoToView);
    EXPECT_EQ(view().getId(), house.dependentPlan);
}

TEST_F(ViewerCommands, TheCropIsPickedAtItsBorderInItsOwnView)
{
    openView(house.dependentPlan);
    const Camera camera = view().getCurrentCamera();
    const XYZ onLeftSide = camera.frame().transformPoint({camera.crop->min.x, camera.crop->center().y, 0});
    Arr<CoreId> offered;
    for (const PopupMenuItem& item : rightClick(onLeftSide))
        offered.push_back(item.command);
    for (const CoreId command : {Cmd::CropLeft, Cmd::CropTop, Cmd::GoToPrimaryView, Cmd::ResetCrop})
        EXPECT_TRUE(std::ranges::find(offered, command) != offered.end()) << command.value();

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
    EXPECT_LT(after.crop->center().withZ(0).length(), 1e-9);
    EXPECT_EQ(undoName(), "Reset Target");
    EXPECT_FALSE(isEnabled(Cmd::ResetTarget));
    openView(house.view3d);
    EXPECT_FALSE(isEnabled(Cmd::ResetTarget)) << "A parallel view has no target to reset.";
}

} // namespace
} // namespace tlv
