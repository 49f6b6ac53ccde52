#pragma once

#include "ShellMFC/Editing/Editor.h"
#include "TalvoDB/Selection/Selection.h"

namespace tlv {

class BoxBase;

/// Turns a box about the vertical through its centre, so that its rotation grip follows the cursor.
class BoxRotateEditor final : public Editor {
public:
    explicit BoxRotateEditor(const BoxBase& box);

    ResourceId statusPrompt() const override;
    ResourceId getCursorImpl() const override;
    Selection* getSelectionToHilite(bool) override { return &m_hilite; }

    EditorResult onLoadEditor() override;
    EditorResult onMouseMove(MouseEvent* event) override;
    EditorResult onLButtonUp(MouseEvent* event) override;

private:
    ElementId m_boxId;
    Selection m_hilite;
};

} // namespace tlv
