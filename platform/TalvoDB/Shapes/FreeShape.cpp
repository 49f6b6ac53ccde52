#include "FreeShape.h"

#include "DrawKernel/Nodes/GRep.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Elements/GeometryFields.h"
#include "TalvoDB/Graphics/SolidGraphics.h"

namespace tlv {
namespace {

const ElementFactory<FreeShape> freeShapeFactory;

constexpr Color freeShapeColor = Color::rgb(0xb0a89c);

} // namespace

void FreeShape::addSolid(const Geometry& solid)
{
    const Edit edit(*this);
    m_solids.push_back(solid);
}

std::shared_ptr<const GRep> FreeShape::getGRep() const
{
    if (m_solids.empty())
        return nullptr;
    auto rep = std::make_shared<GElement>();
    int tag = 0;
    for (const Geometry& solid : m_solids)
        tag = addShadedSolid(*rep, solid, {freeShapeColor}, tag);
    return rep;
}

void FreeShape::visitFields(FieldVisitor& visit)
{
    Element::visitFields(visit);
    visit("solids", m_solids);
}

} // namespace tlv
