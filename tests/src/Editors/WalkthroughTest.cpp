#include "Bedrock/Hooks/ButtonId.h"
#include "DrawKernel/Picks/Pick.h"
#include "DrawKernel/View/GScene.h"
#include "DrawKernel/View/GView.h"
#include "ShellMFC/Access/DLLAccess_TalvoUI.h"
#include "ShellMFC/Dialogs/ADialogBar.h"
#include "ShellMFC/Input/ManageWorkstationInput.h"
#include "TalvoDB/Controls/WalkthroughControl.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TalvoDB/Views/Viewer.h"
#include "TestApp/AppTest.h"
#include "TestApp/DialogScript.h"
#include "TestBase/TestJournal.h"

#include <QElapsedTimer>

namespace tlv {
namespace {

using testing::IsEmpty;
using testing::SizeIs;
using ControlKind = WalkthroughControl::Kind;

constexpr char pathBar[] = "Dialog_Talvo_WalkthroughModify";
constexpr char animationBar[] = "Dialog_Talvo_ViewerAnimator";

/// The garden walk of the sample house, seen from above in its ground plan.
class Walkthroughs : public AppTest {
protected:
    Walkthroughs() { lookAt(meters(XYZ{6, 3, 0}), meters(26)); }

    Viewer3d& camera() const
    {
        return *kindCast<Viewer3d>(document_->getElement<DBView>(house.walkthrough)->getViewer());
    }
    const WalkthroughPath& path() const { return *camera().getWalkthroughPath(); }

    void selectCamera()
    {
        Viewer::setVisibleCamera(document(), camera().getId());
        select({camera().getId()});
    }

    Arr<XYZ> controls(ControlKind kind)
    {
        Arr<XYZ> origins;
        for (const ElementId id : document().idsOf<WalkthroughControl>()) {
            const auto* control = document().getElement<WalkthroughControl>(id);
            if (control->getKind() == kind)
                origins.push_back(*control->getOrigin());
        }
        return origins;
    }

    /// From the context menu of the path, as a user would.
    void editWalkthrough()
    {
        selectCamera();
        rightClick(path().evaluate(0.5).eye, Cmd::WalkthroughEdit);
    }

    void choose(const char* control) { ASSERT_TRUE(ADialogBar::find(pathBar)->operate(control)); }

    static XYZ meters(const XYZ& point) { return point * (1 / 0.3048); }
    static double meters(double length) { return length / 0.3048; }

    const SampleHouse house = openSampleHouse();
    ADocument* document_ = &document();
};

// The camera shows in the plan only while it is selected. A press beside it deselects it, and the plan lets it go when
// the change of the selection is taken in, at idle, which a replay does before every record. Input does so before a
// move too: else the window that the press begins caught the camera in the run, and not in the replay.
TEST_F(Walkthroughs, AWindowBegunByAPressThatDeselectsTheCameraCatchesItNeitherInTheRunNorInTheReplay)
{
    selectCamera();
    const GSceneEntry* shown = gView().scene().find(camera().getId());
    ASSERT_TRUE(shown);
    const Outline drawn = shown->outline();
    lookAt(drawn.center(), 3 * drawn.size().y);
    // From beyond its top right corner to its middle: a window to the left takes what it touches.
    const XYZ from = drawn.max + XYZ{meters(2), meters(2), 0}, to = drawn.center().withZ(from.z);
    std::string records;
    {
        const RecordedJournal journal;
        // Straight to the input, with no idle between, as the toolkit may deliver them.
        using enum MouseEvent::Kind;
        for (const auto& [kind, at] :
             {std::pair{Move, from}, {LButtonDown, from}, {Move, (from + to) / 2}, {Move, to}, {LButtonUp, to}})
            ManageWorkstationInput::instance().mouse(kind, at);
        idle();
        records = journal.text();
    }
    const Arr<ElementId> caught = selectedIds();
    EXPECT_FALSE(contains(caught, camera().getId()));

    selectCamera();
    idle();
    EXPECT_THAT(replay(records), IsEmpty());
    EXPECT_EQ(selectedIds(), caught);
}

TEST_F(Walkthroughs, TheCameraRunsAlongThePathAndTurnsToItsTarget)
{
    selectCamera();
    EXPECT_THAT(controls(ControlKind::KeyPoint), SizeIs(6));
    editWalkthrough();
    ASSERT_NE(ADialogBar::find(pathBar), nullptr);
    ASSERT_THAT(controls(ControlKind::Camera), SizeIs(1));
    EXPECT_THAT(controls(ControlKind::KeyPoint), IsEmpty());

    const XYZ halfWay = path().atFrame(150).eye;
    drag(controls(ControlKind::Camera).front(), halfWay);
    EXPECT_NEAR(path().getActiveFrame(), 150, 3);
    const DBView& walk = *document().getElement<DBView>(house.walkthrough);
    EXPECT_LT(walk.getCurrentCamera().eye.distanceTo(halfWay), 1);
    EXPECT_EQ(undoName(), "Move Camera Along Path");
    ASSERT_NE(ADialogBar::find(pathBar), nullptr) << "Editing goes on after a drag.";

    const XYZ target = controls(ControlKind::Target).front() + XYZ{6, -4, 0};
    drag(controls(ControlKind::Target).front(), target);
    EXPECT_NEAR(walk.getCurrentCamera().target.x, target.x, 0.5);
    EXPECT_NEAR(walk.getCurrentCamera().target.y, target.y, 0.5);
    EXPECT_EQ(undoName(), "Move Camera Target");

    command(Cmd::Undo);
    command(Cmd::Undo);
    EXPECT_EQ(path().getActiveFrame(), 1);
}

TEST_F(Walkthroughs, KeyPointsAreMovedAddedAndRemovedFromThePathBar)
{
    editWalkthrough();
    ASSERT_NE(ADialogBar::find(pathBar), nullptr);
    choose("path");
    ASSERT_THAT(controls(ControlKind::KeyPoint), SizeIs(6));

    const XYZ moved = path().getKeyPoint(1) + XYZ{0, -5, 0};
    drag(path().getKeyPoint(1), moved);
    EXPECT_NEAR(path().getKeyPoint(1).y, moved.y, 0.3);
    EXPECT_EQ(path().getKeyPoint(1).z, path().getKeyPoint(0).z) << "A plan moves key points across only.";
    EXPECT_EQ(undoName(), "Move Key Point");

    choose("addKeyPoint");
    EXPECT_THAT(controls(ControlKind::KeyPoint), IsEmpty());
    for (const double between : {0.5, 3.5}) {
        click(path().evaluate(between).eye);
        EXPECT_EQ(undoName(), "Add Key Point");
    }
    EXPECT_EQ(path().getKeyPointCount(), 8);
    const int before = path().getKeyPointCount();
    click(meters(XYZ{6, 3, 0}));
    EXPECT_EQ(path().getKeyPointCount(), before) << "A click off the path adds nothing.";

    choose("removeKeyPoint");
    click(path().getKeyPoint(2) + XYZ{1.5, 0, 0});
    EXPECT_EQ(path().getKeyPointCount(), 7);
    EXPECT_EQ(undoName(), "Remove Key Point");
    click(path().getKeyPoint(2) + XYZ{2.5, 0, 0});
    EXPECT_EQ(path().getKeyPointCount(), 7) << "Farther than two feet from every key point.";
    while (path().getKeyPointCount() > WalkthroughPath::minKeyPointCount)
        click(path().getKeyPoint(0));
    click(path().getKeyPoint(0));
    EXPECT_EQ(path().getKeyPointCount(), WalkthroughPath::minKeyPointCount);
}

TEST_F(Walkthroughs, AClickAwayAsksWhetherToStopEditing)
{
    editWalkthrough();
    ASSERT_NE(ADialogBar::find(pathBar), nullptr);
    DialogScript dialogs;
    dialogs.press(ButtonId::No).press(ButtonId::Yes);
    const XYZ nowhere = meters(XYZ{6, 20, 0});
    click(nowhere);
    EXPECT_NE(ADialogBar::find(pathBar), nullptr);
    EXPECT_EQ(selectedIds(), Arr<ElementId>{camera().getId()});
    click(nowhere);
    EXPECT_EQ(ADialogBar::find(pathBar), nullptr);
    EXPECT_EQ(WalkthroughPath::getRepresentationFlag(), WalkthroughRepresentation::NotEditing);
    EXPECT_THAT(dialogs.names(), testing::ElementsAre("TaskDialog_Quit_Walkthrough", "TaskDialog_Quit_Walkthrough"));
}

TEST_F(Walkthroughs, OnlyAViewerWithAPathIsEdited)
{
    const ElementId plain = document().getElement<DBView>(house.view3d)->getViewer()->getId();
    for (const auto& [viewer, enabled] : {std::pair{camera().getId(), true}, {plain, false}}) {
        ActionUI ui;
        const Pick pick(viewer);
        DLLAccess_TalvoUI::getInstance()->onUpdateElementCommand(&window(), &pick, Cmd::WalkthroughEdit, &ui);
        EXPECT_EQ(ui.isEnabled(), enabled);
    }
}

TEST_F(Walkthroughs, PlayAnimationPlaysTheWalkInItsViewUntilEsc)
{
    EXPECT_FALSE(isEnabled(Cmd::PlayAnimation));
    openView(house.view3d);
    EXPECT_FALSE(isEnabled(Cmd::PlayAnimation));
    openView(house.walkthrough);
    ASSERT_TRUE(isEnabled(Cmd::PlayAnimation));

    ASSERT_EQ(command(Cmd::PlayAnimation), CommandOutcome::Done);
    ADialogBar* bar = ADialogBar::find(animationBar);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(selectedIds(), Arr<ElementId>{camera().getId()});
    ASSERT_TRUE(bar->operate("speed", "60"));
    ASSERT_TRUE(bar->operate("frame", "290"));
    ASSERT_TRUE(bar->operate("return"));
    EXPECT_EQ(path().getActiveFrame(), 290);
    EXPECT_EQ(bar->control(107).text(), "of 300");

    ASSERT_TRUE(bar->operate("play"));
    QElapsedTimer clock;
    clock.start();
    while (path().getActiveFrame() < 300 && clock.elapsed() < 5000)
        idle();
    EXPECT_EQ(path().getActiveFrame(), 300);
    EXPECT_LT(view().getCurrentCamera().eye.distanceTo(path().keyPoints.back()), 0.01) << "The view shows the walk.";
    EXPECT_EQ(bar->control(103).text(), "Play") << "Playback stops at the last frame.";

    ASSERT_TRUE(bar->operate("first"));
    EXPECT_EQ(path().getActiveFrame(), 1);
    ASSERT_TRUE(bar->operate("previous"));
    EXPECT_EQ(path().getActiveFrame(), 300);

    key(Char::Escape);
    EXPECT_EQ(ADialogBar::find(animationBar), nullptr);
    EXPECT_EQ(path().getActiveFrame(), 300) << "What was played stays.";
}

// While the animation bar is up its step is open, and every move of the walkthrough's camera is a saved one. Going
// home moves to the camera that is saved already: the view shows it, and the open step stays empty, so that an edit
// made then is a step of its own, as it is where a replay takes the camera from the journal instead.
TEST_F(Walkthroughs, GoingHomeWhileTheAnimationBarIsUpShowsTheSavedCameraAndChangesNothing)
{
    openView(house.walkthrough);
    wheel(view().getCurrentCamera().target, 2);
    ASSERT_NE(view().getCurrentCamera(), view().getCamera()) << "The wheel moves the camera for the time being.";
    ASSERT_EQ(command(Cmd::PlayAnimation), CommandOutcome::Done);
    const std::size_t steps = document().getUndoMgr().undoCount();

    ASSERT_EQ(command(Cmd::GoHome), CommandOutcome::Done);
    EXPECT_EQ(view().getCurrentCamera(), view().getCamera());
    edit([&] { document().getElement(house.sofa)->setName("Couch"); });
    EXPECT_EQ(document().getUndoMgr().undoCount(), steps + 1);
}

} // namespace
} // namespace tlv
