/*
 * Editing rights are asked for by element but held by workset, so the checkout calls reduce the
 * ids to their distinct worksets and leave the decision to Worksets.
 */
#include "PermissionsServices.h"

#include "TalvoDB/Document/ADocument.h"
#include "Worksets.h"

#include <algorithm>

namespace tlv {

bool PermissionsServices::anyNonEditable(const ADocument& document, const Arr<ElementId>& elements)
{
    return std::ranges::any_of(elements, [&](ElementId id) { return isLockedByPartition(*document.getElement(id)); });
}

bool PermissionsServices::MakeEditable(ADocument& document, const Arr<ElementId>& elements)
{
    // A set, so that ten elements of one workset ask for it once. Each id must name an element of
    // the document.
    Set<PartitionId> worksets;
    for (const ElementId id : elements)
        worksets.insert(document.getElement(id)->fact(worksetId));
    return document.service<Worksets>().doCheckoutWorksets(worksets);
}

bool PermissionsServices::MakeWorksetsEditable(ADocument& document, const Arr<ElementId>& elements)
{
    return MakeEditable(document, elements);
}

} // namespace tlv
