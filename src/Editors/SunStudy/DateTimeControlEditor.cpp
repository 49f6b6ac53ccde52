/*
 * Runs the in-canvas edit of a sun study's date or time and writes the result to its settings
 * element. onLoadEditor shows the stored moment in a picker; Enter or a click leads to
 * onUserCommit, which compares the picker's time with the one first shown, passes it through
 * validateDateTime and applyDateTime, and regenerates the document. Subclasses replace the
 * reading, checking and writing steps, so the commit sequence stays in one place. validateDateTime
 * has to run before applyDateTime, since it may alter the time and, for a single-day date, also
 * moves the study's end.
 */
#include "DateTimeControlEditor.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "ShellMFC/Editing/MouseEvent.h"
#include "ShellMFC/Views/CanvasInterface.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Sun/SunAnnotationElem.h"
#include "TalvoDB/Transactions/Regeneration.h"

#include <algorithm>

namespace tlv {
namespace {

constexpr ResourceId invalidInput{"IDS_INVALID_INPUT", 8334};
constexpr ResourceId invalidRange{"String_Talvo_SunStudyInvalidInput", 11963};
constexpr ResourceId startWord{"String_Talvo_SunStudyStart", 11957};
constexpr ResourceId endWord{"String_Talvo_SunStudyEnd", 11958};
constexpr ResourceId dateWord{"String_Talvo_SunStudyDate", 11959};
constexpr ResourceId timeWord{"String_Talvo_SunStudyTime", 11960};
constexpr ResourceId laterWord{"String_Talvo_SunStudyLater", 11961};
constexpr ResourceId earlierWord{"String_Talvo_SunStudyEarlier", 11962};
constexpr ResourceId betweenWords{"String_Talvo_SunStudyBetween", 11964};
constexpr ResourceId failedChange{"IDS_SUN_STUDY_CHANGE_FAILED"};

// The upper limit is applied first and the lower one last, so low wins if the two are ever
// crossed, where std::clamp would be undefined. With limits of 06:00 and 20:00, 21:30 becomes
// 20:00.
SunTime clampTime(SunTime time, SunTime low, SunTime high)
{
    return std::max(low, std::min(time, high));
}

// Takes the day from date and the hour and minute from time, both read through the study's clock,
// and drops the seconds: 3 June 00:00 with 5 May 14:30:45 gives 3 June 14:30:00.
SunTime withTimeOf(const SunClock& clock, SunTime date, SunTime time)
{
    const DateParts day = clock.parts(date), at = clock.parts(time);
    return clock.compose(day.year, day.month, day.day, at.hour, at.minute, 0);
}

} // namespace

DateTimeControlEditor::DateTimeControlEditor(ADocument* document, ElementId settingsId, const XYZ& position,
                                             const XYZ& direction, bool isTime)
    : m_settingsId(settingsId), m_position(position), m_direction(direction), m_control(isTime), m_document(document)
{
    if (!document)
        dbgWarn("Document is NULL");
    else if (!getSettings())
        dbgWarn("Date Control element not valid!");
}

DateTimeControlEditor::~DateTimeControlEditor() = default;

SunAndShadowSettings* DateTimeControlEditor::getSettings() const
{
    return m_document ? m_document->getElement<SunAndShadowSettings>(m_settingsId) : nullptr;
}

SunTime DateTimeControlEditor::getDateTime() const
{
    const SunAndShadowSettings* settings = getSettings();
    return settings ? settings->getDateAndTime_() : 0;
}

AString DateTimeControlEditor::getDisplayFormat() const
{
    return TimeFormatUtil::getTimeFormat(!isTime(), isTime());
}

EditorResult DateTimeControlEditor::onLoadEditor()
{
    const SunAndShadowSettings* settings = getSettings();
    CanvasInterface* canvas = getCanvasInterface();
    if (!settings || !canvas)
        return EditorResult::NoChange;
    // Kept for onUserCommit, where an equal time means that nothing was edited. getDateTime is
    // virtual, so a start or end editor shows its own moment here.
    m_shownTime = getDateTime();
    m_control.create(*canvas, settings->getClock(), m_shownTime, m_position);
    m_control.setFormat(getDisplayFormat());
    return EditorResult::Continue;
}

EditorResult DateTimeControlEditor::onUserCommit()
{
    SunTime time = m_control.getTime();
    // An untouched picker ends the edit before validation, which could otherwise clamp or move a
    // stored moment that the user never changed.
    if (time == m_shownTime)
        return EditorResult::Finished;
    StdMessage message(invalidInput);
    // Validation may change time through the pointer, so the value applied below is the adjusted
    // one. On refusal the control stays open with the focus, and Continue lets the user correct
    // the entry.
    if (!validateDateTime(&time, &message)) {
        stdMessageBox(message);
        m_control.setFocus();
        return EditorResult::Continue;
    }
    const bool changed = applyDateTime(time);
    m_control.destroyWindow();
    if (!changed)
        return EditorResult::Finished;
    getSettings()->markTouched();
    if (failed(m_document->regenerate(RegenerateOptions("DateTimeControlEditor::onUserCommit")))) {
        stdMessageBox(failedChange);
        return EditorResult::NoChange;
    }
    m_document->updateAllViews();
    return EditorResult::Finished;
}

EditorResult DateTimeControlEditor::onChar(unsigned character, MouseEvent*, bool* handled)
{
    if (character == Char::Escape) {
        *handled = true;
        return EditorResult::NoChange;
    }
    if (character != Char::Enter)
        return EditorResult::Continue;
    *handled = true;
    // The commit's own result is passed on, so a refused entry returns Continue and the edit goes
    // on.
    return onUserCommit();
}

EditorResult DateTimeControlEditor::onLButtonDown(MouseEvent*)
{
    return onUserCommit();
}

void DateTimeControlEditor::onAbortEditor()
{
    m_control.destroyWindow();
}

EditorResult DateTimeControlEditor::onViewChanged()
{
    if (const CanvasInterface* canvas = getCanvasInterface())
        m_control.onViewChanged(*canvas);
    return EditorResult::Continue;
}

bool DateTimeControlEditor::validateDateTime(SunTime* time, StdMessage*)
{
    // The limits are those of the entered moment's own day, read before *time is overwritten. An
    // entry outside them is adjusted, not refused, so the message stays unused.
    const SunAndShadowSettings* settings = getSettings();
    *time = clampTime(*time, settings->getSunrise(*time), settings->getSunset(*time));
    return true;
}

bool DateTimeControlEditor::applyDateTime(SunTime time)
{
    getSettings()->setStartDateAndTime(time);
    return true;
}

SunStudyDateTimeControlEditor::SunStudyDateTimeControlEditor(ADocument* document, ElementId settingsId,
                                                             const XYZ& position, const XYZ& direction, bool isTime,
                                                             bool isStart)
    : DateTimeControlEditor(document, settingsId, position, direction, isTime), m_isStart(isStart)
{
}

SunTime SunStudyDateTimeControlEditor::getDateTime() const
{
    const SunAndShadowSettings* settings = getSettings();
    if (!settings)
        return 0;
    return m_isStart ? settings->getStartDateAndTime_() : settings->getEndDateAndTime_();
}

// A time is held against the other end: with an end of 15:00, a start of 16:00 becomes 15:00. A
// date instead carries the end to the new day at its old clock time, so an end of 3 June 15:00
// becomes 5 June 15:00 when 5 June is picked.
bool SingleDateTimeControlEditor::validateDateTime(SunTime* time, StdMessage*)
{
    SunAndShadowSettings* settings = getSettings();
    const SunTime start = settings->getStartDateAndTime_(), end = settings->getEndDateAndTime_();
    if (isTime())
        *time = isStart() ? std::min(*time, end) : std::max(*time, start);
    else
        settings->setEndDateAndTime(withTimeOf(settings->getClock(), *time, end));
    return true;
}

bool SingleDateTimeControlEditor::applyDateTime(SunTime time)
{
    SunAndShadowSettings* settings = getSettings();
    const SunTime sunrise = settings->getSunrise(time), sunset = settings->getSunset(time);
    if (isTime()) {
        // An entered time replaces the sunrise-to-sunset range, so the flag is cleared before the
        // start or end is written.
        settings->setSunriseToSunset(false);
        if (isStart())
            settings->setStartDateAndTime(std::max(time, sunrise));
        else
            settings->setEndDateAndTime(std::min(time, sunset));
    } else if (settings->getSunriseToSunset()) {
        // With the flag set, the picked date only selects the day; the range runs from that day's
        // sunrise to its sunset.
        settings->setStartDateAndTime(sunrise);
        settings->setEndDateAndTime(sunset);
    } else {
        settings->setStartDateAndTime(clampTime(time, sunrise, sunset));
        // The end already lies on the new day, moved there by validateDateTime. Left on the old
        // day, it would be clamped to the new day's sunrise or sunset and lose its clock time.
        settings->setEndDateAndTime(clampTime(settings->getEndDateAndTime_(), sunrise, sunset));
    }
    return true;
}

// Checks without adjusting: *time and the study stay as they are, and the message is filled only
// on refusal.
bool MultiDateTimeControlEditor::validateDateTime(SunTime* time, StdMessage* message)
{
    const SunAndShadowSettings* settings = getSettings();
    const SunClock clock = settings->getClock();
    const SunTime start = settings->getStartDateAndTime_(), end = settings->getEndDateAndTime_();
    bool valid = false;
    if (!isTime()) {
        const SunTime newStart = isStart() ? *time : start, newEnd = isStart() ? end : *time;
        // From 1 June 10:00 to 2 June 09:00 is 23 hours and is refused; 2 June 10:00 passes, as
        // exactly one day is enough.
        valid = newStart + secondsPerDay <= newEnd;
    } else {
        const SunTime sunrise = settings->getSunrise(start), sunset = settings->getSunset(start);
        if (isStart()) {
            // The end is brought onto the day of *time, so only the times of day are compared. The
            // days between would otherwise let a start of 17:00 pass against an end of 15:00.
            valid = *time <= withTimeOf(clock, *time, end) && *time >= sunrise && *time <= sunset;
        } else {
            // The entered end is moved to the start's day first. With a start of 2 May 09:00 and
            // an end on 6 May, entering 08:00 gives 2 May 08:00, which is before the start and
            // refused.
            const SunTime newEnd = withTimeOf(clock, start, *time);
            valid = start <= newEnd && newEnd >= sunrise && newEnd <= sunset;
        }
    }
    if (valid)
        return true;
    const AString edited = AString::loadString(isStart() ? startWord : endWord);
    const AString other = AString::loadString(isStart() ? endWord : startWord);
    const AString kind = AString::loadString(isTime() ? timeWord : dateWord);
    AString second = AString::format("%s %s", other, kind);
    if (isTime())
        second += AString::loadString(betweenWords);
    const AString relation = AString::loadString(isStart() ? earlierWord : laterWord);
    *message = StdMessage(ResourceId(),
                          AString::formatRes(invalidRange, AString::format("%s %s", edited, kind), relation, second));
    return false;
}

bool MultiDateTimeControlEditor::applyDateTime(SunTime time)
{
    SunAndShadowSettings* settings = getSettings();
    // Written as entered, since validateDateTime has already refused what does not fit.
    isStart() ? settings->setStartDateAndTime(time) : settings->setEndDateAndTime(time);
    return true;
}

} // namespace tlv
