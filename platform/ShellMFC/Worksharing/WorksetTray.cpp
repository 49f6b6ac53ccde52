/*
 * Keeps one tray for the whole process and raises `changed` at each status update, even one that
 * repeats the old value.
 */
#include "WorksetTray.h"

#include "ShellMFC/Application/MFCMainFrameAccess.h"

namespace tlv {

void WorksetTray::updateModelStatus(bool active)
{
    m_active = active;
    changed.raise();
}

WorksetTray* getWorksetTray()
{
    static WorksetTray tray;
    return talvoGetMainFrmAccess() ? &tray : nullptr;
}

} // namespace tlv
