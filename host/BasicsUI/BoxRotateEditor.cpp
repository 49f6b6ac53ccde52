/*
 * Turns a box while the mouse is captured, until the button is released. Only the box's id is
 * kept, and it is looked up again at each event. Each turn is measured from where the grip is now,
 * so no start angle has to be remembered.
 */
#include "BoxRotateEditor.h"

#include "ShellMFC/Editing/MouseEvent.h"
#include "TalvoDB/Boxes/BoxBase.h"
#include "TalvoDB/Document/ADocument.h"

namespace tlv {

BoxRotateEditor::BoxRotateEditor(const BoxBase& box) : m_boxId(box.getId())
{
    m_hilite.setSelected(m_boxId);
}

ResourceId BoxRotateEditor::statusPrompt() const
{
    return ResourceId("IDS_ROTATE_BOX_PROMPT");
}

ResourceId BoxRotateEditor::getCursorImpl() const
{
    return ResourceId("IDC_HDLORBIT");
}

EditorResult BoxRotateEditor::onLoadEditor()
{
    const auto* box = getADocument()->getElement<BoxBase>(m_boxId);
    // A box that is gone or pinned is turned down before the mouse is captured.
    if (!box || box->isPinned())
        return EditorResult::NoChange;
    setCapture();
    return EditorResult::Continue;
}

EditorResult BoxRotateEditor::onMouseMove(MouseEvent* event)
{
    auto* box = getADocument()->getElement<BoxBase>(m_boxId);
    if (!box)
        return EditorResult::NoChange;

    const XYZ grip = box->getBoxProperties(getDBView()).rotationPoint;
    const std::optional<XYZ> cursor = Plane::horizontal(grip.z).intersect({event->point, event->direction});
    if (!cursor)
        return EditorResult::Continue;

    // Heights are dropped, so only the turn seen from above counts. With the grip at (1, 0) and
    // the cursor at (0, 1) from the centre, the cross product is 1 and the dot product 0: a
    // quarter turn counterclockwise.
    const XYZ from = (grip - box->getCenter()).withZ(0);
    const XYZ to = (*cursor - box->getCenter()).withZ(0);
    box->transform(Trf::rotation(XYZ::basisZ(), std::atan2(from.cross(to).z, from.dot(to)), box->getCenter()));
    dynamicRedrawRequest();
    return EditorResult::Continue;
}

EditorResult BoxRotateEditor::onLButtonUp(MouseEvent*)
{
    return EditorResult::Finished;
}

} // namespace tlv
