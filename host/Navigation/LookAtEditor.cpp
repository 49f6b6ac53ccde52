/*
 * Runs the pick of a face: a left click asks the canvas for the surface under the mouse, and a hit
 * is stored through m_picked and ends the editor.
 */
#include "LookAtEditor.h"

#include "ShellMFC/Canvas/Canvas.h"

namespace tlv {

ResourceId LookAtEditor::statusPrompt() const
{
    return ResourceId("IDS_LOOK_AT_PROMPT");
}

ResourceId LookAtEditor::getCursorImpl() const
{
    return ResourceId("IDC_HDLLOOK");
}

EditorResult LookAtEditor::onLButtonDown(MouseEvent* event)
{
    const std::optional<Plane> face = getCanvas()->surfaceAt({event->x, event->y});
    // A click beside every face keeps the editor running, so the user can try again.
    if (!face)
        return EditorResult::Continue;
    *m_picked = *face;
    return EditorResult::Finished;
}

} // namespace tlv
