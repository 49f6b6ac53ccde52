#include "TestApp/AppTest.h"

#include "Bedrock/Options/Options.h"
#include "Bedrock/Resources/SunCommandIds.h"
#include "ShellMFC/Animation/AnimationClock.h"
#include "TalvoDB/Parameters/ParameterValue.h"
#include "TalvoDB/Sun/ViewSunStudy.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TalvoUI/Editors/SunStudy/SolarStudyEditor.h"
#include "TestApp/DialogScript.h"
#include "TestBase/TestJournal.h"

#include <charconv>
#include <chrono>
#include <functional>
#include <thread>

namespace tlv {
namespace {

using testing::HasSubstr;

constexpr std::int64_t speedParam = -1005355, speedTextParam = -1005356, sunlightTextParam = -1005358,
                       altitudeTextParam = -1005378;

/// A frame of a play as the journal holds it.
std::string frameRecord(double frame)
{
    char digits[32];
    return "SunStudyPlayFrame " + std::string(digits, std::to_chars(std::begin(digits), std::end(digits), frame).ptr) +
           "\n";
}

class SolarStudyTool : public AppTest {
protected:
    void SetUp() override
    {
        AnimationClock::setForTests([this] { return m_ticks; }, [this] { return std::int64_t(m_ticks / 1000); });
        house = openSampleHouse();
        openView(house.sunStudyView);
    }
    void TearDown() override { AnimationClock::setForTests({}, {}); }

    SolarStudyEditor& tool()
    {
        auto* editor = dynamic_cast<SolarStudyEditor*>(editing().getActiveEditor());
        EXPECT_TRUE(editor);
        return *editor;
    }
    const SunAndShadowSettings& study() { return *ViewSunStudy::currentStudy(view()); }
    int undoSteps() { return document().getUndoMgr().undoCount(); }

    /// The tool's timer ticks after `milliseconds`.
    void tick(std::uint64_t milliseconds)
    {
        m_ticks += milliseconds;
        tool().onAnimationTimer();
    }

    Err setParam(std::int64_t id, ParamStorage value)
    {
        Err result = Err::Failure;
        editing().runGuarded([&] { result = tool().setParameterValueImpl(ElementId(id), ParameterValue(value)); });
        return result;
    }

    /// Plays the single-day study until the play shows a frame that the study does not hold; answers the stored one.
    double playUntilItShowsAFrameOfItsOwn()
    {
        command(SunCmd::SolarStudy);
        command(SunCmd::SingleDayStudy);
        const double stored = study().getStoredActiveFrame();
        command(SunCmd::Play);
        m_ticks += 1000;
        for (int waits = 0; waits < 200 && study().getActiveFrame() == stored; ++waits) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            idle();
        }
        EXPECT_GT(study().getActiveFrame(), stored + 1);
        return stored;
    }

    SampleHouse house;
    std::uint64_t m_ticks = 1'000'000;
};

TEST_F(SolarStudyTool, AViewWithoutShadowsIsToldAndGetsThemAsOneStep)
{
    edit([&] { ViewSunStudy::setCastShadows(view(), false); });
    const int steps = undoSteps();
    DialogScript dialogs;
    dialogs.press(ButtonId::Ok);
    command(SunCmd::SolarStudy);
    EXPECT_THAT(dialogs.last().text, HasSubstr("Cast Shadows is switched on"));
    EXPECT_TRUE(ViewSunStudy::castsShadows(view()));
    EXPECT_EQ(undoSteps(), steps + 1);
    EXPECT_TRUE(dynamic_cast<SolarStudyEditor*>(editing().getActiveEditor()));
}

TEST_F(SolarStudyTool, TheLoopRunsAtItsSpeedAndStopsAsOneStepKeepingTheSpeed)
{
    command(SunCmd::SolarStudy);
    // A still study has nothing to animate.
    EXPECT_FALSE(isEnabled(SunCmd::Loop));
    command(SunCmd::SingleDayStudy);
    ASSERT_EQ(study().getSunAndShadowType(), SunAndShadowType::SingleDay);
    EXPECT_TRUE(isEnabled(SunCmd::Loop));
    EXPECT_FALSE(isEnabled(SunCmd::PreviousFrame));
    const double storedFrame = study().getStoredActiveFrame();
    const int steps = undoSteps();

    key(Char::Space);
    ASSERT_TRUE(tool().isRunning());
    keyDown(MetaKey::Up); // speed 6: a day of frames in 5 seconds
    const double dayFrames = study().getDayFrames_();
    tick(1000);
    EXPECT_NEAR(study().getActiveFrame(), 1 + dayFrames / 5, 1e-9);
    EXPECT_EQ(study().getStoredActiveFrame(), storedFrame); // transient while it runs
    EXPECT_EQ(undoSteps(), steps);
    EXPECT_THAT(tool().getStatusText().utf8(), HasSubstr("Frame"));
    tick(20'000); // past the last frame it holds there, and starts again at the next tick
    EXPECT_EQ(study().getActiveFrame(), study().getTotalFrames());
    tick(10);
    EXPECT_EQ(study().getActiveFrame(), 1);
    tick(1000);
    const double shown = study().getActiveFrame();

    key(Char::Escape);
    EXPECT_FALSE(tool().isRunning());
    EXPECT_EQ(study().getStoredActiveFrame(), shown);
    EXPECT_EQ(undoSteps(), steps + 1);
    key(Char::Escape);
    EXPECT_FALSE(dynamic_cast<SolarStudyEditor*>(editing().getActiveEditor()));
    EXPECT_EQ(getOptions()->getProfileInt("Graphics", "SolarStudyAnimationSpeed", 0), 6);
}

TEST_F(SolarStudyTool, AnArrowKeyDuringAPlayStepsFromTheFrameThatTheStudyHolds)
{
    const double stored = playUntilItShowsAFrameOfItsOwn();

    keyDown(MetaKey::Right);
    EXPECT_EQ(study().getStoredActiveFrame(), stored + 1);
    EXPECT_EQ(study().getActiveFrame(), stored + 1);
    EXPECT_TRUE(isEnabled(SunCmd::Play));
}

TEST_F(SolarStudyTool, ThePaletteOrTheLoopDuringAPlayEndItAndKeepTheFrameThatTheStudyHolds)
{
    const std::function<void()> cases[] = {
        [this] { EXPECT_EQ(setParam(altitudeTextParam, AString("30")), Err::Success); },
        [this] { key(Char::Space); },
        [this] { command(SunCmd::Loop); },
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const double stored = playUntilItShowsAFrameOfItsOwn();
        cases[i]();
        EXPECT_FALSE(tool().simulator().isPlayingBack()) << i;
        const int steps = undoSteps();
        // Started and stopped, the loop stores the frame that the study held: nothing follows the clock of the play.
        if (!tool().isRunning())
            key(Char::Space);
        key(Char::Space);
        EXPECT_EQ(study().getStoredActiveFrame(), stored) << i;
        EXPECT_EQ(undoSteps(), steps) << i;
        key(Char::Escape);
    }
}

TEST_F(SolarStudyTool, AReplayShowsTheFramesThatThePlayShowedInTheRunAndNoneOfTheClock)
{
    {
        const RecordedJournal journal;
        playUntilItShowsAFrameOfItsOwn();
        EXPECT_THAT(journal.text(), HasSubstr(frameRecord(study().getActiveFrame())));
        key(Char::Escape);
    }

    command(SunCmd::SolarStudy);
    command(SunCmd::SingleDayStudy);
    const double stored = study().getStoredActiveFrame();
    {
        const PlayedJournal replaying("");
        command(SunCmd::Play);
        ASSERT_TRUE(tool().simulator().isPlayingBack());
        m_ticks += 1000;
        for (int wait = 0; wait < 10; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            idle();
        }
        EXPECT_EQ(study().getActiveFrame(), stored);
    }
    EXPECT_THAT(replay("SunStudyPlayFrame 2.5\n"), testing::IsEmpty());
    EXPECT_EQ(study().getActiveFrame(), 2.5);
    EXPECT_EQ(study().getStoredActiveFrame(), stored);
    EXPECT_FALSE(isEnabled(SunCmd::NextFrame));

    // The frame at the end ends the play, and the frame that the study holds shows again.
    EXPECT_THAT(replay(frameRecord(study().getTotalFrames())), testing::IsEmpty());
    EXPECT_FALSE(tool().simulator().isPlayingBack());
    EXPECT_EQ(study().getActiveFrame(), stored);
    EXPECT_TRUE(isEnabled(SunCmd::NextFrame));

    const auto errors = replay("SunStudyPlayFrame 3\n");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("no play is running"));
}

TEST_F(SolarStudyTool, SpeedAndIntensityTextsMustBeWholeNumbersAndNumbersClamp)
{
    command(SunCmd::SolarStudy);
    command(SunCmd::MultiDayStudy);
    struct Case {
        std::int64_t param;
        ParamStorage value;
        Err result;
        int speed;
    };
    const Case cases[] = {
        {speedParam, 0.5, Err::Success, 1},
        {speedParam, 10.9, Err::Success, 10},
        {speedParam, 1e12, Err::Success, 1},
        {speedTextParam, AString("7"), Err::Success, 7},
        {speedTextParam, AString("fast"), Err::BadInput, 7},
        {speedTextParam, AString("7.5"), Err::BadInput, 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(setParam(c.param, c.value), c.result) << c.param;
        EXPECT_EQ(tool().getSpeed(), c.speed) << c.param;
    }
    const int sunlight = study().getSunlightIntensity();
    EXPECT_EQ(setParam(sunlightTextParam, AString("bright")), Err::BadInput);
    EXPECT_EQ(study().getSunlightIntensity(), sunlight);
    EXPECT_EQ(setParam(sunlightTextParam, AString("30")), Err::Success);
    EXPECT_EQ(study().getSunlightIntensity(), 30);
}

TEST_F(SolarStudyTool, EscapeDuringALoopLeavesNoEditorNamedForPlayback)
{
    command(SunCmd::SolarStudy);
    command(SunCmd::MultiDayStudy);
    key(Char::Space);
    command(Cmd::Cancel);
    command(Cmd::Cancel);
    EXPECT_EQ(SolarStudyEditor::playbackEditor(), nullptr);
    // A frame of a replay that runs no animation is refused as the journal's fault.
    const auto errors = replay("SolarStudyActiveFrame 3\n");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("editor is NULL"));
}

} // namespace
} // namespace tlv
