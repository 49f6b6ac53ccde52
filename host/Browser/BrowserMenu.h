#pragma once

#include "BrowserTree.h"
#include "ShellMFC/Views/PopupMenu.h"

namespace tlv {

/// The context menu for the selected rows of the project browser.
Arr<PopupMenuItem> buildBrowserMenu(const ADocument& document, const Arr<TreeItemData>& selected);
/// Whether one of the menu's commands changes the model, or writes it elsewhere: all but those that only show.
bool browserCommandChangesTheModel(CoreId command);

} // namespace tlv
