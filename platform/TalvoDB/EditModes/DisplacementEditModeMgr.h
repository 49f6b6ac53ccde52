#pragma once

#include "Bedrock/Core/Err.h"
#include "TalvoDB/EditModes/EditModeMgr.h"

namespace tlv {

class DBView;

/// Which tool of the mode runs.
enum class DisplacementEditorType : int { None = 0, Add = 1, Remove = 2 };

/// The mode in which a set of elements that an exploded view shows displaced is edited. The manager exists while it
/// runs; all that is done in the mode becomes one undo step when it finishes.
class DisplacementEditModeMgr : public EditModeMgr {
    TLV_RUNTIME_CLASS(DisplacementEditModeMgr, EditModeMgr);

public:
    using EditModeMgr::startEditing;

    /// A step of its own; `set` must name a displacement set of the view.
    static Err startEditing(ADocument* document, const DBView* view, ElementId set);
    static Err finishEditing(ADocument* document, const DBView* view);
    /// Leaves the mode with the model as it was before it began.
    static Err cancelEditing(ADocument* document, const DBView* view);

    bool inDisplacementEditMode() const { return isEditing(); }

    /// The tool that runs is no part of the model: it is neither saved nor undone.
    DisplacementEditorType getEditorType() const { return m_editorType; }
    void setEditorType(DisplacementEditorType type) { m_editorType = type; }

    /// The set's own elements are drawn in the mode's colour.
    bool isOutOfModeElement(const Element* element) const override;
    std::optional<ModeMembers> getModeMembers() const override;

private:
    static Err leave(ADocument* document, EndOrCancelEditMode mode);

    DisplacementEditorType m_editorType = DisplacementEditorType::None;
};

/// Null when the document has none.
const DisplacementEditModeMgr* getDisplacementEditModeMgr(const ADocument* document);
DisplacementEditModeMgr* getDisplacementEditModeMgrForWrite(ADocument* document);

} // namespace tlv
