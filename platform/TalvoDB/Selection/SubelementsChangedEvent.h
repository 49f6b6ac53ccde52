#pragma once

#include "TalvoDB/Document/DocumentEvents.h"
#include "TalvoDB/Selection/Selection.h"

namespace tlv {

/// The parts of some elements were numbered anew, so that a pick on one of them no longer names what it did.
class DocumentSubelementsChangedEvent : public DocumentElementsEvent {
    TLV_EVENT_CLASS(DocumentSubelementsChangedEvent, DocumentEvent);

public:
    using DocumentElementsEvent::DocumentElementsEvent;

    void cleanupSelection(Selection& selection) const
    {
        if (!selection.hasPartPicks())
            return;
        const HashSet<ElementId> changed(ids.begin(), ids.end());
        selection.removePicksIf(
            [&](const Pick& pick) { return !pick.isWholeElement() && changed.contains(pick.getElementId()); });
    }
};

} // namespace tlv
