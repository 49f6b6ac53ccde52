#pragma once

namespace tlv {

class ResourceId;
enum class SelectionIncrementMode : int;

/// What a click did to the selection.
enum class SelectionChange : int { Invalid = -1, Unchanged, Cleared, Reset, Added, Removed, Xored };

/// How clicks change the selection of a pick editor.
enum class SelectionMode : int {
    Toggle = 0,         ///< A press adds or removes what is under it.
    ToggleOrClear = 1,  ///< Likewise, but a press on nothing clears.
    ByModifierKeys = 2, ///< A click replaces; with Ctrl it adds, with Shift it removes, with both it toggles.
    Single = 3,         ///< A press replaces.
};

/// False, leaving `cursor` alone, for the mode that has no cursor of its own.
bool getCursorForSelectionIncrementMode(SelectionIncrementMode mode, ResourceId* cursor);

/// True for the old journals in which a press, not a click, selected.
bool selectOnButtonDown();

} // namespace tlv
