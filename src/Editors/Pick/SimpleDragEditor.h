#pragma once

#include "ShellMFC/Editing/Editor.h"
#include "TalvoDB/Selection/Selection.h"

namespace tlv {

class Element;

/// Drags one pick, usually a grip, with the mouse: freely, or along the line to which its `MoveHelper` holds it.
/// It runs in the transaction of whoever starts it, and ends when the button comes up.
class SimpleDragEditor : public Editor {
public:
    /// Without a start point the drag is free, and begins where the mouse first moves.
    SimpleDragEditor(const Pick& pick, bool regenerateWhileDragging, const XYZ* startPoint);

    ResourceId statusPrompt() const override;
    ResourceId getCursorImpl() const override;
    EditorResult onMouseMove(MouseEvent* event) override;
    EditorResult onLButtonUp(MouseEvent* event) override;
    EditorResult onLoadEditor() override;
    Selection* getSelectionToHilite(bool) override { return &m_selection; }

private:
    Element* getDraggedElement() const;
    void regenerate(const char* caller);

    Pick m_pick;
    Selection m_selection;
    bool m_regenerateWhileDragging;
    std::optional<XYZ> m_startPoint;
    std::optional<XYZ> m_moveDirection;
    std::optional<XYZ> m_lastPoint;
    bool m_forbidden = false;
};

} // namespace tlv
