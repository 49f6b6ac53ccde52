#pragma once

#include "TalvoDB/EditModes/EditModeMgr.h"

namespace tlv {

/// The mode in which the position of a view on its sheet is edited.
class ViewPositionInfo : public EditModeMgr {
    TLV_RUNTIME_CLASS(ViewPositionInfo, EditModeMgr);

public:
    static bool isModeActive(const ADocument* document);

    /// The viewport on which the editing began.
    ElementId getViewportId() const { return getEditedElemId(); }
};

} // namespace tlv
