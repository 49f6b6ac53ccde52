#pragma once

#include "ShellMFC/Editing/EditorResult.h"

#include <memory>

namespace tlv {

class CanvasInterface;
class Editor;

/// Listens, for a pick editor, to the keys that the user types and to the end of the editors that it has started,
/// so that typing a number can open a dimension for editing.
///
/// Both operations answer whether the event is dealt with. An editor left in `newEditor` is run as a child.
class ListenDimHpr {
public:
    virtual ~ListenDimHpr() = default;

    virtual bool onChar(unsigned character, bool shift, bool control, CanvasInterface* canvas,
                        std::shared_ptr<Editor>* newEditor, EditorResult* result, bool* handled) = 0;
    virtual bool onChildFinished(EditorResult childResult, CanvasInterface* canvas, std::shared_ptr<Editor>* newEditor,
                                 EditorResult* result) = 0;
};

} // namespace tlv
