#pragma once

#include "TalvoDB/EditModes/EditModeMgr.h"

namespace tlv {

/// The mode in which a set of elements that an exploded view shows displaced is edited.
class DisplacementEditModeMgr : public EditModeMgr {
    TLV_RUNTIME_CLASS(DisplacementEditModeMgr, EditModeMgr);

public:
    bool inDisplacementEditMode() const { return isEditing(); }
};

/// Null when the document has none.
const DisplacementEditModeMgr* getDisplacementEditModeMgr(const ADocument* document);

} // namespace tlv
