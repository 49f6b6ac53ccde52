/*
 * Plays animations whose frames are mere numbers and checks which frames are shown, heard by the
 * observer and written to the journal. Playback normally advances by a timer while the test lets
 * the program idle; during a replay the journal's entries take the timer's place.
 */
#include "ShellMFC/Animation/ViewerAnimator.h"
#include "TestApp/AppTest.h"
#include "TestBase/TestJournal.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace tlv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Frames that are only numbers, so that what playback shows can be read off.
class CountingAnimator final : public ViewerAnimator {
public:
    CountingAnimator(ADocument& document, int frames) : ViewerAnimator(document, {}), m_frames(frames) {}

    Arr<int> shown;

    int getFrameCount() const override { return m_frames; }
    double getActiveFrame() const override { return m_active; }
    // Records every frame set, including one that a test sets itself before playing.
    bool setActiveFrame(double frame, const AString&) override
    {
        m_active = frame;
        shown.push_back(static_cast<int>(frame));
        return true;
    }

private:
    int m_frames;
    // Frames are counted from 1, so a new animator stands on the first one.
    double m_active = 1;
};

class StopProbe final : public ViewerAnimator::Observer {
public:
    int framesHeard = 0;
    bool stopped = false;

private:
    void onFrameShown() override { ++framesHeard; }
    void onPlaybackStopped() override { stopped = true; }
};

class ViewerAnimatorTest : public AppTest {
protected:
    void waitForStop(const ViewerAnimator& animator)
    {
        QElapsedTimer clock;
        clock.start();
        // The limit of 5 seconds keeps a playback that never stops from hanging the test; the
        // expectations after it fail instead.
        while (animator.isPlaying() && clock.elapsed() < 5000)
            idle();
    }
};

TEST_F(ViewerAnimatorTest, StepsGoRoundAtTheEnds)
{
    CountingAnimator animator(document(), 5);
    struct Case {
        double active;
        int delta;
        double expected;
    };
    // Frames run from 1 to 5 and wrap both ways: 5 + 1 gives 1, and 2 - 7 = -5 gives 5 after two
    // rounds of 5 are added.
    for (const auto& [active, delta, expected] : {Case{1, -1, 5}, {5, 1, 1}, {3, 1, 4}, {2, -7, 5}, {4, 0, 4}}) {
        animator.setActiveFrame(active, {});
        EXPECT_EQ(animator.getFrameAtDelta(delta), expected) << active << " " << delta;
    }
}

TEST_F(ViewerAnimatorTest, PlaysToTheLastFrameAndIsJournaledFrameByFrame)
{
    const RecordedJournal journal;
    CountingAnimator animator(document(), 4);
    animator.setActiveFrame(2, {});
    animator.setFramesPerSecond(ViewerAnimator::maxFramesPerSecond);
    StopProbe probe;
    animator.play(&probe);
    EXPECT_EQ(ViewerAnimator::playing(), &animator);
    waitForStop(animator);

    // The 2 comes from the test's own setActiveFrame(), which is why the observer hears only two
    // frames.
    EXPECT_THAT(animator.shown, ElementsAre(2, 3, 4));
    EXPECT_EQ(probe.framesHeard, 2);
    EXPECT_TRUE(probe.stopped);
    EXPECT_EQ(ViewerAnimator::playing(), nullptr);
    EXPECT_THAT(journal.text(), HasSubstr("AnimationFrame 3\nAnimationFrame 4\n"));

    // From the last frame, playing starts again from the first.
    animator.shown.clear();
    animator.play(nullptr);
    waitForStop(animator);
    EXPECT_THAT(animator.shown, ElementsAre(1, 2, 3, 4));
}

TEST_F(ViewerAnimatorTest, AReplayShowsTheJournaledFramesWithoutATimer)
{
    CountingAnimator animator(document(), 10);
    {
        // Only play() runs while the replay is active. The playback started there stays without a
        // timer after the scope ends, so the loop turns below show nothing.
        const PlayedJournal replaying("");
        animator.play(nullptr);
    }
    EXPECT_TRUE(animator.isPlaying());
    for (int tick = 0; tick < 5; ++tick)
        QCoreApplication::processEvents();
    EXPECT_THAT(animator.shown, IsEmpty());

    EXPECT_THAT(replay("AnimationFrame 2\nAnimationFrame 3\n"), IsEmpty());
    EXPECT_THAT(animator.shown, ElementsAre(2, 3));
    animator.stop();

    // After stop() a journaled frame has no animation to go to, so it is reported and not shown.
    EXPECT_THAT(replay("AnimationFrame 4\n"), ElementsAre(HasSubstr("no animation is playing")));
    animator.play(nullptr);
    animator.stop();
    // Neither the refused frame 4 nor starting and stopping without a loop turn has added a frame.
    EXPECT_THAT(animator.shown, ElementsAre(2, 3));
}

} // namespace
} // namespace tlv
