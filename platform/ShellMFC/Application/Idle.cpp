#include "Idle.h"

#include "ApplicationEvents.h"
#include "Bedrock/Core/ScopedValue.h"
#include "Bedrock/Events/MainThreadQueue.h"
#include "ShellMFC/Editing/ManageEditing.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <utility>

namespace tlv {
namespace {

bool idleRequested = false;
bool idleRunning = false;
/// The toolkit that holds a call of `runPostedIdle` not yet made. A burst of events that each ask for idle work posts
/// one call, and a toolkit that is gone holds none.
QPointer<QCoreApplication> postedIn;

void runPostedIdle()
{
    postedIn.clear();
    processRequestedIdle();
}

} // namespace

void requestIdle()
{
    QCoreApplication* toolkit = QCoreApplication::instance();
    if (idleRunning || !toolkit || std::exchange(idleRequested, true) || postedIn == toolkit)
        return;
    postedIn = toolkit;
    QTimer::singleShot(0, toolkit, &runPostedIdle);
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
