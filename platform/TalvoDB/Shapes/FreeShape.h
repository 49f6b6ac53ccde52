#pragma once

#include "ShapeKit/Geometry.h"
#include "TalvoDB/Elements/Element.h"

namespace tlv {

/// A shape of its own, made of solids that it keeps as they are.
class FreeShape : public Element {
    TLV_RUNTIME_CLASS(FreeShape, Element);

public:
    const Arr<Geometry>& solids() const { return m_solids; }
    void addSolid(const Geometry& solid);

    std::shared_ptr<const GRep> getGRep() const override;
    void visitFields(FieldVisitor& visit) override;

private:
    Arr<Geometry> m_solids;
};

/// Where the type of a coordination model takes its graphics from.
enum class ExternalGraphics { None, File, Service };
inline constexpr Fact<ExternalGraphics> externalGraphicsOfType{"externalGraphics"};

} // namespace tlv
