/*
 * Models a roof as a gable profile extruded along its ridge. The ridge is kept at z = 0, and
 * height enters only through the base elevation when the solid or the location is asked for. Span
 * and slope set the profile, and the type's thickness sets its depth.
 */
#include "Roof.h"

#include "BuildingParams.h"
#include "ShapeKit/Geometry.h"
#include "ShapeKit/Trf.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Elements/GeometryFields.h"
#include "TalvoDB/Parameters/ParamTable.h"

namespace tlv {
namespace {

const ElementFactory<Roof> roofFactory;

}

// The ridge has length one rather than zero because its direction is needed to build the solid.
Roof::Roof() : Roof({}, {}, {{}, XYZ::basisX()}, 1, 0) {}

Roof::Roof(ElementId type, ElementId level, const Segment& ridge, double span, double slope)
    : HostObject(CAT_Roofs, type, level),
      m_ridge{ridge.start.withZ(0), ridge.end.withZ(0)},
      m_span(span),
      m_slope(slope)
{
}

double Roof::getArea() const
{
    // Both slopes together, without the edges. A ridge of 10, a span of 8 and a slope of 60
    // degrees give 10 * 8 / 0.5 = 160.
    return m_ridge.length() * m_span / std::cos(m_slope);
}

Geometry Roof::createSolid() const
{
    const double half = m_span / 2;
    const double rise = half * std::tan(m_slope);
    // Thickness is square to the slope but the profile is stacked vertically, so it is stretched:
    // 0.2 at 60 degrees becomes 0.4.
    const double depth = getConstruction().thickness / std::cos(m_slope);
    // A rise too small to make an edge gives a plain rectangle, without apex points that all but
    // lie on the line between the eaves.
    const Loop gable = rise > shortestLength
                           ? Loop{{-half, 0}, {0, rise}, {half, 0}, {half, depth}, {0, rise + depth}, {-half, depth}}
                           : Loop{{-half, 0}, {half, 0}, {half, depth}, {-half, depth}};
    // Profile x runs to the left of the ridge and y runs up, so the frame's normal points along
    // the ridge, the way the extrusion goes.
    const XYZ across = XYZ::basisZ().cross(m_ridge.direction());
    const Trf frame = Trf::frame(m_ridge.start.withZ(getBaseElevation()), across, XYZ::basisZ());
    return Geometry::extrusion(Face{{gable}}.transformed(frame), m_ridge.end - m_ridge.start);
}

std::optional<XYZ> Roof::getLocation() const
{
    return m_ridge.evaluate(0.5).withZ(getBaseElevation());
}

void Roof::transformFootprint(const Trf& flat)
{
    m_ridge = {flat.transformPoint(m_ridge.start), flat.transformPoint(m_ridge.end)};
}

const ParamTable& Roof::parameters() const
{
    static const ParamTable table(HostObject::parameters(), {bindParam(Param::span, &Roof::getSpan, &Roof::setSpan),
                                                             bindParam(Param::slope, &Roof::getSlope, &Roof::setSlope),
                                                             bindParam(Param::area, &Roof::getArea)});
    return table;
}

void Roof::visitFields(FieldVisitor& visit)
{
    HostObject::visitFields(visit);
    visit("ridge", m_ridge);
    visit("span", m_span);
    visit("slope", m_slope);
    visit.require(isBuildableLength(m_span), "span");
    // At a right angle the cosine is zero, and area and depth would divide by it.
    visit.require(m_slope >= 0 && m_slope < pi / 2, "slope");
}

} // namespace tlv
