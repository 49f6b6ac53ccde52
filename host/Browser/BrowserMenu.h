#pragma once

#include "BrowserTree.h"
#include "ShellMFC/Views/PopupMenu.h"

namespace tlv {

/// The context menu for the selected rows of the project browser.
Arr<PopupMenuItem> buildBrowserMenu(const ADocument& document, const Arr<TreeItemData>& selected);

} // namespace tlv
