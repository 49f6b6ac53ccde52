/*
 * Restricts picking to the family edited in place, by comparing each picked element's owner with
 * the family that the document names.
 */
#include "InPlaceFamily.h"

#include "DrawKernel/Picks/Pick.h"
#include "DrawKernel/Picks/PickFilter.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Selection/SelectionFacts.h"

namespace tlv {

namespace {

class InPlaceFamilyFilter final : public PickFilter {
    bool allowPick(const ADocument* document, const Pick& pick, const XYZ&, const GView*) override
    {
        const Element* element = document->getElement(pick.getElementId());
        return element && element->fact(SelectionFacts::familyOwnerId) == document->fact(editedInPlaceFamily);
    }
};

} // namespace

bool InPlaceFamily::isEditing(const ADocument& document)
{
    return document.fact(editedInPlaceFamily).isValid();
}

const PickFilter* InPlaceFamily::getPickFilter()
{
    // One filter serves all callers: it holds no state, reads the document on each pick, and is
    // not the caller's to delete.
    static InPlaceFamilyFilter filter;
    return &filter;
}

} // namespace tlv
