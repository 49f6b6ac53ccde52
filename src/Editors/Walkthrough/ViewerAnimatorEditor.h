#pragma once

#include "Bedrock/Core/ElementId.h"
#include "ShellMFC/Editing/Editor.h"

namespace tlv {

class ViewerAnimatorDlg;

/// Plays the animation of a view's viewer with the animation bar, keeping the viewer selected. Cancel ends it.
class ViewerAnimatorEditor final : public Editor {
public:
    ViewerAnimatorEditor(ADocument* document, ElementId viewer);
    ~ViewerAnimatorEditor() override;

    ViewerAnimatorDlg* getBar() const { return m_bar.get(); }

    ResourceId statusPrompt() const override { return getNoStatusPrompt(); }
    EditorResult onLoadEditor() override;
    bool onCommand(CoreId command, EditorResult* result) override;

private:
    ADocument* m_document;
    ElementId m_viewerId;
    Owner<ViewerAnimatorDlg> m_bar;
};

} // namespace tlv
