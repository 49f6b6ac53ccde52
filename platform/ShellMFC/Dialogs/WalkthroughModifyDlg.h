#pragma once

#include "Bedrock/Core/ElementId.h"
#include "ShellMFC/Dialogs/ADialogBar.h"

#include <memory>

namespace tlv {

class ADocument;
class Editor;

/// The bar of a walkthrough's path editor: Active Camera, Path, Add Key Point and Remove Key Point. A choice sets what
/// the path shows and hands the editor the tool that goes with it.
class WalkthroughModifyDlg final : public ADialogBar {
public:
    WalkthroughModifyDlg(std::weak_ptr<Editor> pathEditor, ADocument* document, ElementId viewer);

private:
    bool onControl(ControlId id) override;
    void onUpdateControls() override;

    std::weak_ptr<Editor> m_pathEditor;
    ADocument* m_document;
    ElementId m_viewerId;
};

} // namespace tlv
