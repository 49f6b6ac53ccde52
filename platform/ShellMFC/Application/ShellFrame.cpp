/*
 * Looks the main window up anew at each call and returns null when there is none, so the pointers
 * should not be kept.
 */
#include "ShellFrame.h"

#include "MFCMainFrameAccess.h"

#include <QMainWindow>

namespace tlv::ShellFrame {

QWidget* mainWidget()
{
    MFCMainFrameAccess* frame = talvoGetMainFrmAccess();
    return frame ? &frame->mainWindow() : nullptr;
}

QWidget* optionBarStrip()
{
    MFCMainFrameAccess* frame = talvoGetMainFrmAccess();
    return frame ? &frame->optionBarStrip() : nullptr;
}

QStatusBar* statusBar()
{
    // `QMainWindow` creates an empty status bar here if it has none yet.
    MFCMainFrameAccess* frame = talvoGetMainFrmAccess();
    return frame ? frame->mainWindow().statusBar() : nullptr;
}

} // namespace tlv::ShellFrame
