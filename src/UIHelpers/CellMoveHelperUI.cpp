/*
 * Registers the plain helper for cells, and checks the pick and both output pointers before asking
 * the hook for snapping references and a filter.
 */
#include "CellMoveHelperUI.h"

#include "Bedrock/Api/PublicEntry.h"

namespace tlv {
namespace {

const HelperFactory<CellMoveHelperUI, Cell> defaultCellMoveHelperUIFactory;

} // namespace

Err CellMoveHelperUI::getSnapRefsAndFilter(const Pick* subElt, const XYZ& point, OwnerArr<SegInPlaneRef>* snappingRefs,
                                           Owner<SnapMoveFilter>* snapFilter) const
{
    PublicEntry().notNull(subElt, "subElt").notNull(snappingRefs, "snappingRefs").notNull(snapFilter, "snapFilter");
    return getSnapRefsAndFilter_(subElt, point, snappingRefs, snapFilter);
}

} // namespace tlv
