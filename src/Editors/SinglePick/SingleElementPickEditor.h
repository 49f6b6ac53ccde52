#pragma once

#include "TalvoDB/Links/HostOrLinkElementId.h"
#include "TalvoUI/Editors/SinglePick/RequestedPickEditor.h"

namespace tlv {

struct SingleElementPickOptions {
    /// What the editor ends with; anything but `Continue`.
    EditorResult mode = EditorResult::Finished;
    ResourceId prompt;
    /// Wins over `prompt`, and over the name of what is under the cursor.
    std::optional<AString> promptText;
    ResourceId cursor;
    /// Receives the model point of the press.
    XYZ* pointOut = nullptr;
    /// Is copied, and stays highlighted during a pick for an add-in.
    const Selection* preselection = nullptr;
};

/// Asks for one element, and ends at the first press whether or not that found one. The selection is left alone.
/// The caller's variables must outlive the editor; `*out` is invalid until an element is picked.
class SingleElementPickEditor : public RequestedPickEditor {
public:
    SingleElementPickEditor(Owner<PickFilter> filter, ElementId* out, const SingleElementPickOptions& options = {});
    /// Takes an element of a linked model as well.
    SingleElementPickEditor(Owner<PickFilter> filter, HostOrLinkElementId* out,
                            const SingleElementPickOptions& options = {});
    ~SingleElementPickEditor() override;

    ResourceId statusPrompt() const override { return m_prompt.isValid() ? m_prompt : getNoStatusPrompt(); }
    void getStatusPrompt(AString* prompt) override;
    ResourceId getCursorImpl() const override { return m_cursorId; }
    EditorResult onLButtonDown(MouseEvent* event) override;
    Selection* getSelectionToHilite(bool forDrawing) override;

private:
    SingleElementPickEditor(Owner<PickFilter> filter, const SingleElementPickOptions& options);

    std::optional<HostOrLinkElementId> elementOf(const Pick& pick) const;

    ElementId* m_elementOut = nullptr;
    HostOrLinkElementId* m_hostOrLinkOut = nullptr;
    XYZ* m_pointOut;
    Owner<PickFilter> m_filter;
    EditorResult m_mode;
    ResourceId m_prompt;
    std::optional<AString> m_promptText;
    ResourceId m_cursorId;
    Selection m_ownSelection;
    std::optional<Selection> m_preselection;
};

} // namespace tlv
