/*
 * Defines a point light as an element with one stored position, which transform moves and
 * createGraphics draws as a cross of three lines. The marker's size is fixed on paper, so its size
 * in the model is worked out for each view.
 */
#include "Light.h"

#include "DrawKernel/Nodes/GCurve.h"
#include "DrawKernel/Nodes/GRep.h"
#include "ShapeKit/Trf.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Elements/GeometryFields.h"
#include "TalvoDB/Graphics/Styles.h"
#include "TalvoDB/Views/DBView.h"

namespace tlv {
namespace {

const ElementFactory<Light> lightFactory;

/// Half the width of the marker, on paper.
constexpr double markerHalfWidthMillimeters = 1.5;

} // namespace

Light::Light(const XYZ& position) : m_position(position)
{
    setCategoryId(CAT_LightingFixtureSource);
}

void Light::transform(const Trf& trf)
{
    // The point is all there is to move: turning a light about its own position changes nothing.
    modify(m_position, trf.transformPoint(m_position));
}

std::shared_ptr<const GRep> Light::createGraphics(const DBView& view) const
{
    if (!isModelViewType(view.getViewType()))
        return nullptr;
    // At a scale of 1:100 the 1.5 mm on paper become 150 mm in the model, and each line of the
    // cross is 300 mm long.
    const double half = view.fromPaper(markerHalfWidthMillimeters);
    auto rep = std::make_shared<GElement>(GObjectType::Model);
    rep->setStyle(Styles::symbolic);
    const XYZ& at = m_position;
    for (const XYZ& axis : {XYZ::basisX(), XYZ::basisY(), XYZ::basisZ()})
        rep->add<GPolyLine>(std::vector<XYZ>{at - axis * half, at + axis * half});
    return rep;
}

void Light::visitFields(FieldVisitor& visit)
{
    Element::visitFields(visit);
    visit("position", m_position);
}

Light& makeNewLightElement(ADocument& document, const XYZ& position)
{
    return document.add<Light>(position);
}

} // namespace tlv
