#pragma once

#include "DrawKernel/Picks/PickFilter.h"
#include "TalvoUI/Editors/Pick/PickEditor.h"

namespace tlv {

class WalkthroughModifyDlg;

/// Lets the pick editor of a walkthrough's path pick its controls and nothing else.
class WalkthroughFilter final : public PickFilter {
    TLV_RUNTIME_CLASS(WalkthroughFilter, PickFilter);

public:
    bool allowElement(const Element* element) override;
    bool allowPick(const ADocument*, const Pick&, const XYZ&, const GView*) override { return false; }

    ElementId viewerId;
};

/// Edits the path of a walkthrough in a view. The path shows the controls that the path bar chose; pressing one
/// drags it, and the bar's Add and Remove Key Point hand the editor a tool of their own. A click away from the path
/// asks whether to stop.
class WalkthroughEditEditor final : public PickEditor {
public:
    WalkthroughEditEditor(ADocument* document, ElementId viewer);
    ~WalkthroughEditEditor() override;

    /// Ends the running tool and starts the one that the representation flag names.
    void switchTool();

    ResourceId statusPrompt() const override { return getNoStatusPrompt(); }
    bool restartOnViewSwitch() const override { return false; }
    Selection* getSelectionToHilite(bool) override;
    EditorResult onLoadEditor() override;
    EditorResult processLButtonDown(MouseEvent* event) override;
    bool onCommand(CoreId command, EditorResult* result) override;
    EditorResult onChildFinished(EditorResult result) override;
    void onAbortEditor() override;

private:
    void showControls();
    void leave();

    ADocument* m_document;
    ElementId m_viewerId;
    Owner<WalkthroughModifyDlg> m_bar;
    WalkthroughFilter m_filter;
};

} // namespace tlv
