#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Resources/CoreId.h"
#include "Bedrock/Text/AString.h"

#include <functional>
#include <optional>

namespace tlv {

/// A line of a context menu: a command, a sub-menu (it has children) or a separator.
struct PopupMenuItem {
    CoreId command;
    /// Empty for the command's own caption.
    AString caption;
    bool enabled = true;
    bool checked = false;
    Arr<PopupMenuItem> children;
    bool isSeparator = false;

    static PopupMenuItem separator() { return {.isSeparator = true}; }
};

/// Shows a context menu at the cursor and answers the command chosen, without running it. The choice is journaled.
/// Separators at either end or next to each other are left out.
std::optional<CoreId> trackPopupMenu(const Arr<PopupMenuItem>& items);

/// Chooses from a context menu in the user's place.
using PopupMenuOperator = std::function<std::optional<CoreId>(const Arr<PopupMenuItem>&)>;
/// Empty gives the menus back to the user. Answers the operator before.
PopupMenuOperator setPopupMenuOperator(PopupMenuOperator menuOperator);

} // namespace tlv
