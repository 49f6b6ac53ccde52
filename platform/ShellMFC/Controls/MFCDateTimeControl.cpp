/*
 * Shows a date or a time of day in a Qt editor on a canvas and turns it back into a moment.
 * `create` splits the opening value into local parts of the clock and keeps both; `getTime` lays
 * the edited half over those parts and composes them with the same clock. User changes are
 * journaled through a signal, which `enterText` holds back.
 */
#include "MFCDateTimeControl.h"

#include "ShellMFC/Qt/QtText.h"
#include "ShellMFC/Views/CanvasInterface.h"

#include <QDateTimeEdit>

namespace tlv {
namespace {

constexpr int controlHeight = 24;
constexpr int controlWidth = 130;

QDateTime toQDateTime(const DateParts& parts)
{
    return QDateTime(QDate(parts.year, parts.month, parts.day), QTime(parts.hour, parts.minute, parts.second));
}

QDateTimeEdit* editOf(QWidget* widget)
{
    return static_cast<QDateTimeEdit*>(widget);
}

/// What is typed replaces the chosen part, as it does after Up or Down.
void chooseFirstPart(QDateTimeEdit& edit)
{
    edit.setCurrentSectionIndex(0);
    edit.setSelectedSection(edit.sectionAt(0));
}

} // namespace

void MFCDateTimeControl::create(CanvasInterface& canvas, const SunClock& clock, SunTime value, const XYZ& position)
{
    m_clock = clock;
    m_opened = clock.parts(value);
    auto* edit = new QDateTimeEdit(canvas.widget());
    edit->setDateTimeRange(toQDateTime(earliest), toQDateTime(latest));
    edit->setDateTime(toQDateTime(m_opened));
    edit->setCalendarPopup(!m_isTime);
    edit->resize(controlWidth, controlHeight);
    place(canvas, edit, position, {HorizontalAlign::Left, VerticalAlign::Middle});
    // Connected after the opening value is set, so that showing it writes nothing to the journal.
    QObject::connect(edit, &QDateTimeEdit::dateTimeChanged,
                     [edit](const QDateTime&) { journalText(toAString(edit->text())); });
    edit->setFocus();
    chooseFirstPart(*edit);
}

void MFCDateTimeControl::setFormat(const AString& format)
{
    if (widget()) {
        editOf(widget())->setDisplayFormat(toQString(format));
        chooseFirstPart(*editOf(widget()));
    }
}

SunTime MFCDateTimeControl::getTime() const
{
    // A time control opened at 2024-03-05 14:30:20 and now showing 09:15 gives 2024-03-05
    // 09:15:00. A date control changed to 2024-06-01 gives 2024-06-01 14:30:20.
    DateParts parts = m_opened;
    if (widget()) {
        const QDateTime shown = editOf(widget())->dateTime();
        if (m_isTime) {
            parts.hour = shown.time().hour(), parts.minute = shown.time().minute(), parts.second = 0;
        } else {
            parts.year = shown.date().year(), parts.month = shown.date().month(), parts.day = shown.date().day();
        }
    }
    return m_clock.compose(parts);
}

AString MFCDateTimeControl::getText() const
{
    return widget() ? toAString(editOf(widget())->text()) : AString();
}

bool MFCDateTimeControl::enterText(const AString& text)
{
    QDateTimeEdit* edit = widget() ? editOf(widget()) : nullptr;
    if (!edit)
        return false;
    const QDateTime parsed = QDateTime::fromString(toQString(text), edit->displayFormat());
    // The format may hold just one half, so the other is taken from the editor, not from the
    // parsed text.
    const QDateTime kept = m_isTime ? QDateTime(edit->date(), parsed.time()) : QDateTime(parsed.date(), edit->time());
    if (!parsed.isValid() && !(m_isTime ? parsed.time().isValid() : parsed.date().isValid()))
        return false;
    // Refused here because the editor does not report a value outside its range to the caller.
    if (kept < edit->minimumDateTime() || kept > edit->maximumDateTime())
        return false;
    // Without this the signal connected in `create` would journal the entered text as if the user
    // had typed it.
    const QSignalBlocker quiet(edit);
    edit->setDateTime(kept);
    return true;
}

} // namespace tlv
