#pragma once

#include "ShapeKit/Face.h"
#include "TalvoDB/Building/HostObject.h"

namespace tlv {

/// A flat slab whose top lies at its offset from its level.
class Floor : public HostObject {
    TLV_RUNTIME_CLASS(Floor, HostObject);

public:
    /// `boundary` lies at z = 0 and may have holes.
    explicit Floor(ElementId type = {}, ElementId level = {}, Face boundary = {});

    double getArea() const { return m_boundary.area(); }

    Geometry createSolid() const override;
    std::optional<XYZ> getLocation() const override;
    const ParamTable& parameters() const override;
    void visitFields(FieldVisitor& visit) override;

protected:
    void transformFootprint(const Trf& flat) override;
    XYZ getJointNormal() const override { return XYZ::basisY(); }

private:
    Face m_boundary;
};

} // namespace tlv
