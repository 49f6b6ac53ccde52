/*
 * Lays Qt widgets over a view and ties their life, focus and input to the editing session. An
 * event filter sends Enter and Escape to the input manager and holds back input while a file plays
 * or a command is dispatched. Value controls also enter themselves in a shared list, whose last
 * entry receives the text replayed from a journal. A control stays usable after its widget has
 * gone, as its methods check for that.
 */
#include "CanvasControl.h"

#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Journal/JournalPlayer.h"
#include "Bedrock/Objects/Singleton.h"
#include "DrawKernel/Nodes/GRichText.h"
#include "DrawKernel/View/GView.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Input/ManageWorkstationInput.h"
#include "ShellMFC/Views/CanvasInterface.h"

#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace tlv {
namespace {

constexpr char typeRecord[] = "Type";

/// How far the text of a control lies inside its frame, in pixels.
constexpr int textInset = 6;

// In the order of placing, newest last. The pointers are not owned: place adds them and the
// destructor takes them out.
Arr<CanvasValueControl*>& liveValueControls()
{
    return singleton<Arr<CanvasValueControl*>>();
}

void playTypedText(const JournalEntry& entry)
{
    CanvasValueControl* control = CanvasValueControl::getActive();
    if (!control)
        throw JournalFormatError("No value is being edited in the view.");
    if (const AString text = entry.at(0).asString(); !control->enterText(text))
        throw JournalFormatError(AString::format("\"%s\" is not among the choices.", text));
}

const JournalAction typeAction{typeRecord, playTypedText};

/// The place along one axis at which a control of this length is wholly within the canvas.
int keptInSight(double place, int length, int canvasLength)
{
    // On a canvas of 800 a control of 90 gets no further than 710. One longer than the canvas
    // gives 0, which keeps the bounds of the clamp in order and shows its beginning.
    const double last = std::max(canvasLength - length, 0);
    return static_cast<int>(std::lround(std::isfinite(place) ? std::clamp(place, 0.0, last) : 0));
}

} // namespace

/// Owns the widget, and takes from it the input that is not its own.
class CanvasControl::Window final : public QObject {
public:
    explicit Window(QWidget* widget) : m_widget(widget)
    {
        widget->setAttribute(Qt::WA_NoMousePropagation);
        widget->installEventFilter(this);
        // Direct children get the filter as well, since the line edit of an editable combo box
        // receives the keys itself. Children that are windows are left alone.
        for (QWidget* part : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!part->isWindow())
                part->installEventFilter(this);
        }
    }

    ~Window() override
    {
        // The pointer is null if Qt has already deleted the widget, for instance along with its
        // parent.
        if (!m_widget)
            return;
        QWidget* canvas = m_widget->parentWidget();
        // Asked before anything changes. The proxy has to go before the canvas takes the focus, or
        // the focus would be passed straight back to this widget.
        const bool hadFocus = m_widget->hasFocus();
        if (canvas->focusProxy() == m_widget)
            canvas->setFocusProxy(nullptr);
        if (hadFocus)
            canvas->setFocus();
        // Qt may still be delivering to the widget the event that ended it.
        m_widget->hide();
        m_widget->deleteLater();
    }

    QWidget* widget() const { return m_widget; }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (!event->isInputEvent())
            return false;
        if (FYI::filePlaying() || ManageEditing::instance().isDispatching())
            return true;
        return event->type() == QEvent::KeyPress && takesKey(static_cast<QKeyEvent*>(event)->key());
    }

    /// This object may be gone afterwards.
    static bool takesKey(int key)
    {
        // The focus stays where it is, and the editor does not hear of modifiers that only serve the typing.
        constexpr int swallowedKeys[] = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Shift, Qt::Key_Control};
        const bool isEnter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (!isEnter && key != Qt::Key_Escape)
            return contains(swallowedKeys, key);
        // The editor may destroy the control in this call, so nothing after it touches a member.
        ManageWorkstationInput::instance().character(isEnter ? Char::Enter : Char::Escape);
        return true;
    }

    QPointer<QWidget> m_widget;
};

CanvasControl::CanvasControl() = default;

CanvasControl::~CanvasControl() = default;

void CanvasControl::adopt(QWidget* widget)
{
    m_window = std::make_unique<Window>(widget);
    widget->show();
}

QWidget* CanvasControl::widget() const
{
    return m_window ? m_window->widget() : nullptr;
}

ClientRect CanvasControl::getClientRect() const
{
    const QRect frame = widget() ? widget()->geometry() : QRect();
    // Right and bottom lie just past the last pixel: a widget at 10 with a width of 90 gives 100,
    // where QRect::right() would give 99.
    return {frame.x(), frame.y(), frame.x() + frame.width(), frame.y() + frame.height()};
}

void CanvasControl::setFocus()
{
    if (widget())
        widget()->setFocus();
}

void CanvasControl::destroyWindow()
{
    m_window.reset();
}

void CanvasControl::hide()
{
    if (widget())
        widget()->hide();
}

CanvasValueControl::~CanvasValueControl()
{
    std::erase(liveValueControls(), this);
}

CanvasValueControl* CanvasValueControl::getActive()
{
    const Arr<CanvasValueControl*>& controls = liveValueControls();
    // If the newest control has lost its window the answer is null, not an older control.
    return !controls.empty() && controls.back()->widget() ? controls.back() : nullptr;
}

// The widget must have its final size by now, because onViewChanged aligns and clamps by it.
void CanvasValueControl::place(CanvasInterface& canvas, QWidget* widget, const XYZ& location, TextAlign align)
{
    m_location = location;
    m_align = align;
    widget->setObjectName("canvasValue");
    adopt(widget);
    liveValueControls().push_back(this);
    onViewChanged(canvas);

    // Panning or zooming meanwhile gives the canvas the focus, and must not interrupt the typing.
    canvas.widget()->setFocusProxy(widget);
    setFocus();
}

void CanvasValueControl::onViewChanged(const CanvasInterface& canvas)
{
    if (!widget())
        return;
    const GView& view = *canvas.getGView();
    const QSize size = widget()->size();
    const XYZ page = view.localToPage(m_location);
    // The point belongs to the text, not to the frame, so the inset comes off both sides: a
    // control of 90 by 24 has room for text of 78 by 12. The moves below take the inset off again
    // to get from the text to the corner of the frame.
    const UV toText = getTextOriginOffsets(m_align, size.width() - 2 * textInset, size.height() - 2 * textInset);
    widget()->move(keptInSight(page.x + toText.u - textInset, size.width(), view.width()),
                   keptInSight(page.y - toText.v - textInset, size.height(), view.height()));
}

void CanvasValueControl::journalText(const AString& text)
{
    ManageWorkstationInput::instance().record(JournalEntry(typeRecord).add(text));
}

AString adjustForReadingDirection(const AString& text)
{
    constexpr std::u16string_view marks = u"\u061c\u200e\u200f\u202a\u202b\u202d\u202e\u202c\u2066\u2067\u2068\u2069";
    AString plain;
    for (const char16_t unit : text) {
        if (marks.find(unit) == marks.npos)
            plain += unit;
    }
    return plain;
}

} // namespace tlv
