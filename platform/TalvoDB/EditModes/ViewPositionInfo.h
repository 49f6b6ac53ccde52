#pragma once

#include "TalvoDB/EditModes/EditModeMgr.h"

namespace tlv {

/// The mode in which the position of a view on its sheet is edited.
class ViewPositionInfo : public EditModeMgr {
    TLV_RUNTIME_CLASS(ViewPositionInfo, EditModeMgr);

public:
    static bool isModeActive(const ADocument* document);
    /// Whether the mode runs on this viewport.
    static bool isViewportBeingModified(const ADocument* document, ElementId viewport);
    /// Begins the mode on a placed viewport whose view keeps a position; one undo step.
    static Err startModification(ADocument* document, ElementId viewport);
    /// Writes where the anchor now stands into the position, moves the other views that keep it there, and ends the
    /// mode; the mode's steps become one.
    static Err finishModification(ADocument* document);
    /// Ends the mode and takes back all that was done in it.
    static Err cancelModification(ADocument* document);

    /// The viewport on which the editing began.
    ElementId getViewportId() const { return getEditedElemId(); }
    /// The viewport stays selected while its anchor is chosen.
    bool editedElementIsSelectable() const override { return true; }

private:
    static Err leave(ADocument* document, EndOrCancelEditMode mode);
    static void keepAtPosition(ADocument& document, ElementId edited);
};

} // namespace tlv
