/*
 * Turns mouse drags and arrow keys on the sun path into changes of a still, a single-day or a
 * multi-day study. A move runs a hit test that gives a place on a path as a parameter; the
 * settings convert it into a snapped time or day, and a fresh feedback element shows that. Dates
 * and times wait for the release, which runs the hit test again and calls the change methods of
 * the base class. The sun of a single-day or multi-day study differs: its frame already changes
 * during the moves. `m_pressed` tells the release whether there is a drag to finish.
 */
#include "SunPathEditors.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "DrawKernel/Nodes/GRep.h"
#include "ShellMFC/Editing/MouseEvent.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Sun/SunAnnotationElem.h"
#include "TalvoDB/Sun/SunCurve.h"

#include <algorithm>

namespace tlv {
namespace {

constexpr SunTime keyStep = 15 * secondsPerMinute;
// A span between start and end that is no longer than this leaves the sun nowhere to go, so no
// frame change is asked for.
constexpr double emptySpan = 1e-9;
constexpr GStyle movedIntervalStyle{.line = Color::rgb(0xc92a2a), .lineWeight = 4};

std::shared_ptr<GElement> newFeedback()
{
    return std::make_shared<GElement>(GObjectType::Annotation);
}

/// The whole path of the day and its sunrise and sunset, for a drag along the analemma.
void addDayOf(GElement& feedback, const SunAndShadowSettings& settings, SunTime day)
{
    // The two -1 stand in place of the hours that the interval drag passes, and ask for the whole
    // path. There may be no path, and then just the sunrise and sunset are added.
    if (auto path = settings.createPathForDay(day, -1, -1))
        feedback.attachSubNode(path);
    SunAnnotationElem::addSunriseAndSunset(feedback, settings, day);
}

// Drops the seconds, so that a label shows a full minute: 3700 becomes 3660.
SunTime wholeMinutes(SunTime time)
{
    return time - time % secondsPerMinute;
}

} // namespace

// --- Still ---

SunPathStillEditor::SunPathStillEditor(ADocument* document, ElementId settingsId, int controlTag)
    : SunPathEditor(document, settingsId, controlTag)
{
    // The editor starts in the middle of a drag, so the first move already gives feedback without
    // an `onLButtonDown` before it.
    m_pressed = true;
    m_display.sunGlyph = true;
    m_display.timePath = true;
    m_display.hideSettingsSun = true;
    m_dragMode = DraggablePath::dayPath;
}

// The control on the analemma stays on it whatever keys are held; the other controls leave the
// choice to Shift and Ctrl.
int SunPathStillEditor::getDraggablePaths() const
{
    return getControlTag() == SunControlTag::sunOnAnalemma ? DraggablePath::timePath
                                                           : SunPathEditor::getDraggablePaths();
}

EditorResult SunPathStillEditor::onLButtonDown(MouseEvent* event)
{
    m_pressed = true;
    m_pressPoint = event->point;
    return EditorResult::Continue;
}

EditorResult SunPathStillEditor::onMouseMove(MouseEvent* event)
{
    // The keys come first, because the hit test below chooses the path by them.
    rememberKeys(*event);
    if (m_pressed)
        showDragFeedback(*event);
    return SunPathEditor::onMouseMove(event);
}

void SunPathStillEditor::showDragFeedback(const MouseEvent& cursor)
{
    const SunAndShadowSettings* settings = getSettings();
    if (!settings)
        return;
    XYZ point;
    bool onTimePath = false;
    double param = 0;
    if (!hitTestSunPaths(cursor, &point, &onTimePath, &param))
        return;
    auto feedback = newFeedback();
    // The detents appear just while the analemma can be followed, so holding Shift hides them,
    // except for the control that is bound to the analemma.
    if (getDraggablePaths() & DraggablePath::timePath)
        feedback->attachSubNode(settings->createAnalemmaDetents());
    // The parameter belongs to the curve that was hit. On the analemma it stands for a day, on the
    // day path for a time of day, so each needs its own conversion.
    const SunTime time = onTimePath ? settings->getAnalemmaSnapDay_(param) : settings->getSunPathSnapTime_(param);
    SunAnnotationElem::addCurrentTime(*feedback, *settings, time, point);
    if (onTimePath)
        addDayOf(*feedback, *settings, time);
    feedback->attachSubNode(settings->createEndCircle(point));
    moveSunGlyph(point);
    showGraphics(feedback);
    refreshCanvas();
}

EditorResult SunPathStillEditor::onLButtonUp(MouseEvent* event)
{
    if (!m_pressed)
        return EditorResult::Finished;
    m_pressed = false;
    refreshCanvas();
    // When this test fails, the editor ends and the study keeps its date and time.
    if (isPressedSince(*event)) {
        XYZ point;
        bool onTimePath = false;
        double param = 0;
        if (!hitTestSunPaths(*event, &point, &onTimePath, &param))
            return EditorResult::Finished;
        // Both calls move the start alone, which is also the one date that `switchSunStudyType`
        // fits to a still study.
        if (m_dragMode == DraggablePath::dayPath)
            changeDayTime(param, true, false, false);
        else
            changeYearTime(param, true, false);
        m_dragMode = DraggablePath::dayPath;
    }
    return EditorResult::Finished;
}

EditorResult SunPathStillEditor::onMetaKey(unsigned key, bool down, MouseEvent* event)
{
    // This stands before the test of `down` because letting go of Shift or Ctrl changes the
    // draggable paths as much as pressing it does. The feedback is redrawn at once, without
    // waiting for a move, provided the key comes with a mouse event.
    if (key == MetaKey::Shift || key == MetaKey::Control) {
        if (event) {
            rememberKeys(*event);
            showDragFeedback(*event);
        }
        return EditorResult::Continue;
    }
    if (!down)
        return EditorResult::Continue;
    // Right goes back and Left goes on, the same way round as the frame steps of the other two
    // editors.
    switch (key) {
    case MetaKey::Right:
        changeDayTimeOnKeyPress(-keyStep);
        break;
    case MetaKey::Left:
        changeDayTimeOnKeyPress(keyStep);
        break;
    case MetaKey::Up:
        changeDayTimeOnKeyPress(secondsPerDay);
        break;
    case MetaKey::Down:
        changeDayTimeOnKeyPress(-secondsPerDay);
        break;
    default:
        break;
    }
    return EditorResult::Continue;
}

// --- Single day ---

SunPathSingleDayEditor::SunPathSingleDayEditor(ADocument* document, ElementId settingsId, int controlTag)
    : SunPathEditor(document, settingsId, controlTag)
{
    // Of the single-day controls, the date is the one that moves along the analemma; the others
    // stay on the day path and don't need it drawn.
    m_display.timePath = controlTag == SunControlTag::date;
}

// Finds the parameter under the cursor on the curve of the dragged control, then limits and snaps
// it as that control requires. A miss returns false and leaves `point` as it was. The interval
// returns true without setting `point` either, so its callers must work from `param`.
bool SunPathSingleDayEditor::hitTestSingleDay(const MouseEvent& cursor, XYZ* point, double* param)
{
    *param = 0;
    const SunAndShadowSettings* settings = getSettings();
    const int tag = getControlTag();
    const SunCurve* curve = tag == SunControlTag::date ? getAnalemmaCurve() : getDayPathCurve();
    if (!settings || !curve)
        return false;
    double distance = 0;
    const bool hit = tag == SunControlTag::date ? closestPointOnCurve(*curve, cursor, param, &distance)
                                                : closestPointOnDayPath(cursor, param, &distance);
    if (!hit)
        return false;
    const double start = getStartDayFraction(), end = getEndDayFraction();
    switch (tag) {
    // The sun stays within the studied interval. Limiting comes before snapping, so the snap
    // starts from a place inside it.
    case SunControlTag::sun:
        *param = settings->getClosestSunPathParam_(std::clamp(*param, start, end));
        break;
    case SunControlTag::date:
        *param = settings->getClosestAnalemmaParam_(*param);
        break;
    // The start cannot pass the end: with the end at 0.6, a cursor at 0.7 gives 0.6 before
    // snapping. The end time below is held at the start in the same way.
    case SunControlTag::startTime:
        *param = settings->getClosestSunPathParam_(std::min(*param, end));
        break;
    case SunControlTag::endTime:
        *param = settings->getClosestSunPathParam_(std::max(*param, start));
        break;
    case SunControlTag::interval:
        // Before the press is recorded there is no offset to work with, so the first hit returns
        // the plain parameter, which `onMouseMove` keeps as `m_pressParam`.
        if (m_pressed) {
            // The offset is how far from the start the interval was grabbed. Take a start of 0.3,
            // an end of 0.5 and a press at 0.4, so an offset of 0.1. A cursor at 0.05 is held at
            // 0.1, which puts the start on 0. A cursor at 0.95 would put the end on 1.05, so it is
            // held at 0.9, which gives an interval from 0.8 to 1.
            const double offset = m_pressParam - start;
            if (*param - offset < 0)
                *param = offset;
            if (end + *param - start - offset > 1)
                *param = 1 - end + start + offset;
            *param = std::clamp(*param, 0.0, 1.0);
        }
        return true;
    default:
        return true;
    }
    *point = curve->evaluate(*param);
    return true;
}

EditorResult SunPathSingleDayEditor::onMouseMove(MouseEvent* event)
{
    rememberKeys(*event);
    // The first move stands for the press, as this class handles no button-down event. The hit
    // test has to run before `m_pressed` is set, or the interval would be limited by an offset
    // that is not known yet.
    if (!m_pressed) {
        if (getControlTag() != SunControlTag::date) {
            m_pressPoint = event->point;
            XYZ point;
            double param = 0;
            if (hitTestSingleDay(*event, &point, &param) && getSettings()) {
                m_pressTime = getSettings()->getSunPathSnapTime_(param);
                m_pressParam = param;
            }
        }
        m_pressed = true;
    }
    showDragFeedback(*event);
    return SunPathEditor::onMouseMove(event);
}

void SunPathSingleDayEditor::showDragFeedback(const MouseEvent& cursor)
{
    SunAndShadowSettings* settings = getSettings();
    if (!settings)
        return;
    XYZ point;
    double param = 0;
    hitTestSingleDay(cursor, &point, &param);
    auto feedback = newFeedback();
    const double start = getStartDayFraction(), end = getEndDayFraction();
    const SunClock clock = settings->getClock();
    switch (getControlTag()) {
    case SunControlTag::sun:
        // The frame changes first, because the circle is placed at the sun's centre as the
        // settings give it after the change.
        if (end - start > emptySpan) {
            changeFrame(std::clamp(param, start, end), start, end, false);
            feedback->attachSubNode(settings->createEndCircle(settings->getSunCenter()));
            refreshCanvas();
        }
        break;
    case SunControlTag::date: {
        feedback->attachSubNode(settings->createAnalemmaDetents());
        const SunTime day = settings->getAnalemmaSnapDay_(param);
        SunAnnotationElem::addCurrentTime(*feedback, *settings, day, point);
        addDayOf(*feedback, *settings, day);
        break;
    }
    case SunControlTag::startTime:
    case SunControlTag::endTime:
        feedback->attachSubNode(settings->createEndCircle(point));
        SunAnnotationElem::addCurrentTime(*feedback, *settings, wholeMinutes(settings->getSunPathSnapTime_(param)),
                                          point);
        break;
    case SunControlTag::interval: {
        // The division by `secondsPerMinute` is a whole-number one, so the interval shifts by full
        // minutes. A drag of 5430 seconds counts as 90 minutes, a shift of 1.5 hours.
        const double shift = double((settings->getSunPathSnapTime_(param) - m_pressTime) / secondsPerMinute) / 60.0;
        const SunTime first = settings->getStartDateAndTime_(), last = settings->getEndDateAndTime_();
        // Gives the time of day in hours as a fraction, without the seconds: 10:45 is 10.75.
        const auto hoursOf = [&](SunTime time) {
            const DateParts parts = clock.parts(time);
            return parts.hour + parts.minute / 60.0;
        };
        if (auto moved = settings->createPathForDay(first, hoursOf(first) + shift, hoursOf(last) + shift)) {
            moved->setStyle(movedIntervalStyle);
            feedback->attachSubNode(moved);
            // The labels are read from the ends of the path that was made, not from the old times
            // plus the shift, so they agree with what is drawn.
            const auto [from, to] = moved->getEnds();
            const auto [fromParam, toParam] = moved->getEndParams();
            SunAnnotationElem::addCurrentTime(*feedback, *settings, settings->getSunPathSnapTime_(fromParam), from);
            SunAnnotationElem::addCurrentTime(*feedback, *settings, settings->getSunPathSnapTime_(toParam), to);
        }
        break;
    }
    default:
        break;
    }
    showGraphics(feedback);
}

EditorResult SunPathSingleDayEditor::onLButtonUp(MouseEvent* event)
{
    if (!m_pressed)
        return EditorResult::Finished;
    // The new start is the released parameter less this offset. Grabbed at 0.4 with the start at
    // 0.3 and released at 0.6, the interval starts at 0.5.
    const double offset = m_pressParam - getStartDayFraction();
    m_pressed = false;
    refreshCanvas();
    if (isPressedSince(*event)) {
        XYZ point;
        double param = 0;
        m_pressed = true; // the interval is limited as while dragging
        const bool hit = hitTestSingleDay(*event, &point, &param);
        m_pressed = false;
        if (!hit)
            return EditorResult::Finished;
        const double start = getStartDayFraction(), end = getEndDayFraction();
        // The first two flags choose what moves: the date and the interval move start and end
        // together, while the start time and the end time each move alone.
        switch (getControlTag()) {
        case SunControlTag::sun:
            if (end - start > emptySpan)
                changeFrame(param, start, end, false);
            break;
        case SunControlTag::date:
            changeYearTime(param, true, true);
            break;
        case SunControlTag::startTime:
            changeDayTime(param, true, false, false);
            break;
        case SunControlTag::endTime:
            changeDayTime(param, false, false, false);
            break;
        case SunControlTag::interval:
            changeDayTime(param - offset, true, true, false);
            break;
        default:
            break;
        }
    }
    return EditorResult::Finished;
}

EditorResult SunPathSingleDayEditor::onMetaKey(unsigned key, bool down, MouseEvent*)
{
    // `stepFrameByArrow` takes Right and Left and returns false for other keys, so Up and Down get
    // through to the day step.
    if (down && !stepFrameByArrow(key) && (key == MetaKey::Up || key == MetaKey::Down))
        changeDayTimeOnKeyPress(key == MetaKey::Up ? secondsPerDay : -secondsPerDay);
    return EditorResult::Continue;
}

// --- Multi-day ---

namespace {

// One row for each control: which end it edits, whether it edits a date or a time of day, and
// which paths the editor draws for it.
struct MultiDayControl {
    int tag;
    bool editsStart, editsDate, dayPath, timePath, acrossRange;
};
constexpr MultiDayControl multiDayControls[] = {
    {SunControlTag::sun, true, true, true, true, true},
    {SunControlTag::startDate, true, true, false, true, false},
    {SunControlTag::endDate, false, true, false, true, false},
    {SunControlTag::rangeStartTime, true, false, false, false, false},
    {SunControlTag::rangeEndTime, false, false, false, false, false},
    {SunControlTag::range, true, true, false, true, false},
};

} // namespace

SunPathMultiDayEditor::SunPathMultiDayEditor(ADocument* document, ElementId settingsId, int controlTag)
    : SunPathEditor(document, settingsId, controlTag)
{
    m_pressed = true;
    // A tag without a row keeps the defaults, which edit the start date and draw neither path.
    for (const MultiDayControl& control : multiDayControls) {
        if (control.tag != controlTag)
            continue;
        m_editsStart = control.editsStart;
        m_editsDate = control.editsDate;
        m_display.dayPath = control.dayPath;
        m_display.timePath = control.timePath;
        m_display.acrossRange = control.acrossRange;
    }
}

// The sun and the range may follow either path, so the base class finds the nearer one. The other
// controls are tied to one curve and leave `onTimePath` alone; callers set it to false beforehand
// and read it just for the sun and the range.
bool SunPathMultiDayEditor::hitTestSunPaths(const MouseEvent& cursor, XYZ* point, bool* onTimePath, double* param)
{
    *param = 0;
    const int tag = getControlTag();
    if (tag == SunControlTag::sun || tag == SunControlTag::range)
        return SunPathEditor::hitTestSunPaths(cursor, point, onTimePath, param);
    const SunAndShadowSettings* settings = getSettings();
    const SunCurve* curve = m_editsDate ? getAnalemmaCurve() : getDayPathCurve();
    if (!settings || !curve) {
        dbgWarn("Analemma/SunPath is NULL");
        return false;
    }
    double distance = 0;
    if (!closestPointOnCurve(*curve, cursor, param, &distance))
        return false;
    // The times of day may not cross: with the start at 0.4, dragging the end time to 0.2 gives
    // 0.4 before snapping. Dates are neither limited nor snapped here.
    if (!m_editsDate) {
        *param = m_editsStart ? std::min(*param, getEndDayFraction()) : std::max(*param, getStartDayFraction());
        *param = settings->getClosestSunPathParam_(*param);
    }
    *point = curve->evaluate(*param);
    return true;
}

EditorResult SunPathMultiDayEditor::onLButtonDown(MouseEvent* event)
{
    m_pressed = true;
    m_pressPoint = event->point;
    return EditorResult::Continue;
}

EditorResult SunPathMultiDayEditor::onMouseMove(MouseEvent* event)
{
    rememberKeys(*event);
    if (m_pressed && m_mouseSeen)
        showDragFeedback(*event);
    return SunPathEditor::onMouseMove(event);
}

void SunPathMultiDayEditor::showDragFeedback(const MouseEvent& cursor)
{
    SunAndShadowSettings* settings = getSettings();
    if (!settings)
        return;
    XYZ point;
    bool onTimePath = false;
    double param = 0;
    if (!hitTestSunPaths(cursor, &point, &onTimePath, &param))
        return;
    auto feedback = newFeedback();
    const SunClock clock = settings->getClock();
    const SunTime start = settings->getStartDateAndTime_(), end = settings->getEndDateAndTime_();
    const int tag = getControlTag();
    if (tag == SunControlTag::range) {
        const SunTime span = end - start;
        SunTime newStart = 0, newEnd = 0;
        // Along the day path, both ends shift by the same number of seconds, so the span stays
        // exact.
        if (!onTimePath) {
            newStart = settings->getSunPathSnapTime_(param);
            newEnd = newStart + span;
        } else {
            // Along the analemma the path gives the day, and the old start gives the time of day.
            const DateParts first = clock.parts(start);
            newStart = clock.atTimeOfDay(settings->getAnalemmaSnapDay_(param), first.hour, first.minute, first.second);
            // The span fixes the last day, but the clock time comes from the old end, so it
            // survives even where the sum falls at another hour. A range from 1 June 9:00 to 8
            // June 17:00, dragged to 10 June, ends on 17 June at 17:00.
            const DateParts day = clock.parts(newStart + span), time = clock.parts(end);
            newEnd = clock.compose(day.year, day.month, day.day, time.hour, time.minute, time.second);
        }
        feedback->attachSubNode(settings->createMultiDayRangeSurfaceNode(newStart, newEnd));
    } else if (tag == SunControlTag::sun) {
        // The move is journaled just when it really changed the frame.
        if (changeFrame(param, getStartDayFraction(), getEndDayFraction(), onTimePath))
            cursor.journal();
        feedback->attachSubNode(settings->createEndCircle(settings->getSunCenter()));
        refreshCanvas();
    } else if (!m_editsDate) {
        const SunTime time = settings->getSunPathSnapTime_(param);
        feedback->attachSubNode(settings->createPathForTime(time, start, end));
        SunAnnotationElem::addCurrentTime(*feedback, *settings, time, point);
    } else {
        feedback->attachSubNode(settings->createAnalemmaDetents());
        addDayOf(*feedback, *settings, settings->getAnalemmaSnapDay_(param));
    }
    // The sun already has its circle, placed at its centre after the frame change.
    if (tag != SunControlTag::sun)
        feedback->attachSubNode(settings->createEndCircle(point));
    showGraphics(feedback);
}

EditorResult SunPathMultiDayEditor::onLButtonUp(MouseEvent* event)
{
    if (!m_pressed)
        return EditorResult::Finished;
    m_pressed = false;
    refreshCanvas();
    const int tag = getControlTag();
    // The sun needs nothing at the release, since the moves have already set its frame.
    if (tag == SunControlTag::sun || !isPressedSince(*event))
        return EditorResult::Finished;
    XYZ point;
    bool onTimePath = false;
    double param = 1.0;
    if (!hitTestSunPaths(*event, &point, &onTimePath, &param))
        return EditorResult::Finished;
    // The path under the release decides whether the range moves in time or in date. This has to
    // be settled before the choice below, which replaces the value from the table.
    if (tag == SunControlTag::range)
        m_editsDate = onTimePath;
    if (!m_editsDate)
        changeDayTime(param, m_editsStart, tag == SunControlTag::range, true);
    else
        changeYearTime(param, m_editsStart, tag == SunControlTag::range);
    return EditorResult::Finished;
}

EditorResult SunPathMultiDayEditor::onMetaKey(unsigned key, bool down, MouseEvent*)
{
    // Up and Down go through the frames by a day here, whereas the single-day editor moves the
    // study's date.
    if (down && !stepFrameByArrow(key) && (key == MetaKey::Up || key == MetaKey::Down))
        changeFrameOnKeyPress(key == MetaKey::Up ? 1 : -1, true);
    return EditorResult::Continue;
}

} // namespace tlv
