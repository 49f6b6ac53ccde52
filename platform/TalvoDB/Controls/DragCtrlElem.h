#pragma once

#include "DrawKernel/Picks/Pick.h"
#include "TalvoDB/Controls/ControlElem.h"

namespace tlv {

/// A grip by which one handle of an element, such as an end of a wall, is dragged. The element's `MoveHelper` knows
/// where the handle is and how it moves.
class DragCtrlElem : public ControlElem {
    TLV_RUNTIME_CLASS(DragCtrlElem, ControlElem);

public:
    DragCtrlElem(const Element& controlled, int handle);

    /// Names the handle.
    Pick getPick() const;
    std::optional<XYZ> getOrigin() const override;

private:
    int m_handle;
};

/// The number of the handle that a pick names, if it names one.
std::optional<int> handleOf(const Pick& pick);

} // namespace tlv
