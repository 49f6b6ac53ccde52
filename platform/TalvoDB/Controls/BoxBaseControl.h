#pragma once

#include "TalvoDB/Boxes/BoxBase.h"
#include "TalvoDB/Controls/ControlElem.h"

namespace tlv {

/// A grip of a box. One on a face pushes and pulls it; any other hands its command to the box.
class BoxBaseControl : public ControlElem {
    TLV_RUNTIME_CLASS(BoxBaseControl, ControlElem);

public:
    /// The grip keeps its place on the box, however that is moved and stretched.
    BoxBaseControl(const BoxBase& box, const XYZ& position, const XYZ& direction, CoreId command, int face,
                   bool regeneratesLive);

    BoxBase* getBoxBase() const { return kindCast<BoxBase>(getControlled()); }
    std::optional<XYZ> getOrigin() const override;
    /// The unit vector along which it is dragged, or about which it turns the box.
    XYZ getDirection() const;
    bool regeneratesLive() const { return m_regeneratesLive; }

    void drag(const XYZ& delta);

private:
    XYZ m_position; ///< These two in the coordinates of the unit box.
    XYZ m_direction;
    int m_face;
    bool m_regeneratesLive;
    /// How far the drag has gone beyond where the face could follow. The face moves again once the cursor is back.
    double m_overshoot = 0;
};

} // namespace tlv
