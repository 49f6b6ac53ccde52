/*
 * Drives the sun study of one viewer: its kind and preset, the settings that sliders and text
 * fields show, and the play of its frames. The getters find the study through the viewer's view
 * and fall back to a plain value when there is none. The setters for the fields funnel through
 * changeStudy, which wraps an edit in a transaction and a regeneration. A play instead moves the
 * frame through SunSimulation: the timer turns elapsed time into a frame, journals it and shows
 * it, and a replay feeds the journaled frames to the same showPlayFrame.
 */
#include "SolarStudySimulator.h"

#include "AnimationClock.h"
#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Journal/JournalEntry.h"
#include "Bedrock/Journal/JournalPlayer.h"
#include "Bedrock/Journal/ManageJournals.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Sun/SunAnnotationElem.h"
#include "TalvoDB/Sun/SunSimulation.h"
#include "TalvoDB/Sun/ViewSunStudy.h"
#include "TalvoDB/Transactions/Regeneration.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/Viewer.h"

#include <algorithm>
#include <cmath>

namespace tlv {
namespace {

constexpr ResourceId simulationUndoName{"String_Talvo_SolarStudySimulation", 9699};
// Sets only how often a frame is due; the speed of a play comes from the time elapsed, in
// onAnimationTimer.
constexpr int playIntervalMs = 10;
constexpr double degreesPerTurn = 360;
constexpr double highestAltitude = 90;
constexpr int minutesPerDay = 24 * 60;
/// Each frame that a play shows, as the journal holds it; the last one, at or past the study's end, ends the play.
constexpr char sunPlayFrameRecord[] = "SunStudyPlayFrame";

// The one simulator that plays, or null. A journaled frame does not say whose it is, so the replay
// finds its target here and play lets no two run at once.
SolarStudySimulator*& playingSimulator()
{
    static SolarStudySimulator* simulator = nullptr;
    return simulator;
}

/// A replay shows the frames that the play showed in the run, at the inputs between which it showed them.
void showJournaledPlayFrame(const JournalEntry& record)
{
    SolarStudySimulator* simulator = playingSimulator();
    if (!simulator) {
        FYI::reportError("A frame of a sun study's play comes, but no play is running.", JournalErrorSeverity::Severe);
        return;
    }
    // The frame is the sole value that onAnimationTimer puts in the record.
    simulator->showPlayFrame(record.at(0).asDouble());
}

const JournalAction playFrameAction{sunPlayFrameRecord, showJournaledPlayFrame};

// Where a value lies between low and high, from 0 to maxPercent; values outside are clamped. An
// azimuth of 90 in 0 to 360 gives a quarter of maxPercent. An empty range, such as a study of one
// frame, gives 0 instead of dividing by zero.
double share(double value, double low, double high)
{
    return high > low ? std::clamp((value - low) / (high - low), 0.0, 1.0) * SolarStudySimulator::maxPercent : 0;
}

// The way back from share: a quarter of maxPercent in 0 to 360 gives 90. A NaN would pass through
// the clamp, so the callers refuse percentages that are not finite first.
double fromShare(double percent, double low, double high)
{
    return low +
           std::clamp(percent, 0.0, SolarStudySimulator::maxPercent) / SolarStudySimulator::maxPercent * (high - low);
}

} // namespace

SolarStudySimulator::SolarStudySimulator(ADocument* document, ElementId viewerId)
    : m_document(document), m_viewerId(viewerId)
{
}

// Without this the pointer in playingSimulator could outlive the object, and the next replayed
// frame would go to it.
SolarStudySimulator::~SolarStudySimulator()
{
    stopPlayback();
}

bool SolarStudySimulator::isSolarStudyEnabled(const ADocument* document, ElementId viewerId)
{
    const auto* viewer = document ? document->getElement<Viewer>(viewerId) : nullptr;
    const DBView* view = viewer ? viewer->getDBView() : nullptr;
    return view && ViewSunStudy::currentStudy(*view) != nullptr;
}

// Looked up by id at each call, so no pointer to the view is kept between calls; null when the
// document, viewer or view is not there.
DBView* SolarStudySimulator::getView() const
{
    auto* viewer = m_document ? m_document->getElement<Viewer>(m_viewerId) : nullptr;
    return viewer ? viewer->getDBView() : nullptr;
}

SunAndShadowSettings* SolarStudySimulator::getStudy() const
{
    DBView* view = getView();
    return view ? ViewSunStudy::currentStudy(*view) : nullptr;
}

SunAndShadowType SolarStudySimulator::getSolarStudyType() const
{
    const DBView* view = getView();
    return view ? ViewSunStudy::kindOf(*view) : SunAndShadowType::Still;
}

// Prefers the study that the view already has for this type and falls back to the first preset of
// the type. With no preset either, it answers false before a transaction is opened.
bool SolarStudySimulator::setSolarStudyType(SunAndShadowType type)
{
    DBView* view = getView();
    if (!view)
        return false;
    ElementId study = ViewSunStudy::studyOf(*view, type);
    if (!view->linked<SunAndShadowSettings>(study)) {
        const Arr<ElementId> presets = SunAndShadowSettings::presetsOf(*m_document, type);
        if (presets.empty())
            return false;
        study = presets.front();
    }
    Transaction transaction(TransactionIdentity(), m_document, simulationUndoName);
    ViewSunStudy::useStudy(*view, study);
    m_document->regenerate(RegenerateOptions("SolarStudySimulator::setSolarStudyType"));
    return transaction.commit() == TransactionStatus::Committed;
}

ElementId SolarStudySimulator::getCurrentSunSettingsPreset(SunAndShadowType type) const
{
    const DBView* view = getView();
    return view ? ViewSunStudy::studyOf(*view, type) : ElementId();
}

// Makes the study the view's choice for the study's own type, which need not be the type that the
// view shows now.
bool SolarStudySimulator::setCurrentSunSettingsPreset(ElementId study)
{
    DBView* view = getView();
    const auto* settings = view ? view->linked<SunAndShadowSettings>(study) : nullptr;
    if (!settings)
        return false;
    Transaction transaction(TransactionIdentity(), m_document, simulationUndoName);
    // Read before setStudy and written back after it, so that picking a preset of another type
    // leaves the view's kind as it was.
    const SunAndShadowType kind = ViewSunStudy::kindOf(*view);
    ViewSunStudy::setStudy(*view, settings->getSunAndShadowType(), study);
    ViewSunStudy::setKind(*view, kind);
    m_document->regenerate(RegenerateOptions("SolarStudySimulator::setCurrentSunSettingsPreset"));
    return transaction.commit() == TransactionStatus::Committed;
}

// Frames count from 1, so that is also the answer when there is no study.
double SolarStudySimulator::getActiveFrame() const
{
    const SunAndShadowSettings* study = getStudy();
    return study ? study->getActiveFrame() : 1;
}

double SolarStudySimulator::getTotalFrames() const
{
    const SunAndShadowSettings* study = getStudy();
    return study ? study->getTotalFrames() : 1;
}

int SolarStudySimulator::getFramesInADay() const
{
    const SunAndShadowSettings* study = getStudy();
    return study ? int(study->getDayFrames_()) : 1;
}

// Writes straight to the study, with no transaction or regeneration here, and ignores the text.
void SolarStudySimulator::setActiveFrame(double frame, const AString&)
{
    if (SunAndShadowSettings* study = getStudy())
        study->setActiveFrame(frame);
}

void SolarStudySimulator::setSimulationActiveFrame(double frame)
{
    if (const SunAndShadowSettings* study = getStudy())
        SunSimulation::setFrame(*m_document, study->getId(), frame);
}

void SolarStudySimulator::resetSimulationActiveFrame()
{
    if (const SunAndShadowSettings* study = getStudy())
        SunSimulation::reset(*m_document, study->getId());
}

// The frame that delta steps lead to, kept between 1 and the last frame. A step is a day in a
// multi-day study and otherwise an hour: with an interval of 900 seconds, 3600 / 900 makes it 4
// frames, so a delta of -2 goes back 8. An interval longer than an hour still moves by one frame.
double SolarStudySimulator::getFrameAtDelta(int delta) const
{
    const SunAndShadowSettings* study = getStudy();
    if (!study)
        return 1;
    const double step = study->getSunAndShadowType() == SunAndShadowType::MultiDay
                            ? study->getDayFrames_()
                            : std::max(1.0, double(secondsPerHour / stepOf(study->getTimeInterval())));
    // The inner max keeps the upper bound from falling below 1, since std::clamp is undefined when
    // its bounds are reversed.
    return std::clamp(study->getActiveFrame() + delta * step, 1.0, std::max(1.0, study->getTotalFrames()));
}

// Starts from the study's active frame and calls onFrame after each frame shown, the ending one
// included. Without a study nothing changes, and a play running elsewhere goes on.
void SolarStudySimulator::play(std::function<void()> onFrame)
{
    if (!getStudy())
        return;
    // Stopped before the slot is taken over, so that the other simulator's timer and simulated
    // frame do not linger.
    if (SolarStudySimulator* other = playingSimulator(); other && other != this)
        other->stopPlayback();
    m_onFrame = std::move(onFrame);
    m_playingBack = true;
    playingSimulator() = this;
    m_playFrame = getActiveFrame();
    // Taken at the start, so that the first timer call measures only the time since then.
    m_playTick = AnimationClock::tickMilliseconds();
    // The clock moves a play on in a run; a replay takes its frames from the journal instead.
    if (!FYI::filePlaying())
        m_playTimer.Start(this, playIntervalMs);
}

void SolarStudySimulator::onAnimationTimer()
{
    const std::uint64_t now = AnimationClock::tickMilliseconds();
    // Frames per millisecond, such that the frames of one day take playSecondsPerDay seconds.
    const double rate = getFramesInADay() / (playSecondsPerDay * 1000);
    // The exchange yields the previous tick and stores the new one. Since the step follows the
    // time elapsed, a late timer call skips ahead rather than slowing the play. The frame may be
    // fractional.
    const double frame = m_playFrame + double(now - std::exchange(m_playTick, now)) * rate;
    JournalEntry record(sunPlayFrameRecord);
    record.add(frame);
    // Recorded before it is shown, so that the frame stands in the journal ahead of anything that
    // onFrame may record.
    ManageJournals::instance().record(record);
    showPlayFrame(frame);
}

// Shared by the timer and the replay. A frame that arrives after the play has stopped is dropped.
void SolarStudySimulator::showPlayFrame(double frame)
{
    if (!m_playingBack)
        return;
    m_playFrame = frame;
    // The end is not shown as a frame: stopping resets the simulation, and onFrame then runs once
    // more so that the caller can see that the play is over.
    if (frame >= getTotalFrames())
        stopPlayback();
    else
        setSimulationActiveFrame(frame);
    if (m_onFrame)
        m_onFrame();
}

// May be called at any time and more than once; only a running play has its timer stopped and its
// simulated frame reset.
void SolarStudySimulator::stopPlayback()
{
    // Checked, because another simulator may hold the slot by now.
    if (playingSimulator() == this)
        playingSimulator() = nullptr;
    if (!m_playingBack)
        return;
    m_playTimer.Stop();
    m_playingBack = false;
    resetSimulationActiveFrame();
}

// The common path of the edits to the current study. The change runs inside the transaction and
// may answer false to give up; that or a failed regeneration returns before the commit. The result
// is true only when the edit was committed.
bool SolarStudySimulator::changeStudy(const std::function<bool(SunAndShadowSettings&)>& change)
{
    SunAndShadowSettings* study = getStudy();
    if (!study)
        return false;
    Transaction transaction(TransactionIdentity(), m_document, simulationUndoName);
    if (!change(*study))
        return false;
    if (failed(m_document->regenerate(RegenerateOptions("SolarStudySimulator::changeStudy"))))
        return false;
    return transaction.commit() == TransactionStatus::Committed;
}

int SolarStudySimulator::getSunlightIntensity() const
{
    const SunAndShadowSettings* study = getStudy();
    return study ? study->getSunlightIntensity() : 0;
}

int SolarStudySimulator::getShadowsIntensity() const
{
    const SunAndShadowSettings* study = getStudy();
    return study ? study->getShadowsIntensity() : 0;
}

void SolarStudySimulator::setSunlightIntensity(int intensity)
{
    changeStudy([&](SunAndShadowSettings& study) {
        study.setSunlightIntensity(intensity);
        return true;
    });
}

void SolarStudySimulator::setShadowsIntensity(int intensity)
{
    changeStudy([&](SunAndShadowSettings& study) {
        study.setShadowsIntensity(intensity);
        return true;
    });
}

// Moves the start and keeps the end from lying before it: a start set past the end pulls the end
// along to the same moment, while a later end stays.
bool SolarStudySimulator::setStart(SunTime start)
{
    return changeStudy([&](SunAndShadowSettings& study) {
        study.setStartDateAndTime(start);
        if (study.getEndDateAndTime_() < start)
            study.setEndDateAndTime(start);
        return true;
    });
}

double SolarStudySimulator::getStillDateParamPercent() const
{
    const SunAndShadowSettings* study = getStudy();
    return study ? study->getAnalemmaParameter(study->getStartDateAndTime_()) * maxPercent : 0;
}

AString SolarStudySimulator::getStillDateParamText() const
{
    const SunAndShadowSettings* study = getStudy();
    return study ? TimeFormatUtil::formatDate(study->getClock(), study->getStartDateAndTime_()) : AString();
}

// Takes the percentage as a fraction from 0 to 1 along the analemma and sets the start to the day
// that the study snaps it to.
bool SolarStudySimulator::setStillDateParamPercent(double percent)
{
    const SunAndShadowSettings* study = getStudy();
    if (!study || !std::isfinite(percent))
        return false;
    return setStart(study->getAnalemmaSnapDay_(std::clamp(percent, 0.0, maxPercent) / maxPercent));
}

// Reads year, month and day parted by hyphens, as in 2024-06-21, and keeps the start's time of
// day. Other shapes are refused before anything changes.
bool SolarStudySimulator::setStillDateParamText(const AString& text)
{
    const SunAndShadowSettings* study = getStudy();
    const std::vector<AString> parts = text.trimmed().split(u'-');
    if (!study || parts.size() != 3)
        return false;
    const auto year = parts[0].toInt(), month = parts[1].toInt(), day = parts[2].toInt();
    if (!year || !month || !day)
        return false;
    const SunClock clock = study->getClock();
    const DateParts time = clock.parts(study->getStartDateAndTime_());
    try {
        return setStart(clock.compose(*year, *month, *day, time.hour, time.minute, time.second));
    } catch (const DateCompositionException&) {
        return false;
    }
}

// The minute of the day on a scale of 0 to 1439, so that the top of the slider is 23:59 and not
// midnight of the next day.
double SolarStudySimulator::getStillTimeParamPercent() const
{
    const SunAndShadowSettings* study = getStudy();
    return study ? share(study->getClock().hoursOfDay(study->getStartDateAndTime_()) * 60, 0, minutesPerDay - 1) : 0;
}

AString SolarStudySimulator::getStillTimeParamText() const
{
    const SunAndShadowSettings* study = getStudy();
    return study ? TimeFormatUtil::formatTime(study->getClock(), study->getStartDateAndTime_()) : AString();
}

bool SolarStudySimulator::setStillTimeParamPercent(double percent)
{
    const SunAndShadowSettings* study = getStudy();
    if (!study || !std::isfinite(percent))
        return false;
    // Whole minutes: half of maxPercent gives 719.5, which rounds to 720, and 720 / 60 with
    // remainder 0 sets 12:00. Seconds become zero.
    const int minutes = int(std::lround(fromShare(percent, 0, minutesPerDay - 1)));
    return setStart(study->getClock().atTimeOfDay(study->getStartDateAndTime_(), minutes / 60, minutes % 60, 0));
}

// Wants exactly an hour and a minute: 8:30 sets 8:30:00 on the start's day, while 8:30:00 has
// three parts and is refused.
bool SolarStudySimulator::setStillTimeParamText(const AString& text)
{
    const SunAndShadowSettings* study = getStudy();
    const std::vector<AString> parts = text.trimmed().split(u':');
    if (!study || parts.size() != 2)
        return false;
    const auto hour = parts[0].toInt(), minute = parts[1].toInt();
    if (!hour || !minute)
        return false;
    try {
        return setStart(study->getClock().atTimeOfDay(study->getStartDateAndTime_(), *hour, *minute, 0));
    } catch (const DateCompositionException&) {
        return false;
    }
}

double SolarStudySimulator::getFrameParamPercent() const
{
    return share(getActiveFrame(), 1, getTotalFrames());
}

AString SolarStudySimulator::getFrameParamText() const
{
    // A frame can be fractional, so the text gives the nearest whole one: 12.6 reads 13.
    return AString::format("%d", int(std::lround(getActiveFrame())));
}

bool SolarStudySimulator::setFrameParamPercent(double percent)
{
    if (!std::isfinite(percent))
        return false;
    // Lands on whole frames: with 24 of them, half of maxPercent gives 1 + 0.5 * 23 = 12.5, which
    // rounds to 13.
    const double frame = std::round(fromShare(percent, 1, getTotalFrames()));
    return changeStudy([&](SunAndShadowSettings& study) {
        study.setActiveFrame(frame);
        return true;
    });
}

bool SolarStudySimulator::setFrameParamText(const AString& text)
{
    const std::optional<int> frame = text.toInt();
    if (!frame)
        return false;
    return changeStudy([&](SunAndShadowSettings& study) {
        // Numbers out of range go to the nearest end: of 24 frames, 0 gives 1 and 30 gives 24.
        study.setActiveFrame(std::clamp(double(*frame), 1.0, std::max(1.0, study.getTotalFrames())));
        return true;
    });
}

// Reads the study's own date and time, where the still fields read its start.
AString SolarStudySimulator::getDateTimeParamText() const
{
    const SunAndShadowSettings* study = getStudy();
    return study ? TimeFormatUtil::formatDateTime(study->getClock(), study->getDateAndTime_()) : AString();
}

double SolarStudySimulator::getAzimuthParamPercent() const
{
    const SunAndShadowSettings* study = getStudy();
    return study ? share(study->getLightingAzimuth(), 0, degreesPerTurn) : 0;
}

AString SolarStudySimulator::getAzimuthParamText() const
{
    const SunAndShadowSettings* study = getStudy();
    return study ? AString::format("%.1f", study->getLightingAzimuth()) : AString();
}

bool SolarStudySimulator::setAzimuthParamPercent(double percent)
{
    if (!std::isfinite(percent))
        return false;
    return changeStudy([&](SunAndShadowSettings& study) {
        study.setLightingAzimuth(fromShare(percent, 0, degreesPerTurn));
        return true;
    });
}

bool SolarStudySimulator::setAzimuthParamText(const AString& text)
{
    const std::optional<double> degrees = text.toDouble();
    if (!degrees)
        return false;
    return changeStudy([&](SunAndShadowSettings& study) {
        study.setLightingAzimuth(*degrees);
        return true;
    });
}

// A sun below the horizon shows as 0, since share clamps; 45 degrees is half of maxPercent.
double SolarStudySimulator::getAltitudeParamPercent() const
{
    const SunAndShadowSettings* study = getStudy();
    return study ? share(study->getLightingAltitude(), 0, highestAltitude) : 0;
}

AString SolarStudySimulator::getAltitudeParamText() const
{
    const SunAndShadowSettings* study = getStudy();
    return study ? AString::format("%.1f", study->getLightingAltitude()) : AString();
}

bool SolarStudySimulator::setAltitudeParamPercent(double percent)
{
    if (!std::isfinite(percent))
        return false;
    return changeStudy([&](SunAndShadowSettings& study) {
        study.setLightingAltitude(fromShare(percent, 0, highestAltitude));
        return true;
    });
}

// Text that is not a number returns before changeStudy opens a transaction.
bool SolarStudySimulator::setAltitudeParamText(const AString& text)
{
    const std::optional<double> degrees = text.toDouble();
    if (!degrees)
        return false;
    return changeStudy([&](SunAndShadowSettings& study) {
        study.setLightingAltitude(*degrees);
        return true;
    });
}

} // namespace tlv

#include "ShellMFC/Views/CanvasInterface.h"

#include <QApplication>
#include <QWidget>

namespace tlv {

// Whether typing goes to the active view; false when there is no active canvas or it has no
// widget.
bool activeViewHasKeyboardFocus()
{
    const CanvasInterface* canvas = CanvasInterface::getActiveCanvasInterface();
    const QWidget* widget = canvas ? canvas->widget() : nullptr;
    if (!widget)
        return false;
    // Qt's offscreen platform has no real window to hold the focus, so an existing view counts as
    // focused there.
    if (QGuiApplication::platformName() == "offscreen")
        return true;
    // Focus in a child of the canvas widget counts as the view's own.
    return widget->hasFocus() || widget->isAncestorOf(QApplication::focusWidget());
}

} // namespace tlv
