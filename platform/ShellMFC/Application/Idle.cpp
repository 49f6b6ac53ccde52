#include "Idle.h"

#include "ApplicationEvents.h"
#include "Bedrock/Core/ScopedValue.h"
#include "Bedrock/Events/MainThreadQueue.h"
#include "ShellMFC/Editing/ManageEditing.h"

#include <QCoreApplication>
#include <QTimer>

#include <utility>

namespace tlv {
namespace {

bool idleRequested = false;
bool idleRunning = false;

} // namespace

void requestIdle()
{
    if (idleRunning || !QCoreApplication::instance() || std::exchange(idleRequested, true))
        return;
    QTimer::singleShot(0, QCoreApplication::instance(), &processRequestedIdle);
}

void processIdle()
{
    // An event that is still under way, behind a dialog, asks again when it ends.
    idleRequested = false;
    ManageEditing& editing = ManageEditing::instance();
    if (editing.isDispatching())
        return;

    const ScopedValue running(idleRunning, true);
    if (getMainThreadInfo().hasQueuedFunctors())
        editing.runGuarded([] { getMainThreadInfo().runQueuedFunctors(); });
    editing.runGuarded([] { IdleEvent().raise(); });
}

void processRequestedIdle()
{
    if (idleRequested)
        processIdle();
}

MainThreadQueueServer::MainThreadQueueServer()
{
    getMainThreadInfo().setWakeUp(
        [] { QMetaObject::invokeMethod(QCoreApplication::instance(), &requestIdle, Qt::QueuedConnection); });
}

MainThreadQueueServer::~MainThreadQueueServer()
{
    getMainThreadInfo().setWakeUp({});
    idleRequested = false;
}

} // namespace tlv
