#pragma once

class QStatusBar;
class QWidget;

/// The places in the main window where dialogs, option bars and progress go. Each is null without a main window.
namespace tlv::ShellFrame {

QWidget* mainWidget();
/// Has a horizontal box layout, whose last item is a stretch.
QWidget* optionBarStrip();
QStatusBar* statusBar();

} // namespace tlv::ShellFrame
