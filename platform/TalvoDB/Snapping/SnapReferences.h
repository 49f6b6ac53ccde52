#pragma once

#include "DrawKernel/Picks/Pick.h"
#include "DrawKernel/Picks/PickFilter.h"

namespace tlv {

/// A line of a moving element that may snap to others.
class SegInPlaneRef {
public:
    explicit SegInPlaneRef(Pick geometry) : m_geometry(std::move(geometry)) {}

    const Pick& geometry() const { return m_geometry; }

private:
    Pick m_geometry;
};

/// Allows what the surface pattern of a moving element may snap to: walls, floors and roofs.
class SnapMoveFilter : public PickFilter {
public:
    bool allowElement(const Element* element) override;
};

/// Whether the pick names a face that bears a pattern.
bool isFacePatternPick(const Element& element, const Pick& pick);

} // namespace tlv
