#pragma once

#include "BrowserTree.h"

namespace tlv {

/// Why the view, type or family of a row cannot have this name, for the user; empty when it can.
AString objectionToRename(const ADocument& document, const TreeItemData& row, const AString& name);
/// Ends the running tool, and is one undo step.
void renameRow(ADocument& document, const TreeItemData& row, const AString& name);

} // namespace tlv
