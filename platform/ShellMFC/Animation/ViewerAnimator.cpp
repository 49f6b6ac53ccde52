/*
 * Keeps the list of registered animations, picks the one that fits a viewer and steps its frames
 * in time. create() tries the registrations' tests in order and lets the first match make the
 * animator. play() starts a timer whose ticks call advance(), which journals the next frame, shows
 * it and tells the observer. During a replay play() starts no timer, and the journaled records
 * call advance() instead. One animator plays at a time, held in a pointer that play() sets and
 * stop() or the destructor clears.
 */
#include "ViewerAnimator.h"

#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Journal/JournalEntry.h"
#include "Bedrock/Journal/JournalPlayer.h"
#include "Bedrock/Journal/ManageJournals.h"
#include "Bedrock/Objects/Singleton.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Views/Viewer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tlv {
namespace {

constexpr char frameRecord[] = "AnimationFrame";
constexpr int millisecondsPerSecond = 1000;

struct AnimationRegistration {
    const RegisteredAnimation* owner;
    AnimationKind kind;
    ViewerAnimator::Test test;
    ViewerAnimator::Maker maker;
};

/// In the order of registration, which decides when a viewer animates two ways.
Arr<AnimationRegistration>& registrations()
{
    // Reached through a function, so the list exists whichever static registration is constructed
    // first.
    return singleton<Arr<AnimationRegistration>>();
}

ViewerAnimator*& playingAnimator()
{
    static ViewerAnimator* animator = nullptr;
    return animator;
}

bool animates(AnimationKind kind, const ADocument* document, const Viewer* viewer)
{
    return document && viewer && std::ranges::any_of(registrations(), [&](const AnimationRegistration& registration) {
               return registration.kind == kind && registration.test(*document, *viewer);
           });
}

/// A journaled frame is shown only by the animator that plays it.
void playFrameRecord(const JournalEntry& record)
{
    ViewerAnimator* animator = ViewerAnimator::playing();
    if (!animator) {
        FYI::reportError("A frame of an animation comes, but no animation is playing.", JournalErrorSeverity::Severe);
        return;
    }
    const int frame = record.at(0).asInt();
    // advance() works out the frame itself, so the recorded number is only compared, and before
    // the step, because advance() moves the active frame.
    if (frame != static_cast<int>(animator->getFrameAtDelta(1)))
        FYI::reportError(AString::format("The animation shows frame %d, not frame %d.",
                                         static_cast<int>(animator->getFrameAtDelta(1)), frame));
    animator->advance();
}

const JournalAction frameAction{frameRecord, playFrameRecord};

} // namespace

ViewerAnimator::ViewerAnimator(ADocument& document, ElementId viewer) : m_document(document), m_viewerId(viewer) {}

ViewerAnimator::~ViewerAnimator()
{
    // Leaves no pointer to a destroyed animator behind. The observer is not told here, as it is by
    // stop().
    if (playingAnimator() == this)
        playingAnimator() = nullptr;
}

bool ViewerAnimator::isWalkthrough(const ADocument* document, const Viewer* viewer)
{
    return animates(AnimationKind::Walkthrough, document, viewer);
}

bool ViewerAnimator::isSunStudy(const ADocument* document, const Viewer* viewer)
{
    return animates(AnimationKind::SunStudy, document, viewer);
}

Owner<ViewerAnimator> ViewerAnimator::create(ADocument& document, ElementId viewerId)
{
    const auto* viewer = document.getElement<Viewer>(viewerId);
    for (const AnimationRegistration& registration : registrations()) {
        if (viewer && registration.test(document, *viewer))
            return registration.maker(document, viewerId);
    }
    return nullptr;
}

ViewerAnimator* ViewerAnimator::playing()
{
    return playingAnimator();
}

double ViewerAnimator::getFrameAtDelta(int delta) const
{
    const int count = getFrameCount();
    if (count < 1)
        return 1;
    const int active = std::clamp(static_cast<int>(std::lround(getActiveFrame())), 1, count);
    // With 10 frames, a step of -1 from frame 1 gives (0 - 1) % 10 = -1, then (-1 + 10) % 10 = 9,
    // so frame 10. The count is added because % keeps the sign of a negative left side.
    return 1 + (((active - 1 + delta) % count) + count) % count;
}

void ViewerAnimator::setFramesPerSecond(int framesPerSecond)
{
    m_framesPerSecond = std::clamp(framesPerSecond, 1, maxFramesPerSecond);
    // Asks the timer and not m_playing, since a replayed animation plays without a timer and must
    // not get one here.
    if (m_timer.isRunning())
        startTimer();
}

void ViewerAnimator::play(Observer* observer)
{
    if (getFrameCount() < 2)
        return;
    if (ViewerAnimator* other = playingAnimator(); other && other != this)
        other->stop();
    // Going to frame 1 now shows it at once, and the first tick shows frame 2; otherwise the last
    // frame would stay until that tick went round to 1.
    if (static_cast<int>(std::lround(getActiveFrame())) >= getFrameCount())
        setActiveFrame(1, {});
    m_observer = observer;
    m_playing = true;
    playingAnimator() = this;
    if (!FYI::filePlaying())
        startTimer();
}

void ViewerAnimator::stop()
{
    m_timer.Stop();
    if (playingAnimator() == this)
        playingAnimator() = nullptr;
    // The flag and the observer are cleared before the call, so a stop() from within
    // onPlaybackStopped() returns here and the observer hears of it once.
    if (!std::exchange(m_playing, false))
        return;
    if (Observer* observer = std::exchange(m_observer, nullptr))
        observer->onPlaybackStopped();
}

void ViewerAnimator::advance()
{
    if (!m_playing)
        return;
    const double next = getFrameAtDelta(1);
    JournalEntry record(frameRecord);
    record.add(static_cast<int>(next));
    ManageJournals::instance().record(record);

    const bool shown = setActiveFrame(next, {});
    if (m_observer)
        m_observer->onFrameShown();
    if (!shown || static_cast<int>(next) >= getFrameCount())
        stop();
}

void ViewerAnimator::startTimer()
{
    // Whole milliseconds: 15 frames per second give 1000 / 15 = 66, and 60 give 16. The clamp in
    // setFramesPerSecond() keeps the divisor above 0.
    m_timer.Start(this, millisecondsPerSecond / m_framesPerSecond);
}

RegisteredAnimation::RegisteredAnimation(AnimationKind kind, ViewerAnimator::Test test, ViewerAnimator::Maker maker)
{
    registrations().push_back({this, kind, test, maker});
}

RegisteredAnimation::~RegisteredAnimation()
{
    std::erase_if(registrations(),
                  [this](const AnimationRegistration& registration) { return registration.owner == this; });
}

} // namespace tlv
