#include "TimerWindowClass.h"

#include "ShellMFC/Editing/ManageEditing.h"

#include <QCoreApplication>
#include <QTimer>

#include <utility>

namespace tlv {

void TimerWindowClass::Start(ITimerAnimationCallback* callback, int intervalMs)
{
    Stop();
    m_timer = new QTimer(QCoreApplication::instance());
    QObject::connect(m_timer, &QTimer::timeout, [callback] {
        // A dialog or a progress report lets timers fire in the middle of another event.
        ManageEditing& editing = ManageEditing::instance();
        if (!editing.isDispatching())
            editing.runGuarded([callback] { callback->onAnimationTimer(); });
    });
    m_timer->start(intervalMs);
}

void TimerWindowClass::Stop()
{
    if (QTimer* timer = std::exchange(m_timer, nullptr)) {
        timer->stop();
        timer->deleteLater();
    }
}

} // namespace tlv
