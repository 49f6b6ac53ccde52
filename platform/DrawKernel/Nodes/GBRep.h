#pragma once

#include "DrawKernel/Nodes/GGroup.h"
#include "ShapeKit/GeometryChecks.h"

namespace tlv {

/// A solid, a void or an open sheet, with its faces and edges as sub-nodes, so that it is drawn and picked as they are.
class GBRep : public GGroup {
public:
    GBRep(Geometry solid, GeomValidationType kind) : m_solid(std::move(solid)), m_kind(kind) {}

    GNodeType getGNodeType() const override { return GNodeType::BRep; }

    const Geometry& solid() const { return m_solid; }
    GeomValidationType kind() const { return m_kind; }

private:
    Geometry m_solid;
    GeomValidationType m_kind;
};

} // namespace tlv
