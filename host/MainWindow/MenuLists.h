#pragma once

namespace tlv {
namespace DebugModes {
class DebugMode;
}

/// What the Debug menu's list of switches does when one is chosen: the change is journaled, and the active document's
/// views and menus are brought up to date.
void switchDebugMode(DebugModes::DebugMode& mode, bool on);

} // namespace tlv
