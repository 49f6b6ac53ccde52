/*
 * Translates Qt's mouse, wheel, key and tooltip events on a view's widget into calls on
 * ManageWorkstationInput and the active editor, and lays the window out anew when its page is
 * resized. Presses, double clicks and wheel turns first go through activateFor, which makes this
 * window the active one; moves and releases are forwarded only if it is active already. A move
 * over an inactive window starts a timer instead, and a cursor that rests until it fires activates
 * the window too. During a journal replay or the dispatch of another event, the widget's events
 * are left to Qt.
 */
#include "ViewInputFilter.h"

#include "Bedrock/Journal/FYI.h"
#include "ManageViewWindows.h"
#include "ShellMFC/Editing/Editor.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Editing/TooltipDef.h"
#include "ShellMFC/Input/ManageWorkstationInput.h"
#include "ShellMFC/Qt/QtText.h"
#include "ViewWindow.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolTip>
#include <QWheelEvent>
#include <QWidget>

namespace tlv {
namespace {

/// A cursor that only crosses a window, on its way to a menu, does not pause for this long.
constexpr int restMilliseconds = 250;

// Ties a Qt button to the flag under which the workstation input knows it as held, and to the
// three kinds of event that it can cause.
struct MouseButton {
    Qt::MouseButton button;
    MouseEvent::Flag flag;
    MouseEvent::Kind down, up, doubleClick;
};

// A button that is not listed here, such as the back button, is ignored by onButton, though
// eventFilter still consumes its events.
constexpr MouseButton mouseButtons[] = {
    {Qt::LeftButton, MouseEvent::LeftButton, MouseEvent::Kind::LButtonDown, MouseEvent::Kind::LButtonUp,
     MouseEvent::Kind::LButtonDblClk},
    {Qt::MiddleButton, MouseEvent::MiddleButton, MouseEvent::Kind::MButtonDown, MouseEvent::Kind::MButtonUp,
     MouseEvent::Kind::MButtonDblClk},
    {Qt::RightButton, MouseEvent::RightButton, MouseEvent::Kind::RButtonDown, MouseEvent::Kind::RButtonUp,
     MouseEvent::Kind::RButtonDblClk},
};

struct KeyCode {
    Qt::Key key;
    unsigned code;
};

constexpr KeyCode metaKeys[] = {
    {Qt::Key_Shift, MetaKey::Shift}, {Qt::Key_Control, MetaKey::Control}, {Qt::Key_Left, MetaKey::Left},
    {Qt::Key_Up, MetaKey::Up},       {Qt::Key_Right, MetaKey::Right},     {Qt::Key_Down, MetaKey::Down},
};

// Looked at only when the keypad modifier is set, so that a 4 from the number row stays a
// character while a 4 from the numpad becomes NumpadLeft.
constexpr KeyCode numpadKeys[] = {
    {Qt::Key_4, MetaKey::NumpadLeft},
    {Qt::Key_8, MetaKey::NumpadUp},
    {Qt::Key_6, MetaKey::NumpadRight},
    {Qt::Key_2, MetaKey::NumpadDown},
};

// Keys that give no printable text. Qt reports Shift+Tab as Key_Backtab; it maps to the same
// Char::Tab, and Shift still reaches the receiver through the modifiers.
constexpr KeyCode characterKeys[] = {
    {Qt::Key_Tab, Char::Tab},     {Qt::Key_Backtab, Char::Tab},   {Qt::Key_Return, Char::Enter},
    {Qt::Key_Enter, Char::Enter}, {Qt::Key_Escape, Char::Escape}, {Qt::Key_Backspace, Char::Backspace},
};

template <std::size_t Count>
std::optional<unsigned> codeOf(const KeyCode (&keys)[Count], const QKeyEvent& event)
{
    for (const auto& [key, code] : keys) {
        if (key == event.key())
            return code;
    }
    return std::nullopt;
}

// With Num Lock off, Qt reports the numpad's 4 as Key_Left, still with the keypad modifier. The
// first table then has no match and the second gives MetaKey::Left.
std::optional<unsigned> metaKeyOf(const QKeyEvent& event)
{
    const auto numpadKey = event.modifiers() & Qt::KeypadModifier ? codeOf(numpadKeys, event) : std::nullopt;
    return numpadKey ? numpadKey : codeOf(metaKeys, event);
}

std::optional<unsigned> characterOf(const QKeyEvent& event)
{
    // UCS-4 lets a character that takes two UTF-16 units count as one. A control character is not
    // printable, so the text of a Tab falls through to the table.
    const auto typed = event.text().toUcs4();
    if (typed.size() == 1 && QChar::isPrint(typed.front()))
        return typed.front();
    return codeOf(characterKeys, event);
}

unsigned modifiersOf(const QInputEvent& event)
{
    return (event.modifiers() & Qt::ShiftModifier ? MouseEvent::Shift : 0u) |
           (event.modifiers() & Qt::ControlModifier ? MouseEvent::Control : 0u);
}

void sendMouse(MouseEvent::Kind kind, const QSinglePointEvent& event, int wheelDelta = 0)
{
    // Rounding down keeps pixels even across zero: a position of -0.5, just outside the widget,
    // becomes pixel -1 and not 0.
    const UV pixel{std::floor(event.position().x()), std::floor(event.position().y())};
    ManageWorkstationInput::instance().mouse(kind, pixel, modifiersOf(event), wheelDelta);
}

/// A person's input would upset a replay, or an event that is waiting behind a dialog or a progress report.
bool takesLiveInput()
{
    return !FYI::filePlaying() && !ManageEditing::instance().isDispatching();
}

} // namespace

ViewInputFilter::ViewInputFilter(ViewWindow& window) : m_window(window)
{
    // The page is watched for its resizes alone, the canvas widget for input. Both must exist by
    // now, so the window creates them before this filter.
    window.page().installEventFilter(this);
    window.widget()->installEventFilter(this);
    // Each start() during a move begins the interval again, so the timer fires only after 250 ms
    // without another move.
    m_restTimer.setSingleShot(true);
    m_restTimer.setInterval(restMilliseconds);
    connect(&m_restTimer, &QTimer::timeout, this, [this] { activateForRestingCursor(); });
}

bool ViewInputFilter::eventFilter(QObject* watched, QEvent* event)
{
    // Comes before the check for live input, because the layout has to follow the page during a
    // replay as well.
    if (watched == &m_window.page()) {
        if (event->type() == QEvent::Resize)
            m_window.layOut();
        return false;
    }
    if (!takesLiveInput())
        return false;

    switch (event->type()) {
    case QEvent::MouseMove:
        onMove(static_cast<QMouseEvent&>(*event));
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        onButton(static_cast<QMouseEvent&>(*event));
        return true;
    case QEvent::Wheel:
        onWheel(static_cast<QWheelEvent&>(*event));
        return true;
    case QEvent::Leave:
        onLeave();
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // Here the handler decides: a key that means nothing to the workstation input stays with
        // Qt.
        return onKey(static_cast<QKeyEvent&>(*event));
    case QEvent::ToolTip:
        showTooltip(static_cast<QHelpEvent&>(*event));
        return true;
    default:
        return false;
    }
}

bool ViewInputFilter::isActive() const
{
    return CanvasInterface::getActiveCanvasInterface() == &m_window;
}

bool ViewInputFilter::activateFor(const QSinglePointEvent& event)
{
    if (isActive())
        return true;
    // A window that holds the capture, as in the middle of a drag, stays active, and the caller
    // drops its event.
    const CanvasInterface* active = CanvasInterface::getActiveCanvasInterface();
    if (active && active->hasCapture())
        return false;

    // Opening a view can destroy this window and this filter with it. The address is therefore
    // kept in a local and only compared; isActive() would read a member that may be gone.
    const CanvasInterface* window = &m_window;
    ManageViewWindows::instance().openViewForUser(*m_window.getDBView());
    if (CanvasInterface::getActiveCanvasInterface() != window)
        return false;
    // Tells the newly active window where the cursor is, ahead of the press or wheel turn that the
    // caller sends next.
    sendMouse(MouseEvent::Kind::Move, event);
    return true;
}

void ViewInputFilter::activateForRestingCursor()
{
    const ManageEditing& editing = ManageEditing::instance();
    const QWidget& widget = *m_window.widget();
    const bool isTyping = qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr;
    // Tested when the timer fires, since any of this can change while the cursor rests. Only a
    // window of the active document is activated by hovering, and never while a line edit has the
    // focus or a popup is open.
    if (!takesLiveInput() || !editing.isIdle() || editing.getActiveDocument() != m_window.getADocument() ||
        !widget.isActiveWindow() || QApplication::activePopupWidget() || isTyping)
        return;
    // The timer brings no event, so a move without buttons is made up from the cursor's present
    // position.
    const QPointF position = widget.mapFromGlobal(QCursor::pos());
    activateFor(
        QMouseEvent(QEvent::MouseMove, position, position, Qt::NoButton, {}, QApplication::keyboardModifiers()));
}

void ViewInputFilter::onMove(const QMouseEvent& event)
{
    // A dialog that opens at a press swallows the release, which belongs where the cursor was then.
    ManageWorkstationInput& input = ManageWorkstationInput::instance();
    // If the input holds the left button but the event reports none, the left button's release
    // goes out and this move is not sent. A second missed release waits for the next move, as the
    // call may have destroyed this filter.
    for (const MouseButton& button : mouseButtons) {
        if (input.isHeld(button.flag) && !(event.buttons() & button.button))
            return input.mouse(button.up, input.lastPosition());
    }
    // Over an inactive window, a move with a button down does not start the timer, so dragging
    // something across does not activate it.
    if (isActive())
        sendMouse(MouseEvent::Kind::Move, event);
    else if (event.buttons() == Qt::NoButton)
        m_restTimer.start();
}

void ViewInputFilter::onButton(const QMouseEvent& event)
{
    const auto* button = std::ranges::find(mouseButtons, event.button(), &MouseButton::button);
    if (button == std::end(mouseButtons))
        return;

    // A release is sent only if its press is still held. That drops the release of a press that
    // activateFor refused, and one that onMove has already made up for.
    if (event.type() == QEvent::MouseButtonRelease) {
        if (isActive() && ManageWorkstationInput::instance().isHeld(button->flag))
            sendMouse(button->up, event);
    } else if (activateFor(event)) {
        // Qt delivers a double click as press, release, double click, release, so the double click
        // stands in the place of a second press.
        sendMouse(event.type() == QEvent::MouseButtonPress ? button->down : button->doubleClick, event);
    }
}

void ViewInputFilter::onWheel(const QWheelEvent& event)
{
    // A purely sideways scroll has a y of 0 and does not even activate the window. Qt counts in
    // eighths of a degree, so a usual notch of 15 degrees arrives as 120.
    if (event.angleDelta().y() != 0 && activateFor(event))
        sendMouse(MouseEvent::Kind::Wheel, event, event.angleDelta().y());
}

void ViewInputFilter::onLeave()
{
    // Otherwise the timer could activate this window after the cursor has left it.
    m_restTimer.stop();
    // While the mouse is captured, a drag may go on outside the widget and is not reported as a
    // leave.
    if (isActive() && !m_window.hasCapture())
        ManageWorkstationInput::instance().mouseLeave();
}

bool ViewInputFilter::onKey(const QKeyEvent& event)
{
    const bool down = event.type() == QEvent::KeyPress;
    ManageWorkstationInput& input = ManageWorkstationInput::instance();
    if (const auto key = metaKeyOf(event)) {
        const bool isModifier = *key == MetaKey::Shift || *key == MetaKey::Control;
        // A held arrow key sends a press for each repeat, but held Shift or Control sends only the
        // first. Releases that come from auto-repeat are dropped, yet all of these events count as
        // handled.
        if (!event.isAutoRepeat() || (down && !isModifier))
            input.metaKey(*key, down, modifiersOf(event));
        return true;
    }

    const auto character = characterOf(event);
    if (character && down) {
        // After Tab it would name what is no longer highlighted.
        QToolTip::hideText();
        input.character(*character, modifiersOf(event));
    }
    // The release of a character key is consumed without being sent, since characters are input on
    // the press alone.
    return character.has_value();
}

void ViewInputFilter::showTooltip(const QHelpEvent& event) const
{
    Editor* editor = ManageEditing::instance().getActiveEditor();
    if (!editor || !isActive())
        return;

    TooltipDef tooltip;
    AString text;
    // The status prompt takes the place of a missing tooltip, unless the tooltip is marked as
    // suppressible.
    ManageEditing::instance().runGuarded([&] {
        editor->getTooltipIndependentOfStatusPrompt(&tooltip);
        text = tooltip.getTooltip();
        if (!tooltip.hasTooltip() && !tooltip.isSuppressible())
            editor->getStatusPrompt(&text);
    });
    if (text.empty())
        return QToolTip::hideText();

    // Names come from the model and must not be read as markup. The tooltip goes as soon as the cursor moves on.
    constexpr int reach = 4;
    // For a cursor at (100, 50) the rectangle runs from (96, 46) to (104, 54); Qt hides the
    // tooltip once the cursor leaves it. The pre style keeps line breaks and runs of spaces.
    QToolTip::showText(event.globalPos(), "<p style='white-space:pre'>" + toQString(text).toHtmlEscaped() + "</p>",
                       m_window.widget(), QRect(event.pos(), QSize(1, 1)).adjusted(-reach, -reach, reach, reach));
}

} // namespace tlv
