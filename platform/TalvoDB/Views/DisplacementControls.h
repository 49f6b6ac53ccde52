#pragma once

#include "TalvoDB/Controls/DragCtrlElem.h"

namespace tlv {

class DisplacementElement;

/// One arrow along each axis.
inline constexpr int displacementArrowCount = 3;

/// An arrow from the middle of a displaced set along the x, y or z axis (0, 1, 2), by which the set is dragged along
/// it.
class DisplacementArrowControl : public DragCtrlElem {
    TLV_RUNTIME_CLASS(DisplacementArrowControl, DragCtrlElem);

public:
    DisplacementArrowControl(const DisplacementElement& set, int axis);

    std::shared_ptr<const GRep> createGraphics(const DBView& view) const override;

private:
    int m_axis;
};

} // namespace tlv
