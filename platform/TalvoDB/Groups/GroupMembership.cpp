/*
 * Treats a grouped element as locked until its group is among the document's edited elements.
 */
#include "GroupMembership.h"

#include "TalvoDB/EditModes/EditModeMgr.h"

namespace tlv {

bool isLockedByGroupMembership(const Element& element)
{
    return element.isElementGroupMember() &&
           !contains(EditModeMgr::getAllEditedElements(element.getDocument()), element.getGroupId());
}

} // namespace tlv
