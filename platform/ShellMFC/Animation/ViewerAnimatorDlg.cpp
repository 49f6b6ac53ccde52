/*
 * Connects the bar's buttons and edit boxes to the animator that it owns. Buttons arrive in
 * onControl() and typed values in commitEditBoxes(); both act on the animator and then call
 * showState(), which reads the frame, count, speed and play state back from it. During playback
 * the animator calls the bar as its observer, and those calls end in showState() too. The bar
 * keeps no copy of the playback state, and without an animator its controls are disabled.
 */
#include "ViewerAnimatorDlg.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Resources/ResourceId.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "TalvoDB/Document/ADocument.h"

#include <optional>

#include <cmath>

namespace tlv {
namespace {

constexpr ResourceId animatorBarLayout{"Dialog_Talvo_ViewerAnimator"};
constexpr ResourceId animatorBarTitle{"String_Talvo_ViewerAnimatorBar"};
constexpr ResourceId playText{"String_Talvo_AnimationPlay"};
constexpr ResourceId pauseText{"String_Talvo_AnimationPause"};
constexpr ResourceId frameCountText{"String_Talvo_AnimationFrameCount"};
constexpr ResourceId badFrameText{"String_Talvo_AnimationBadFrame"};
constexpr ResourceId badSpeedText{"String_Talvo_AnimationBadSpeed"};

namespace AnimatorControl {
constexpr ControlId First = 101, Previous = 102, Play = 103, Next = 104, Last = 105, Frame = 106, FrameCount = 107,
                    Speed = 108;
}

/// The steps of the stepping buttons, from the active frame; the ends are reached by a step of their own.
struct Step {
    ControlId control;
    int delta;
};
constexpr Step steps[] = {{AnimatorControl::Previous, -1}, {AnimatorControl::Next, 1}};

} // namespace

ViewerAnimatorDlg::ViewerAnimatorDlg(ADocument* document, ElementId viewer)
    : ADialogBar(animatorBarLayout, animatorBarTitle),
      m_animator(document ? ViewerAnimator::create(*document, viewer) : nullptr)
{
}

// Stops playback while the bar can still be called, because stop() reaches back into
// onPlaybackStopped().
ViewerAnimatorDlg::~ViewerAnimatorDlg()
{
    if (m_animator)
        m_animator->stop();
}

void ViewerAnimatorDlg::onInitDialog()
{
    showState();
}

bool ViewerAnimatorDlg::onControl(ControlId id)
{
    if (!m_animator)
        return true;
    ViewerAnimator& animator = *m_animator;
    if (id == AnimatorControl::Play) {
        // play() may decline, as it does with fewer than two frames, and tells the observer
        // nothing when it starts, so the button's text is set afterwards from isPlaying().
        if (animator.isPlaying())
            animator.stop();
        else
            animator.play(this);
        showState();
        return true;
    }
    if (id == AnimatorControl::First || id == AnimatorControl::Last) {
        // Playback is stopped first, or the timer would carry on from the frame chosen here.
        animator.stop();
        showFrame(id == AnimatorControl::First ? 1 : animator.getFrameCount());
        return true;
    }
    for (const auto& [control, delta] : steps) {
        if (id == control) {
            animator.stop();
            // Steps go round at the ends: with 10 frames, Previous on frame 1 shows frame 10.
            showFrame(animator.getFrameAtDelta(delta));
            return true;
        }
    }
    // What is typed is taken at Return.
    return id == AnimatorControl::Frame || id == AnimatorControl::Speed;
}

Err ViewerAnimatorDlg::commitEditBoxes(bool showError)
{
    if (!m_animator)
        return Err::Success;
    const std::optional<int> frame = control(AnimatorControl::Frame).text().toInt();
    const std::optional<int> speed = control(AnimatorControl::Speed).text().toInt();
    const bool frameFits = frame && *frame >= 1 && *frame <= m_animator->getFrameCount();
    const bool speedFits = speed && *speed >= 1 && *speed <= ViewerAnimator::maxFramesPerSecond;
    // Both values must fit before either is applied. When both are bad the message is about the
    // frame, and showState() puts the current values back in both boxes, dropping a good one typed
    // beside a bad one.
    if (!frameFits || !speedFits) {
        if (showError) {
            const ResourceId message = frameFits ? badSpeedText : badFrameText;
            const int limit = frameFits ? ViewerAnimator::maxFramesPerSecond : m_animator->getFrameCount();
            stdMessageBox(message, AString::number(limit), MessageStyle::Error);
        }
        showState();
        return Err::BadInput;
    }
    m_animator->setFramesPerSecond(*speed);
    // A change of speed alone skips this, so an animation that plays goes on without a stop.
    if (*frame != static_cast<int>(std::lround(m_animator->getActiveFrame()))) {
        m_animator->stop();
        showFrame(*frame);
    }
    showState();
    return Err::Success;
}

void ViewerAnimatorDlg::onUpdateControls()
{
    // Matches play(), which needs at least two frames. The speed can be set without that, so its
    // box depends on the animator alone.
    const bool canStep = m_animator && m_animator->getFrameCount() > 1;
    for (const ControlId id : {AnimatorControl::First, AnimatorControl::Previous, AnimatorControl::Play,
                               AnimatorControl::Next, AnimatorControl::Last, AnimatorControl::Frame})
        control(id).setEnabled(canStep);
    control(AnimatorControl::Speed).setEnabled(m_animator != nullptr);
}

void ViewerAnimatorDlg::onFrameShown()
{
    showState();
}

// Also comes when another animator starts to play, since play() stops the one before it; the
// button then offers play again.
void ViewerAnimatorDlg::onPlaybackStopped()
{
    showState();
}

// Needs an animator, which the callers have checked. The frame does not pass through advance(), so
// no frame record is written for it. If it cannot be shown, showState() brings back the number of
// the active one.
void ViewerAnimatorDlg::showFrame(double frame)
{
    if (!m_animator->setActiveFrame(frame, {}))
        dbgWarn("The animation could not show the frame.");
    showState();
}

void ViewerAnimatorDlg::showState()
{
    // Playback can stop when the bar has no window, as from the destructor, and there are then no
    // controls to fill.
    if (!hasWindow())
        return;
    const int count = m_animator ? m_animator->getFrameCount() : 0;
    const int active = m_animator ? static_cast<int>(std::lround(m_animator->getActiveFrame())) : 0;
    control(AnimatorControl::Frame).setText(AString::number(active));
    control(AnimatorControl::FrameCount).setText(AString::formatRes(frameCountText, count));
    control(AnimatorControl::Speed)
        .setText(
            AString::number(m_animator ? m_animator->getFramesPerSecond() : ViewerAnimator::defaultFramesPerSecond));
    control(AnimatorControl::Play)
        .setText(AString::loadString(m_animator && m_animator->isPlaying() ? pauseText : playText));
}

} // namespace tlv
