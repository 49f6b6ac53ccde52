#pragma once

#include "DrawKernel/Picks/Pick.h"
#include "TalvoDB/Controls/ControlElem.h"

namespace tlv {

class Viewer;

/// The grips of a crop region, by the tag that its pick carries.
enum class RegionGrip : int { Top = 105, Bottom = 106, Right = 107, Left = 108, Offset = 117 };

/// A grip of one region of a view's crop, shown in that view: one on each side, and one in the middle that draws the
/// region away from where it stands. Pressing it drags it.
class ViewRegionControl : public ControlElem {
    TLV_RUNTIME_CLASS(ViewRegionControl, ControlElem);

public:
    ViewRegionControl(const Viewer& viewer, int region, RegionGrip grip);

    /// Shows every grip of every region of `viewer` in `view`.
    static void addAll(ADocument& document, const Viewer& viewer, ElementId view, Arr<ElementId>* controlIds);

    ElementId getViewerId() const { return getControlledId(); }
    int getRegion() const { return m_region; }
    RegionGrip getGrip() const { return m_grip; }
    /// The viewer, with the region's index and the grip's tag.
    Pick getPick() const;
    std::optional<XYZ> getOrigin() const override;

private:
    int m_region;
    RegionGrip m_grip;
};

} // namespace tlv
