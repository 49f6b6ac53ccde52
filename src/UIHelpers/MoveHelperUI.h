#pragma once

#include "DrawKernel/Picks/Pick.h"
#include "ShapeKit/XYZ.h"
#include "TalvoDB/Elements/ElementHelperFamily.h"

#include <optional>

namespace tlv {

class CurveEdHpr;
class DBView;
class GRep;
class GView;
class PickFilter;
class SegInPlaneRef;
class SnapMoveFilter;

/// How the elements of a class snap while they are moved. `subElt` is the pick by which the element is held.
///
/// A move tool first asks `doesSimpleSnapping`. If so, it gathers the elements of the view that the filter allows, and
/// has `getSimpleSnappedMoveVec` correct each move.
class MoveHelperUI : public ElementHelperFamily<MoveHelperUI> {
public:
    static constexpr const char* familyName = "MoveHelperUI";
    using ElementHelperFamily::ElementHelperFamily;

    /// The lines of the element that may snap to others; `NotApplicable` when the pick offers none.
    Err getSnapRefsAndFilter(const Pick* subElt, const XYZ& point, OwnerArr<SegInPlaneRef>* snappingRefs,
                             Owner<SnapMoveFilter>* snapFilter) const;
    void setOverrideSnap(CurveEdHpr* helper, bool on) const { setOverrideSnap_(helper, on); }

    bool doesSimpleSnapping(const Pick* subElt, Owner<PickFilter>* snapFilter) const;
    /// `moveVec` is the move from where the element is now. The outputs, the corrected move and the guide lines to
    /// show, are left alone when the helper has nothing to say. A `constrained` move keeps to one axis of the view, and
    /// one with a `fixedDirection` to that.
    void getSimpleSnappedMoveVec(const Pick* subElt, const XYZ& moveVec, const GView* gView, const DBView* dBView,
                                 const Arr<Pick>& candidates, bool constrained,
                                 const std::optional<XYZ>& fixedDirection, XYZ* snappedMoveVec,
                                 Arr<std::shared_ptr<const GRep>>* tempGReps) const;

    void getPicks4KnownShapeHandleCtrls(HashSet<Pick>* picks) const;
    void getOtherFaceTagsForPatternAlignment(int faceTag, Arr<int>* otherFaceIds) const;

protected:
    /// The inputs of `getSimpleSnappedMoveVec`.
    struct SimpleMove {
        const Pick& subElt;
        XYZ moveVec;
        const GView& gView;
        const DBView& view;
        const Arr<Pick>& candidates;
        bool constrained;
        std::optional<XYZ> fixedDirection;
    };

    virtual Err getSnapRefsAndFilter_(const Pick* subElt, const XYZ& point, OwnerArr<SegInPlaneRef>* snappingRefs,
                                      Owner<SnapMoveFilter>* snapFilter) const;
    virtual void setOverrideSnap_(CurveEdHpr*, bool) const {}
    virtual bool doesSimpleSnapping_(const Pick*, Owner<PickFilter>*) const { return false; }
    virtual void getSimpleSnappedMoveVec_(const SimpleMove& move, XYZ* snappedMoveVec,
                                          Arr<std::shared_ptr<const GRep>>* tempGReps) const;
    virtual void getPicks4KnownShapeHandleCtrls_(HashSet<Pick>*) const {}
    virtual void getOtherFaceTagsForPatternAlignment_(int /*faceTag*/, Arr<int>*) const {}
};

} // namespace tlv
