/*
 * Puts the sun's day path and time path into a view, finds which path and parameter the cursor
 * points at, and turns such a parameter into new dates or a new active frame in the study's
 * settings. Loading starts a transaction group and builds the curves. The hit test then yields a
 * parameter, and the change functions each open their own transaction, write the settings and
 * regenerate before committing. The destructor folds these transactions into the group. The curves
 * are copies of the settings' state, so they have to be rebuilt after a change and handed to the
 * draw list again before the view shows it.
 */
#include "SunPathEditor.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "DrawKernel/Nodes/GPoint.h"
#include "DrawKernel/Nodes/GRep.h"
#include "ShapeKit/Curves.h"
#include "ShellMFC/Editing/MouseEvent.h"
#include "ShellMFC/Views/CanvasInterface.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Sun/SunAnnotationElem.h"
#include "TalvoDB/Sun/SunCurve.h"
#include "TalvoDB/Transactions/Regeneration.h"
#include "TalvoDB/Transactions/TransactionOptions.h"
#include "TalvoDB/Views/DBView.h"

#include <algorithm>
#include <cmath>

namespace tlv {
namespace {

const AString sunPathTransactionName = registerTransaction("SunPathEditor_1");
constexpr ResourceId sunStudyUndoName{"String_Talvo_SunAndShadowSettings", 9798};

/// Below this the path's plane is seen too nearly edge-on to be cut by the cursor's line.
constexpr double edgeOnCosine = 0.15;
// Shares of the curve's parameter range, not raw parameters. Three points spread along the curve
// are enough to define the plane of the day path.
constexpr double sampleParameters[] = {0.1, 0.5, 0.9};
// The smallest gap left between start and end when one is dragged past the other and the caller
// asks for a gap.
constexpr SunTime keepGapSeconds = 15 * secondsPerMinute;

TransactionIdentity sunPathIdentity()
{
    return TransactionIdentity(sunPathTransactionName);
}

} // namespace

// Ties the transaction to this editor's identity and undo name, so that an edit needs only the
// document. Committing is left to the code that opens it, which can then withhold it when
// regeneration fails.
class SunPathEditor::Change {
public:
    explicit Change(ADocument* document) : transaction(sunPathIdentity(), document, sunStudyUndoName) {}
    Transaction transaction;
};

// Works out where the study's start and end lie between sunrise and sunset, as fractions from 0 to
// 1. With sunrise at 6:00 and sunset at 18:00, a study from 9:00 to 15:00 gives 0.25 and 0.75. The
// early returns leave both fractions at their initial values.
SunPathEditor::SunPathEditor(ADocument* document, ElementId settingsId, int controlTag)
    : m_document(document), m_settingsId(settingsId), m_controlTag(controlTag)
{
    const SunAndShadowSettings* settings = getSettings();
    if (!settings) {
        dbgWarn("Sun and Shadow Settings is NULL !");
        return;
    }
    const SunTime start = settings->getStartDateAndTime_(), end = settings->getEndDateAndTime_();
    if (!settings->getSunPath_() || end < start)
        return;
    const SunClock clock = settings->getClock();
    const DateParts first = clock.parts(start), last = clock.parts(end);
    // The end's time of day is put on the start's date, so that a range of several days is still
    // measured against one sunrise and one sunset.
    const SunTime endOnStartDay =
        clock.compose(first.year, first.month, first.day, last.hour, last.minute, last.second);
    const SunTime sunrise = settings->getSunrise(start), sunset = settings->getSunset(start);
    // Without a positive daylight span the division in the fraction below would have no meaning.
    if (sunset <= sunrise)
        return;
    const auto fraction = [&](SunTime time) {
        return std::clamp(double(time - sunrise) / double(sunset - sunrise), 0.0, 1.0);
    };
    m_startDayFraction = fraction(start);
    m_endDayFraction = fraction(endOnStartDay);
}

// Restores the settings' sun first and assimilates the group last, so that the restoring
// transaction still falls inside the group. The settings are looked up again because the element
// may be gone by now.
SunPathEditor::~SunPathEditor()
{
    if (m_display.hideSettingsSun) {
        if (SunAndShadowSettings* settings = getSettings()) {
            Change change(m_document);
            settings->setShowSun_(true);
            change.transaction.commit();
        }
    }
    if (m_transactionGroup.hasStarted())
        m_transactionGroup.assimilate();
}

SunAndShadowSettings* SunPathEditor::getSettings() const
{
    return m_document ? m_document->getElement<SunAndShadowSettings>(m_settingsId) : nullptr;
}

// The group starts before the settings are checked, so it can be open even when nothing was
// loaded; the destructor therefore asks the group itself whether it has started. The curves are
// built before the first call that shows them.
EditorResult SunPathEditor::onLoadEditor()
{
    m_transactionGroup.start(TransactionIdentity(), m_document);
    SunAndShadowSettings* settings = getSettings();
    if (!settings)
        return EditorResult::Continue;
    if (m_display.hideSettingsSun) {
        Change change(m_document);
        settings->setShowSun_(false);
        if (succeeded(m_document->regenerate(RegenerateOptions("SunPathEditor::initializeGRepKeepers"))))
            change.transaction.commit();
    }
    if (m_display.timePath && !m_display.acrossRange && settings->getSunAndShadowType() == SunAndShadowType::MultiDay)
        m_sunArea = settings->createTotalSunAreaNode();
    else if (settings->getSunAndShadowType() == SunAndShadowType::MultiDay)
        m_sunArea = settings->createTotalSunAreaNode();
    refreshTimePathGraphics();
    refreshDayPathGraphics();
    if (m_display.sunGlyph)
        m_sunGlyph = settings->getSunCenter();
    showGraphics(nullptr);
    return EditorResult::Continue;
}

EditorResult SunPathEditor::onMouseMove(MouseEvent* event)
{
    rememberKeys(*event);
    // The first move only records that the mouse was seen; from the second on it counts as moved.
    // A single move event on entering the editor is thus not taken for a drag.
    if (std::exchange(m_mouseSeen, true))
        m_mouseMoved = true;
    return EditorResult::Continue;
}

void SunPathEditor::rememberKeys(const MouseEvent& event)
{
    m_keys = event.flags & (MouseEvent::Shift | MouseEvent::Control);
}

// True only when the mouse has really moved and the event lies away from the press point, within
// the tolerance of the vector comparison.
bool SunPathEditor::isPressedSince(const MouseEvent& event) const
{
    return m_mouseMoved && !vecAlmostEqual(event.point, m_pressPoint);
}

// Shift limits dragging to the day path and Control to the time path. Shift is tested first, so it
// wins when both are held.
int SunPathEditor::getDraggablePaths() const
{
    if (m_keys & MouseEvent::Shift)
        return DraggablePath::dayPath;
    if (m_keys & MouseEvent::Control)
        return DraggablePath::timePath;
    return DraggablePath::both;
}

void SunPathEditor::refreshTimePathGraphics()
{
    const SunAndShadowSettings* settings = getSettings();
    if (!m_display.timePath || !settings)
        return;
    m_timePath = m_display.acrossRange
                     ? settings->createPathForTime(settings->getDateAndTime_(), settings->getStartDateAndTime_(),
                                                   settings->getEndDateAndTime_())
                     : settings->createAnalemma();
}

// Drops both day curves before anything else, even when the day path is not displayed. That makes
// getDayPathCurve build its cached curve afresh from the changed settings. Pointers it returned
// earlier must not be used after this call.
void SunPathEditor::refreshDayPathGraphics()
{
    m_dayPath = nullptr;
    m_settingsPath = nullptr;
    const SunAndShadowSettings* settings = getSettings();
    if (!m_display.dayPath || !settings)
        return;
    const SunClock clock = settings->getClock();
    const auto hoursOf = [&](SunTime time) {
        const DateParts parts = clock.parts(time);
        // Hours as a decimal number, so 9:30 becomes 9.5. Seconds are dropped.
        return float(parts.hour + parts.minute / 60.0);
    };
    m_dayPath = settings->createPathForDay(settings->getDateAndTime_(), hoursOf(settings->getStartDateAndTime_()),
                                           hoursOf(settings->getEndDateAndTime_()));
}

// Returns the displayed day path or, when that is switched off, a curve made on first use and
// kept, so that hit testing works without a visible path. The member keeps ownership of the curve;
// callers must expect null.
const SunCurve* SunPathEditor::getDayPathCurve() const
{
    if (m_display.dayPath)
        return m_dayPath.get();
    const SunAndShadowSettings* settings = getSettings();
    if (!settings)
        return nullptr;
    // The settings' own path, made again after each change of the study.
    if (!m_settingsPath)
        m_settingsPath = settings->createPathForDay(settings->getDateAndTime_(), -1, -1);
    return m_settingsPath.get();
}

const SunCurve* SunPathEditor::getAnalemmaCurve() const
{
    return m_timePath.get();
}

Ray SunPathEditor::cursorLine(const MouseEvent& cursor) const
{
    // The line starts beyond the whole dome on the viewer's side, so that the nearest point is met from there.
    XYZ center;
    double radius = 0;
    if (const SunAndShadowSettings* settings = getSettings())
        settings->getPathCenterRadius(&center, &radius);
    const XYZ direction = cursor.direction.isZero() ? XYZ(0, 0, -1) : cursor.direction.asUnitOrZero();
    // Moves the origin back to two radii before the centre, measured along the view direction.
    // Looking down with the centre at height 0, radius 10 and the cursor at height 5, this is -5 +
    // 20 = 15, so the line starts at height 20. A cursor at height 50 gives -30, which is cut to
    // 0, and the line starts at the cursor itself.
    const double back = (cursor.point - center).dot(direction) + 2 * radius;
    return {cursor.point - direction * std::max(back, 0.0), direction};
}

// Measures the curve's point chain against the cursor's line in space, so it needs no plane and
// works at any viewing angle. The distance is the gap between curve and line. It always reports a
// hit; how near is near enough is not decided here.
bool SunPathEditor::closestPointOnCurve(const SunCurve& curve, const MouseEvent& cursor, double* param,
                                        double* distance) const
{
    const ChainApproach approach = closestPointsOnChainAndRay(curve.points(), cursorLine(cursor), true);
    *param = curve.parameterAlong(approach.along);
    *distance = approach.distance;
    return true;
}

// Cuts the plane of the day path with the cursor's line and takes the curve point nearest to the
// cut. The distance is measured in that plane, from the cut to the curve.
bool SunPathEditor::closestPointOnDayPath(const MouseEvent& cursor, double* param, double* distance) const
{
    const SunCurve* curve = getDayPathCurve();
    if (!curve)
        return false;
    const auto [first, last] = curve->getEndParams();
    const auto at = [&](double share) { return curve->evaluate(first + share * (last - first)); };
    const XYZ a = at(sampleParameters[0]), b = at(sampleParameters[1]), c = at(sampleParameters[2]);
    // Zero when the three samples lie on one line, in which case there is no plane to cut.
    const XYZ normal = (b - a).cross(c - b).asUnitOrZero();
    const Ray line = cursorLine(cursor);
    // A cosine of 0.15 against the normal means that the line runs within about 8.6 degrees of the
    // plane. There a tiny cursor movement would shift the cut far along the path, so the search in
    // space is used instead.
    if (std::abs(line.direction.dot(normal)) < edgeOnCosine || normal.isZero())
        return closestPointOnCurve(*curve, cursor, param, distance);
    const std::optional<XYZ> onPlane = Plane{b, normal}.intersect(line);
    if (!onPlane)
        return false;
    *param = curve->closestParameter(*onPlane);
    *distance = curve->evaluate(*param).distanceTo(*onPlane);
    return true;
}

// Picks the nearer of the paths that the held keys permit. Besides filling the outputs, a hit sets
// m_dragMode to the chosen path; a miss leaves the mode and the point as they were.
bool SunPathEditor::hitTestSunPaths(const MouseEvent& cursor, XYZ* point, bool* onTimePath, double* param)
{
    *onTimePath = false;
    *param = 0;
    const SunAndShadowSettings* settings = getSettings();
    if (!settings)
        return false;
    const int paths = getDraggablePaths();
    double dayParam = 0, dayDistance = 0, timeParam = 0, timeDistance = 0;
    bool dayHit = false, timeHit = false;
    if (paths & DraggablePath::dayPath) {
        const SunCurve* day = getDayPathCurve();
        if (!day)
            return false;
        // The day path of a multi-day study is searched in space rather than through the plane of
        // three samples.
        dayHit = settings->getSunAndShadowType() == SunAndShadowType::MultiDay
                     ? closestPointOnCurve(*day, cursor, &dayParam, &dayDistance)
                     : closestPointOnDayPath(cursor, &dayParam, &dayDistance);
    }
    if (paths & DraggablePath::timePath) {
        const SunCurve* time = getAnalemmaCurve();
        if (!time)
            return false;
        timeHit = closestPointOnCurve(*time, cursor, &timeParam, &timeDistance);
    }
    if (!dayHit && !timeHit)
        return false;
    // With both paths hit, equal distances go to the day path.
    const bool takeDay = dayHit && (!timeHit || dayDistance <= timeDistance);
    const SunCurve* chosen = takeDay ? getDayPathCurve() : getAnalemmaCurve();
    if (!chosen) {
        dbgWarn("Spline not found");
        return false;
    }
    // The settings adjust the day parameter first, and the point is evaluated afterwards from the
    // adjusted value, so that parameter and point agree.
    if (takeDay) {
        *param = settings->getClosestSunPathParam_(dayParam);
        m_dragMode = DraggablePath::dayPath;
    } else {
        *param = timeParam;
        m_dragMode = DraggablePath::timePath;
        *onTimePath = true;
    }
    *point = chosen->evaluate(*param);
    return true;
}

// Only stores the new position; the glyph's geometry is made from it at the next showGraphics.
void SunPathEditor::moveSunGlyph(const XYZ& point)
{
    if (m_display.sunGlyph)
        m_sunGlyph = point;
}

// Replaces everything this editor draws. The previous nodes are handed over for undrawing before
// new ones are lent, as otherwise the old picture would remain beside the new. Feedback is
// optional and is lent after the editor's own graphics.
void SunPathEditor::showGraphics(const GRepPtr& feedback)
{
    giveTmpDrawListToUndrawList();
    auto own = std::make_shared<GElement>(GObjectType::Annotation);
    const SunAndShadowSettings* settings = getSettings();
    if (m_sunArea)
        own->attachSubNode(m_sunArea);
    if (m_timePath)
        own->attachSubNode(m_timePath);
    if (m_dayPath)
        own->attachSubNode(m_dayPath);
    if (m_sunGlyph && settings)
        own->attachSubNode(settings->createSunGeometry(*m_sunGlyph));
    if (settings && getDBView() && getDBView()->getViewType() != ViewType::Section)
        SunAnnotationElem::addCompassLabel(*own, *settings);
    lendToTmpDrawList(own);
    if (feedback)
        lendToTmpDrawList(feedback);
    dynamicRedrawRequest();
}

void SunPathEditor::refreshCanvas()
{
    if (CanvasInterface* canvas = getCanvasInterface())
        canvas->refresh();
}

// The common end of the date changes. Callers must have checked that the settings exist, since
// they are used here without a test. The transaction is committed only when regeneration succeeds.
void SunPathEditor::finishChange(Transaction& transaction, const char* caller, bool touchesDates, bool updatesViews)
{
    SunAndShadowSettings* settings = getSettings();
    if (touchesDates) {
        // Explicitly chosen times no longer follow sunrise and sunset, so that setting is switched
        // off along with the change.
        settings->setSunriseToSunset(false);
        settings->markTouched();
    }
    if (updatesViews)
        m_document->updateAllViews();
    if (succeeded(m_document->regenerate(RegenerateOptions(caller))))
        transaction.commit();
    // The curves are rebuilt from the settings, so this has to come after regeneration and commit.
    if (updatesViews) {
        refreshTimePathGraphics();
        refreshDayPathGraphics();
        showGraphics(nullptr);
    }
}

// Turns a parameter on the day path into a snapped time and moves the start, the end or both.
// moveBoth takes precedence over moveStart; with neither set, the end moves.
void SunPathEditor::changeDayTime(double param, bool moveStart, bool moveBoth, bool keepGap)
{
    SunAndShadowSettings* settings = getSettings();
    if (!settings)
        return;
    Change change(m_document);
    const SunClock clock = settings->getClock();
    const SunTime snap = settings->getSunPathSnapTime_(param);
    const SunTime start = settings->getStartDateAndTime_(), end = settings->getEndDateAndTime_();
    // Combines the date of the first argument with the time of day of the second.
    const auto withTimeOf = [&](SunTime date, SunTime time, bool seconds) {
        const DateParts d = clock.parts(date), t = clock.parts(time);
        return clock.compose(d.year, d.month, d.day, t.hour, t.minute, seconds ? t.second : 0);
    };
    // Keeps the span while holding the range within daylight. With 9:00 to 15:00, sunset at 18:00
    // and a snap to 14:00, the end would fall on 20:00; it is pulled back to 18:00 and the start
    // to 12:00. The comparisons look at the time of day alone.
    if (moveBoth) {
        const SunTime span = end - start;
        SunTime newStart = snap, newEnd = snap + span;
        const SunTime sunrise = settings->getSunrise(start), sunset = settings->getSunset(start);
        if (compareTimeOfDay(clock, newStart, sunrise) < 0) {
            newStart = sunrise;
            newEnd = sunrise + span;
        }
        if (compareTimeOfDay(clock, newEnd, sunset) > 0) {
            newEnd = withTimeOf(newEnd, sunset, false);
            newStart = newEnd - span;
        }
        settings->setStartDateAndTime(newStart);
        settings->setEndDateAndTime(newEnd);
    } else if (moveStart) {
        SunTime newStart = snap;
        const bool still = settings->getSunAndShadowType() == SunAndShadowType::Still;
        // A start dragged to or past the end's time is held before it. With the end at 15:00, a
        // snap to 16:00 and a gap wanted, the start becomes 14:45. A still study has no range to
        // protect and skips this.
        if (!still && compareTimeOfDay(clock, snap, end) >= 0)
            newStart = keepGap ? withTimeOf(start, end, true) - keepGapSeconds : end;
        settings->setStartDateAndTime(newStart);
        // A still study is its start alone; an end left before it would make a study that no file can hold.
        if (still && end < newStart)
            settings->setEndDateAndTime(newStart);
    } else {
        // Only the time of day comes from the snap; the end keeps its own date. With the start at
        // 9:00, a snap to 8:00 and a gap wanted, the end becomes 9:15.
        SunTime newEnd = withTimeOf(end, snap, false);
        if (compareTimeOfDay(clock, newEnd, start) <= 0)
            newEnd = keepGap ? withTimeOf(end, start, true) + keepGapSeconds : start;
        settings->setEndDateAndTime(newEnd);
    }
    finishChange(change.transaction, "SunPathEditor::changeDayTime", true, true);
}

// Moves the start by a signed number of seconds. Steps shorter than a day change the time, while
// steps of a day or more change the date and keep the time.
void SunPathEditor::changeDayTimeOnKeyPress(SunTime seconds)
{
    SunAndShadowSettings* settings = getSettings();
    if (!settings)
        return;
    Change change(m_document);
    const SunClock clock = settings->getClock();
    const SunTime start = settings->getStartDateAndTime_();
    SunTime newStart = start + seconds;
    // The limits are those of the day that the step arrives at, not of the day it left.
    newStart = std::clamp(newStart, settings->getSunrise(newStart), settings->getSunset(newStart));
    // The division yields 0 for a step shorter than a day. For longer steps the start's old time
    // of day is put back, because the clamp may have altered it.
    if (seconds / secondsPerDay != 0) {
        const DateParts day = clock.parts(newStart), time = clock.parts(start);
        newStart = clock.compose(day.year, day.month, day.day, time.hour, time.minute, time.second);
    }
    settings->setStartDateAndTime(newStart);
    // A single day's end moves to the same day, keeping its time.
    if (settings->getSunAndShadowType() == SunAndShadowType::SingleDay && seconds / secondsPerDay != 0) {
        const DateParts day = clock.parts(newStart), time = clock.parts(settings->getEndDateAndTime_());
        settings->setEndDateAndTime(clock.compose(day.year, day.month, day.day, time.hour, time.minute, time.second));
    }
    finishChange(change.transaction, "SunPathEditor::changeDayTimeOnKeyPress", false, true);
}

// Finds the end that belongs to a moved start and gives it the old end's time of day. Counting
// from noon to noon yields calendar days whatever the times are: from 1 June 18:00 to 3 June 9:00
// is 48 hours, so a start moved to 10 June 18:00 gives 12 June, 9:00.
SunTime SunPathEditor::shiftDateRange(SunTime snapDay, SunTime start, SunTime end, bool exactSpan) const
{
    const SunClock clock = getSettings()->getClock();
    const auto noon = [&](SunTime time) { return clock.atTimeOfDay(time, 12, 0, 0); };
    const SunTime newEnd = exactSpan ? snapDay + (end - start) : snapDay + (noon(end) - noon(start));
    const DateParts day = clock.parts(newEnd), time = clock.parts(end);
    return clock.compose(day.year, day.month, day.day, time.hour, time.minute, time.second);
}

// Turns a parameter on the analemma into a day and moves the dates, while the times of day are
// kept. As in changeDayTime, moveBoth takes precedence over moveStart.
void SunPathEditor::changeYearTime(double param, bool moveStart, bool moveBoth)
{
    SunAndShadowSettings* settings = getSettings();
    if (!settings)
        return;
    Change change(m_document);
    const SunClock clock = settings->getClock();
    const SunTime snapDay = settings->getAnalemmaSnapDay_(param);
    const SunTime start = settings->getStartDateAndTime_(), end = settings->getEndDateAndTime_();
    const DateParts snap = clock.parts(snapDay), first = clock.parts(start), last = clock.parts(end);
    const auto sameDay = [](const DateParts& a, const DateParts& b) { return a.month == b.month && a.day == b.day; };
    if (moveBoth) {
        // The analemma runs at the shown moment's time of day; a moved date keeps the start's own time.
        const SunTime newStart = clock.atTimeOfDay(snapDay, first.hour, first.minute, first.second);
        const SunTime newEnd = shiftDateRange(newStart, start, end, m_controlTag != SunControlTag::range);
        settings->setStartDateAndTime(newStart);
        settings->setEndDateAndTime(newEnd);
    } else if (moveStart) {
        // The analemma gives a month and a day, so the year comes from the end. With the end on 10
        // March 2024, a snap to 20 November would land after it and therefore goes to 2023. A
        // start that falls on the end's own day, but not after it, moves one day earlier.
        SunTime newStart = clock.compose(last.year, snap.month, snap.day, first.hour, first.minute, 0);
        if (newStart > end)
            newStart = clock.compose(last.year - 1, snap.month, snap.day, first.hour, first.minute, 0);
        else if (sameDay(clock.parts(newStart), last))
            newStart -= secondsPerDay;
        settings->setStartDateAndTime(newStart);
    } else {
        // The mirror of the start's case: the year comes from the start, and an end before it goes
        // to the next year. With the start on 20 November 2023, a snap to 10 March becomes 10
        // March 2024.
        SunTime newEnd = clock.compose(first.year, snap.month, snap.day, last.hour, last.minute, last.second);
        if (newEnd < start)
            newEnd = clock.compose(first.year + 1, snap.month, snap.day, last.hour, last.minute, last.second);
        else if (sameDay(clock.parts(newEnd), first))
            newEnd += secondsPerDay;
        settings->setEndDateAndTime(newEnd);
    }
    finishChange(change.transaction, "SunPathEditor::changeYearTime", true, true);
}

// Returns true only when a different frame was set and committed, so a caller can skip redrawing
// otherwise. It rebuilds a curve but does not show it; that is left to the caller.
bool SunPathEditor::changeFrame(double param, double low, double high, bool raw)
{
    SunAndShadowSettings* settings = getSettings();
    if (!settings || high - low < 1e-9)
        return false;
    if (low < 0) {
        dbgWarn("Change frame parameters are invalid.");
        return false;
    }
    // A parameter that is not raw is rescaled to its share of the permitted stretch. Between 0.2
    // and 0.6, 0.5 becomes 0.75, and anything above 0.6 becomes 1. The width test above keeps the
    // divisor from being zero.
    const double value = raw ? param : (std::clamp(param, low, high) - low) / (high - low);
    const double frame = settings->getFrameForParameter_(value, !raw);
    if (frame == settings->getActiveFrame())
        return false;
    Change change(m_document);
    // The frame must be set before the curve is rebuilt, since the curve is made from the
    // settings' current moment.
    settings->setActiveFrame(frame);
    raw ? refreshDayPathGraphics() : refreshTimePathGraphics();
    if (failed(m_document->regenerate(RegenerateOptions("SunPathEditor::changeFrame"))))
        return false;
    change.transaction.commit();
    return true;
}

void SunPathEditor::changeFrameOnKeyPress(double step, bool byDay)
{
    SunAndShadowSettings* settings = getSettings();
    if (!settings)
        return;
    // A day step is scaled by the frames in a day. With 24 frames a day, one step from frame 30
    // leads to 54.
    const double frame = settings->getActiveFrame() + step * (byDay ? settings->getDayFrames_() : 1.0);
    // Frames count from 1. A step that would leave the range is ignored rather than cut short, so
    // the frame stays where it was.
    if (frame < 1.0 || frame > settings->getTotalFrames())
        return;
    Change change(m_document);
    settings->setActiveFrame(frame);
    // A step by days changes the date and so the day path; a step by single frames rebuilds the
    // time path instead.
    byDay ? refreshDayPathGraphics() : refreshTimePathGraphics();
    if (succeeded(m_document->regenerate(RegenerateOptions("SunPathEditor::changeFrameOnKeyPress"))))
        change.transaction.commit();
    showGraphics(nullptr);
}

// Returns true for both arrows even when the step was ignored at the end of the range, so the key
// still counts as handled.
bool SunPathEditor::stepFrameByArrow(unsigned key)
{
    if (key != MetaKey::Right && key != MetaKey::Left)
        return false;
    changeFrameOnKeyPress(key == MetaKey::Right ? -1 : 1, false);
    return true;
}

} // namespace tlv
