#pragma once

#include "ShellMFC/Views/PopupMenu.h"

namespace tlv {

class CanvasInterface;
class Pick;

/// The menu that a right click opens in a view: the commands that the element of `pick` offers, if there is one, and
/// the commands of the layout that need no element and can run now.
Arr<PopupMenuItem> buildContextMenu(const CanvasInterface& canvas, const Pick* pick);

} // namespace tlv
