/*
 * Drains pending work in order: idle work first, then deferred deletions, then the toolkit's
 * events.
 */
#include "ManageMessageHooks.h"

#include "Idle.h"

#include <QCoreApplication>

namespace tlv {

void ManageMessageHooks::waitUntilAllEventsAreProcessed(const AString&)
{
    processIdle();
    // `processEvents` does not reliably carry out `deleteLater`, so these deletions are sent
    // explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace tlv
