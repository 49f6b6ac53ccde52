#pragma once

#include "DrawKernel/View/Camera.h"
#include "ShellMFC/Editing/Editor.h"
#include "TalvoDB/Transactions/Transaction.h"

#include <optional>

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
    void panTo(const XYZ& point);
    /// Takes the camera back to where it was at the press.
    void abandon();

    /// The model point that was grabbed, and stays under the cursor.
    XYZ m_anchor;
    std::optional<Camera> m_cameraAtPress;
    TransactionGroup m_pans;
    Transaction m_pan;
};

} // namespace tlv
