/*
 * Filters the whole application's events while a watch lives: keyboard, mouse button and wheel
 * events are swallowed, and the others, painting among them, go on to their receivers.
 */
#include "EscapeWatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

namespace tlv {

class EscapeWatch::Filter final : public QObject {
public:
    bool held = false;

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            // Or-ing keeps an Escape noted when another key is pressed after it.
            held |= static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
            return true;
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            return true;
        default:
            return false;
        }
    }
};

EscapeWatch::EscapeWatch() : m_filter(std::make_unique<Filter>())
{
    QCoreApplication::instance()->installEventFilter(m_filter.get());
}

EscapeWatch::~EscapeWatch()
{
    QCoreApplication::instance()->removeEventFilter(m_filter.get());
}

bool EscapeWatch::isHeld()
{
    // The filter sees a key only when its event is delivered, so the queue is emptied before the
    // flag is read.
    QCoreApplication::processEvents();
    return m_filter->held;
}

} // namespace tlv
