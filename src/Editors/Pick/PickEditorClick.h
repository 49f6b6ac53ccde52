#pragma once

#include "TalvoUI/Editors/Pick/PickEditor.h"

namespace tlv {

/// Where in a gesture of the mouse an event stands.
struct PickEditor::Click {
    bool buttonDown = false;
    /// The button came up without the cursor having moved.
    bool completed = false;
    /// The press selects at once, so that what it selects can be dragged.
    bool pressAndDrag = false;
    /// The event is the move that starts a drag.
    bool dragStart = false;
};

/// What became of paste mode when a click tried to end it.
struct PickEditor::PasteEnd {
    bool tried = false;
    bool ended = false;
    Err error = Err::Success;
};

/// Answers `result`. A snap override ends with the editor that it was meant for.
EditorResult withSnapOverrideEnding(EditorResult result);

/// Whether a press with these modifier keys selects at once.
bool pressAndDragAllowed(const MouseEvent& event);

} // namespace tlv
