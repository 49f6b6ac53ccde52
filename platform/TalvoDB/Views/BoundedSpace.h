#pragma once

#include "ShapeKit/Outline.h"
#include "ShapeKit/Trf.h"

namespace tlv {

/// A box in a frame of its own, such as a view's crop in the frame of its camera.
class BoundedSpace {
public:
    enum class Side { High = 0, Low = 1 };
    static constexpr int horizontalAxis = 0;
    static constexpr int verticalAxis = 1;
    static constexpr int depthAxis = 2;

    BoundedSpace(const Trf& frame, const Outline& bounds) : m_frame(frame), m_bounds(bounds) {}

    const Outline& bounds() const { return m_bounds; }
    double getBoundOffset(int axis, Side side) const
    {
        return (side == Side::High ? m_bounds.max : m_bounds.min)[axis];
    }
    void setBoundOffset(int axis, Side side, double offset)
    {
        (side == Side::High ? m_bounds.max : m_bounds.min)[axis] = offset;
    }

    /// Moves one bound by as much of a model vector as lies along its axis.
    void moveBound(int axis, Side side, const XYZ& by)
    {
        setBoundOffset(axis, side, getBoundOffset(axis, side) + m_frame.inverse().transformVector(by)[axis]);
    }

private:
    Trf m_frame;
    Outline m_bounds;
};

} // namespace tlv
