/*
 * Pushes the wait cursor onto Qt's override stack and pops it again, so scopes can nest.
 */
#include "WaitCursorScope.h"

#include <QCursor>
#include <QGuiApplication>

namespace tlv {

WaitCursorScope::WaitCursorScope()
{
    if (qGuiApp)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursorScope::~WaitCursorScope()
{
    if (qGuiApp)
        QGuiApplication::restoreOverrideCursor();
}

} // namespace tlv
