#pragma once

namespace tlv {

/// The trays of the status bar through which the user picks the active workset and the design option being edited.
/// The main window holds them; this is how commands see them.
namespace WorksetAndDesignOptionOnStatusBar {

enum class Tray { Workset, DesignOptions };

/// With no project active the trays have nothing to offer.
bool needHideControls();
bool isStatusBarShown();
void setStatusBarShown(bool shown);
/// False without a main window or a tray.
bool hasTray(Tray tray);
bool isTrayVisible(Tray tray);
/// Shows or hides the trays as the profile and the active document say.
void refreshTrays();

} // namespace WorksetAndDesignOptionOnStatusBar
} // namespace tlv
