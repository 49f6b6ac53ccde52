#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Text/AString.h"
#include "ShellMFC/Application/TimerWindowClass.h"

namespace tlv {

class ADocument;
class Viewer;

/// What a viewer can animate.
enum class AnimationKind { Walkthrough, SunStudy };

/// Plays the frames of a viewer's animation, numbered from 1: the camera positions of a walkthrough, or the sun's
/// positions in a solar study. A derived class counts the frames and shows one; stepping, playing and the timer are
/// here.
///
/// Each frame that playback shows is journaled, and a replay shows the journaled frames in place of running a timer,
/// so that a replay repeats what was seen whatever the speed of the machine.
class ViewerAnimator : private ITimerAnimationCallback {
public:
    using Test = bool (*)(const ADocument& document, const Viewer& viewer);
    using Maker = Owner<ViewerAnimator> (*)(ADocument& document, ElementId viewer);

    /// Hears of playback. It must outlive the playback, or stop it.
    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void onFrameShown() {}
        virtual void onPlaybackStopped() {}
    };

    static constexpr int defaultFramesPerSecond = 15;
    static constexpr int maxFramesPerSecond = 60;

    ViewerAnimator(ADocument& document, ElementId viewer);
    ~ViewerAnimator() override;
    ViewerAnimator(const ViewerAnimator&) = delete;
    ViewerAnimator& operator=(const ViewerAnimator&) = delete;

    static bool isWalkthrough(const ADocument* document, const Viewer* viewer);
    static bool isSunStudy(const ADocument* document, const Viewer* viewer);
    /// The animator of the viewer's kind of animation; null when it animates nothing.
    static Owner<ViewerAnimator> create(ADocument& document, ElementId viewer);
    /// The animator that is playing, if any.
    static ViewerAnimator* playing();

    ADocument& getDocument() const { return m_document; }
    ElementId getViewerId() const { return m_viewerId; }

    virtual int getFrameCount() const = 0;
    virtual double getActiveFrame() const = 0;
    /// Shows a frame from 1 to the count; `text` is what the frame is called, when the caller knows. False when
    /// it cannot be shown.
    virtual bool setActiveFrame(double frame, const AString& text) = 0;

    /// The frame `delta` frames from the active one, going round at the ends.
    double getFrameAtDelta(int delta) const;

    int getFramesPerSecond() const { return m_framesPerSecond; }
    /// Kept between 1 and `maxFramesPerSecond`; a playing animation takes the new speed at once.
    void setFramesPerSecond(int framesPerSecond);

    /// Plays on from the active frame, or from the first when the active one is the last, and stops after the last.
    void play(Observer* observer);
    void stop();
    bool isPlaying() const { return m_playing; }
    /// Shows the next frame of playback, journaled; after the last one playback stops.
    void advance();

private:
    void onAnimationTimer() override { advance(); }
    void startTimer();

    ADocument& m_document;
    ElementId m_viewerId;
    int m_framesPerSecond = defaultFramesPerSecond;
    bool m_playing = false;
    Observer* m_observer = nullptr;
    TimerWindowClass m_timer;
};

/// Makes a kind of animation known to `ViewerAnimator`, from load to unload.
class RegisteredAnimation {
public:
    RegisteredAnimation(AnimationKind kind, ViewerAnimator::Test test, ViewerAnimator::Maker maker);
    ~RegisteredAnimation();
    RegisteredAnimation(const RegisteredAnimation&) = delete;
    RegisteredAnimation& operator=(const RegisteredAnimation&) = delete;
};

} // namespace tlv
