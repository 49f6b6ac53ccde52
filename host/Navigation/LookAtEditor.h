#pragma once

#include "ShellMFC/Editing/Editor.h"

namespace tlv {

struct Plane;

/// Has the user click the face that the view is to look at squarely.
class LookAtEditor final : public Editor {
public:
    /// `picked` must outlive the editor, and stays as it is unless a face is clicked.
    explicit LookAtEditor(Plane* picked) : m_picked(picked) {}

    ResourceId statusPrompt() const override;
    ResourceId getCursorImpl() const override;
    EditorResult onLButtonDown(MouseEvent* event) override;

private:
    Plane* m_picked;
};

} // namespace tlv
