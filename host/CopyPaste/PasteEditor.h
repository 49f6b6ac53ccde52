#pragma once

#include "ShellMFC/Editing/PasteEditorCreationOptions.h"
#include "TalvoUI/Editors/Pick/PickEditor.h"
#include "TalvoUI/Editors/Pick/PickFilters.h"

namespace tlv {

class CopiedElements;

/// Carries copied elements on the cursor and pastes them where the user clicks. While doors or windows need a wall, the
/// one under the cursor is offered.
class PasteEditor final : public PickEditor {
public:
    PasteEditor(std::shared_ptr<const CopiedElements> copied, PasteEditorCreationOptions options);

    ResourceId statusPrompt() const override;
    bool isActionForbidden(AString* reason) const override;
    EditorResult onMouseMove(MouseEvent* event) override;
    EditorResult onLButtonUp(MouseEvent* event) override;

private:
    /// Takes the middle of the elements to the cursor, at the same height above their level where the view allows.
    XYZ shiftTo(const MouseEvent& event) const;
    /// How far the view's level lies above the one that the elements were copied from.
    double rise() const;
    std::shared_ptr<const GRep> createPreview(const XYZ& shift) const;

    std::shared_ptr<const CopiedElements> m_copied;
    PasteEditorCreationOptions m_options;
    PickFilterByCategory m_walls;
};

} // namespace tlv
