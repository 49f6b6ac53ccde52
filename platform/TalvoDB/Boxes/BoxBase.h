#pragma once

#include "Bedrock/Resources/CoreId.h"
#include "ShapeKit/Outline.h"
#include "ShapeKit/Plane.h"
#include "ShapeKit/Trf.h"
#include "TalvoDB/Elements/Element.h"

#include <array>

namespace tlv {

/// What the grips of a box are made from.
struct BoxProperties {
    /// Face `2 * axis` lies on the positive side of that axis, and the next one opposite it.
    static constexpr int faceCount = 6;
    static constexpr int noFace = -1;

    struct Face {
        bool enabled = false;
        CoreId command{0};
        int index = noFace;
    };

    XYZ rotationPoint;
    XYZ center;
    std::array<XYZ, 3> axes;
    XYZ halfExtents;
    std::array<Face, faceCount> faces;
};

/// An upright box in the model, whose faces are pushed and pulled and which turns about the vertical.
class BoxBase : public Element {
    TLV_RUNTIME_CLASS(BoxBase, Element);

public:
    /// No face comes nearer than this to the opposite one.
    static constexpr double minSize = 0.25;

    /// From the box, which runs from -1 to 1 along each axis, to the model.
    Trf getUnitBoxTrf() const;
    const XYZ& getCenter() const { return m_center; }
    const XYZ& getSize() const { return m_size; }
    /// Counter-clockwise, seen from above.
    double getRotation() const { return m_rotation; }
    /// Its normal points out of the box.
    Plane getFace(int face) const;

    /// Moves a face outwards, or inwards for a negative distance, and answers how far it went.
    double moveFace(int face, double distance);
    virtual bool canRotate() const { return true; }

    /// A face that `view` looks straight at cannot be dragged there, and is not enabled.
    virtual BoxProperties getBoxProperties(const DBView* view) const;
    /// Whether the model is regenerated at each step of a drag on a face.
    virtual bool regeneratesWhileDragged() const { return false; }

    std::optional<XYZ> getLocation() const override { return m_center; }
    bool canBeMoved() const override { return true; }
    void transform(const Trf& trf) override;
    void visitFields(FieldVisitor& visit) override;

protected:
    explicit BoxBase(const Outline& bounds);

private:
    Trf getFrame() const;

    XYZ m_center;
    XYZ m_size;
    double m_rotation = 0;
};

} // namespace tlv
