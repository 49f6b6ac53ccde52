#pragma once

#include "TalvoDB/EditModes/EditModeMgr.h"

namespace tlv {

class ElementGroup;

/// The mode in which the members of one group are changed while the rest of the model stands back. The manager exists
/// while it runs.
class GroupEditModeMgr : public EditModeMgr {
    TLV_RUNTIME_CLASS(GroupEditModeMgr, EditModeMgr);

public:
    /// False while another mode runs or a paste is unfinished.
    static bool canStartEditing(const ADocument& document);
    /// A step of its own; `group` must name a group.
    static Err startEditing(ADocument* document, ElementId group);
    /// Leaves the mode, all of which becomes one undo step.
    static Err finishEditing(ADocument* document);
    /// Leaves the mode with the model as it was before it began.
    static Err cancelEditing(ADocument* document);

    const ElementGroup* getEditedGroup() const;

private:
    static Err leave(ADocument* document, EndOrCancelEditMode mode);
};

/// Null outside the mode.
GroupEditModeMgr* groupEditModeMgr(const ADocument* document);

} // namespace tlv
