/*
 * Drives the accelerated graphics commands on the sample house: when they are offered, what the
 * question and the bar do, and how a replayed journal repeats a run. Tests act through commands
 * and then read the view's mode, the bar and the dialogs shown. The preview and bar settings are
 * options that outlive a test, so the fixture's destructor resets them. The mode command is a
 * toggle, so its effect depends on the state that earlier steps left.
 */
#include "Bedrock/Diagnostics/DebugModes.h"
#include "Bedrock/Options/Options.h"
#include "DrawKernel/View/GView.h"
#include "ShellMFC/Views/ManageViewWindows.h"
#include "ShellMFC/Views/ViewWindow.h"
#include "TestApp/AppTest.h"
#include "TestApp/DialogScript.h"
#include "TestBase/TestJournal.h"

namespace tlv {
namespace {

using testing::HasSubstr;

/// The accelerated mode of the house's 3D view.
class AcceleratedView : public AppTest {
protected:
    // The members are built before this body runs, so the house is already open here.
    AcceleratedView() { openView(house.view3d); }
    ~AcceleratedView() override
    {
        // These are the values the tests count on at their start: preview off, bar shown.
        getOptionsForWrite()->setAcceleratedGraphicsPreview(false);
        getOptionsForWrite()->setShowAcceleratedTalvoGraphicsBar(true);
    }

    static DebugModes::DebugMode& debugMode(const char* name) { return *DebugModes::find(name); }
    bool isOn() { return view().isAcceleratedGraphicsModeActive(); }
    bool barShown(ElementId viewId)
    {
        // The first open window on the view decides. A view with no window gives false too, so a
        // test that expects false should know whether the view is open.
        for (CanvasInterface* open : ManageViewWindows::instance().windows(&document())) {
            if (open->getDBViewId() == viewId)
                return static_cast<ViewWindow*>(open)->showsAcceleratedBar();
        }
        return false;
    }

    const SampleHouse house = openSampleHouse();
    DialogScript dialogs;
};

TEST_F(AcceleratedView, IsOfferedByTheOptionOrTheSwitchesInModelViewsOnly)
{
    EXPECT_FALSE(isEnabled(Cmd::AcceleratedGraphicsView)) << "Neither the option nor a switch is on.";
    {
        // The block ends the switch's effect, so that the option alone enables the command further
        // down.
        const DebugModes::ScopedDebugMode release(debugMode("USDPreviewRelease"));
        EXPECT_TRUE(isEnabled(Cmd::AcceleratedGraphicsView));
    }
    command(Cmd::AcceleratedGraphicsPreview);
    EXPECT_TRUE(commandState(Cmd::AcceleratedGraphicsPreview).isChecked());
    EXPECT_TRUE(isEnabled(Cmd::AcceleratedGraphicsView));
    openView(house.sheet);
    EXPECT_FALSE(isEnabled(Cmd::AcceleratedGraphicsView)) << "A sheet is no model view.";
}

TEST_F(AcceleratedView, AsksFirstThenShowsTheBarWhichItsToggleHidesInEveryView)
{
    command(Cmd::AcceleratedGraphicsPreview);
    dialogs.press(ButtonId::Cancel);
    command(Cmd::AcceleratedGraphicsView);
    EXPECT_EQ(dialogs.last().name, "TaskDialog_Accelerated_Talvo_Graphics_Information");
    EXPECT_FALSE(isOn()) << "Cancel leaves the mode off.";

    dialogs.tickAndPress(ButtonId::Ok);
    command(Cmd::AcceleratedGraphicsView);
    EXPECT_TRUE(isOn());
    EXPECT_TRUE(commandState(Cmd::AcceleratedGraphicsView).isChecked());
    EXPECT_TRUE(barShown(house.view3d));
    EXPECT_FALSE(barShown(house.groundPlan)) << "Only a view in the mode has the bar.";

    openView(house.groundPlan);
    command(Cmd::AcceleratedGraphicsView);
    EXPECT_EQ(dialogs.shown().size(), 2U) << "Do not show again was ticked.";
    EXPECT_TRUE(barShown(house.groundPlan));

    command(Cmd::ShowAcceleratedGraphicsBar);
    EXPECT_FALSE(barShown(house.view3d));
    EXPECT_FALSE(barShown(house.groundPlan));
    command(Cmd::ShowAcceleratedGraphicsBar);
    EXPECT_TRUE(barShown(house.view3d));

    // The ground plan is the active view by now, so this turns the mode off there.
    command(Cmd::AcceleratedGraphicsView);
    EXPECT_FALSE(view().isAcceleratedGraphicsModeActive());
    EXPECT_FALSE(barShown(house.groundPlan));
}

TEST_F(AcceleratedView, AReplaySwitchesTheModeOnWithoutAsking)
{
    command(Cmd::AcceleratedGraphicsPreview);
    EXPECT_TRUE(replay("Command ID_ACCEL_GRAPHICS_VIEW\n").empty());
    EXPECT_TRUE(isOn());
    EXPECT_TRUE(dialogs.shown().empty());
}

// The user's answer to the question is in the journal: a replay of a refusal must leave the mode off, as the run did.
TEST_F(AcceleratedView, AReplayOfTheQuestionGivesTheAnswerThatTheUserGave)
{
    command(Cmd::AcceleratedGraphicsPreview);
    for (const int answer : {ButtonId::Cancel, ButtonId::Ok}) {
        std::string records;
        {
            // The journal is closed before the replay, and its text is read while it is still
            // open.
            const RecordedJournal journal;
            dialogs.press(answer);
            command(Cmd::AcceleratedGraphicsView);
            records = journal.text();
        }
        const bool wasOn = isOn();
        EXPECT_EQ(wasOn, answer == ButtonId::Ok);
        // The replay must start from the state the run started from, which is off. After Ok: on,
        // switched off here, on again by the replay, and off for the next round; after Cancel it
        // stays off throughout.
        if (wasOn)
            command(Cmd::AcceleratedGraphicsView);
        EXPECT_THAT(replay(records), testing::IsEmpty());
        EXPECT_EQ(isOn(), wasOn) << "Answered " << answer;
        if (isOn())
            command(Cmd::AcceleratedGraphicsView);
    }
    EXPECT_EQ(dialogs.shown().size(), 2U) << "The replays asked nobody.";
}

TEST_F(AcceleratedView, TheOrbitTurnsOnceRoundAndSaysHowFast)
{
    EXPECT_FALSE(isEnabled(Cmd::AccelContinuousOrbit));
    const DebugModes::ScopedDebugMode release(debugMode("USDPreviewRelease"));
    const Camera before = view().getCurrentCamera();
    const RecordedJournal journal;
    command(Cmd::AccelContinuousOrbit);
    const Camera after = view().getCurrentCamera();
    // A full circle brings the eye back to its start; the tolerance takes up the rounding of the
    // many small turns.
    EXPECT_NEAR((after.eye - before.eye).length(), 0, 1e-6) << "360 steps of a degree.";
    EXPECT_THAT(journal.text(), HasSubstr("ContinuousOrbitFrames 360"));
    EXPECT_THAT(journal.comments(), HasSubstr("draw 360 frames, averaging"));

    // 90 frames of one degree make a quarter turn about the vertical axis, which takes an offset
    // (x, y) from the target to (-y, x): (10, 0) would become (0, 10). The full circle before it
    // left the eye where it was, so the first camera still serves as the base.
    EXPECT_TRUE(replay("Command ID_ACCEL_CONTINUOUS_ORBIT\nContinuousOrbitFrames 90\nKeyDown Escape\n").empty());
    const XYZ turned = view().getCurrentCamera().eye - before.target;
    const XYZ was = before.eye - before.target;
    EXPECT_NEAR(turned.x, -was.y, 1e-6) << "A replay turns as far as the run did.";
    EXPECT_NEAR(turned.y, was.x, 1e-6);

    openView(house.groundPlan);
    EXPECT_FALSE(isEnabled(Cmd::AccelContinuousOrbit)) << "Only a 3D view turns.";
}

} // namespace
} // namespace tlv
