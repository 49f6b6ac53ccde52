#pragma once

#include "TalvoDB/EditModes/EditModeMgr.h"

namespace tlv {

class SelectionFilterElement;

/// The mode in which elements are added to a selection filter and taken out of it. The manager exists while it runs.
class SFilterEditModeMgr : public EditModeMgr {
    TLV_RUNTIME_CLASS(SFilterEditModeMgr, EditModeMgr);

public:
    /// False while another mode runs or a paste is unfinished.
    static bool canStartEditing(const ADocument& document);
    /// Needs a transaction. `ids` must name one filter; `firstCommand` is the tool with which the mode begins.
    static Err startEditing(ADocument* document, const Arr<ElementId>& ids, CoreId firstCommand);
    /// Leaves the mode, all of which becomes one undo step.
    static Err onFinishSFilterEditMode(ADocument* document);
    /// Leaves the mode with the filter as it was before.
    static Err cancelEditing(ADocument* document);

    const SelectionFilterElement* getEditedFilter() const;

    /// Inverted, it is the filter's own elements that stand back and cannot be picked. This is how the model is shown
    /// and no part of it: it is neither saved nor undone.
    bool inverted() const { return m_inverted; }
    void inverted(bool inverted) { m_inverted = inverted; }

    bool isOutOfModeElement(const Element* element) const override;
    /// The filter's elements and the members of its groups, which are out of the mode while it is inverted.
    std::optional<ModeMembers> getModeMembers() const override;
    void visitFields(FieldVisitor& visit) override;

private:
    static Err leave(ADocument* document, EndOrCancelEditMode mode);

    Set<ElementId> m_idsAtStart;
    bool m_inverted = false;
};

/// Null outside the mode.
SFilterEditModeMgr* sFilterEditModeMgr(const ADocument* document);

} // namespace tlv
