#pragma once

#include "ShapeKit/Curves.h"
#include "TalvoDB/Building/HostObject.h"

namespace tlv {

/// A roof that falls evenly to both sides of its ridge, or lies flat. The underside of its eaves is at its offset from
/// its level.
class Roof : public HostObject {
    TLV_RUNTIME_CLASS(Roof, HostObject);

public:
    Roof();
    /// `ridge` is taken in plan; `span` runs from eave to eave; `slope` is an angle.
    Roof(ElementId type, ElementId level, const Segment& ridge, double span, double slope);

    double getSpan() const { return m_span; }
    void setSpan(double span) { modify(m_span, span); }

    double getSlope() const { return m_slope; }
    void setSlope(double slope) { modify(m_slope, slope); }

    double getArea() const;

    Geometry createSolid() const override;
    std::optional<XYZ> getLocation() const override;
    const ParamTable& parameters() const override;
    void visitFields(FieldVisitor& visit) override;

protected:
    void transformFootprint(const Trf& flat) override;
    XYZ getJointNormal() const override { return m_ridge.direction(); }

private:
    Segment m_ridge;
    double m_span;
    double m_slope;
};

} // namespace tlv
