/*
 * Ends the editing of a pasted group through whichever edit mode manager has it open, and
 * dissolves that group into ordinary elements.
 */
#include "PasteMode.h"

#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/EditModes/EditModeMgr.h"

namespace tlv {

void endPasteEditMode(ADocument& document)
{
    for (EditModeMgr* manager : EditModeMgr::collectAll(&document)) {
        if (manager->isEditing() && manager->getEditedElemId() == document.getPasteModeGroupId())
            manager->endEditing(EndOrCancelEditMode::End);
    }
}

Err releasePastedElements(ADocument& document)
{
    if (!document.isModifiable())
        return Err::Failure;
    // Members leave the group before it is deleted, or they would be deleted with it. Without a
    // valid group only the state is reset.
    if (const ElementId group = document.getPasteModeGroupId(); document.isElementValid(group)) {
        for (const ElementId member : document.elements().membersOf(group))
            document.getElement(member)->setGroupId({});
        document.deleteElementAndChildren(group);
    }
    document.setPasteModeState(PasteModeState::None);
    return Err::Success;
}

} // namespace tlv
