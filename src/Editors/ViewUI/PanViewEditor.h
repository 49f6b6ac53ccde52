#pragma once

#include "ShellMFC/Editing/Editor.h"
#include "TalvoDB/Transactions/Transaction.h"

namespace tlv {

/// Drags the view that a sheet's activated viewport shows. All pans of one run of the tool are one undo step.
class PanViewEditor final : public Editor {
public:
    ~PanViewEditor() override;

    ResourceId statusPrompt() const override;
    ResourceId getCursorImpl() const override;
    EditorResult onLoadEditor() override;
    EditorResult onLButtonDown(MouseEvent* event) override;
    EditorResult onMouseMove(MouseEvent* event) override;
    EditorResult onLButtonUp(MouseEvent* event) override;
    void onAbortEditor() override;

private:
    /// The model point that was grabbed, and stays under the cursor.
    XYZ m_anchor;
    TransactionGroup m_pans;
    Transaction m_pan;
};

} // namespace tlv
