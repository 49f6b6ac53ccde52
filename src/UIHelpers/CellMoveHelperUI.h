/*
 * Lets a cell supply snapping references and a filter; the public call checks its pointers and the
 * protected hook decides.
 */
#pragma once

#include "Bedrock/Objects/HelperFamily.h"
#include "TalvoDB/Elements/Cell.h"
#include "TalvoDB/Snapping/SnapReferences.h"

namespace tlv {

/// What a cell adds to the snapping of its element; see `MoveHelperUI`.
class CellMoveHelperUI : public HelperFamily<CellMoveHelperUI, Cell> {
public:
    static constexpr const char* familyName = "CellMoveHelperUI";
    using HelperFamily::HelperFamily;

    Cell* getCell() { return subject(); }
    const Cell* getCell() const { return subject(); }

    Err getSnapRefsAndFilter(const Pick* subElt, const XYZ& point, OwnerArr<SegInPlaneRef>* snappingRefs,
                             Owner<SnapMoveFilter>* snapFilter) const;

protected:
    // The default leaves both outputs untouched, so a caller must look at the returned `Err`
    // before using them.
    virtual Err getSnapRefsAndFilter_(const Pick*, const XYZ&, OwnerArr<SegInPlaneRef>*, Owner<SnapMoveFilter>*) const
    {
        return Err::NotApplicable;
    }
};

} // namespace tlv
