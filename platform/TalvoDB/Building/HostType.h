#pragma once

#include "DrawKernel/Nodes/GStyle.h"
#include "ShapeKit/Lengths.h"
#include "TalvoDB/Elements/ElementType.h"

namespace tlv {

/// The build-up of a wall, floor or roof.
struct Construction {
    double thickness = millimeters(200);
    Color color = Color::rgb(0xdedbd3);
    double jointSpacing = 0; ///< Between boards or seams; zero for a plain surface.
};

/// A type of wall, floor or roof, as its category says.
class HostType : public ElementType {
    TLV_RUNTIME_CLASS(HostType, ElementType);

public:
    HostType() = default;
    HostType(ElementId category, const AString& familyName, const AString& name, const Construction& construction);

    const Construction& getConstruction() const { return m_construction; }

    double getThickness() const { return m_construction.thickness; }
    void setThickness(double thickness) { modify(m_construction.thickness, thickness); }

    double getJointSpacing() const { return m_construction.jointSpacing; }
    void setJointSpacing(double spacing) { modify(m_construction.jointSpacing, spacing); }

    const ParamTable& parameters() const override;
    void visitFields(FieldVisitor& visit) override;

private:
    Construction m_construction;
};

} // namespace tlv
