/*
 * Models a floor as a slab under a flat boundary. createSolid() and getLocation() both lift the
 * boundary to the base elevation, while the boundary itself stays in plan, so a change of level
 * needs no change to it.
 */
#include "Floor.h"

#include "BuildingParams.h"
#include "ShapeKit/Geometry.h"
#include "ShapeKit/Trf.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Elements/GeometryFields.h"
#include "TalvoDB/Parameters/ParamTable.h"

namespace tlv {
namespace {

const ElementFactory<Floor> floorFactory;

}

Floor::Floor(ElementId type, ElementId level, Face boundary)
    : HostObject(CAT_Floors, type, level), m_boundary(std::move(boundary))
{
}

Geometry Floor::createSolid() const
{
    // Extruded downwards, so the base elevation is the top: at 3 with a thickness of 0.2 the slab
    // fills 2.8 to 3.
    return Geometry::extrusion(m_boundary.transformed(Trf::translation({0, 0, getBaseElevation()})),
                               {0, 0, -getConstruction().thickness});
}

std::optional<XYZ> Floor::getLocation() const
{
    // The middle of the bounding box, which for an L-shaped floor may lie outside the boundary. An
    // empty boundary has no location.
    const Outline box = m_boundary.outline();
    return box.isEmpty() ? std::nullopt : std::optional(box.center().withZ(getBaseElevation()));
}

void Floor::transformFootprint(const Trf& flat)
{
    m_boundary = m_boundary.transformed(flat);
}

const ParamTable& Floor::parameters() const
{
    // Extends the host's table; area has a getter and no setter.
    static const ParamTable table(HostObject::parameters(), {bindParam(Param::area, &Floor::getArea)});
    return table;
}

void Floor::visitFields(FieldVisitor& visit)
{
    HostObject::visitFields(visit);
    visit("boundary", m_boundary.loops);
    // Fewer than three points enclose no area, in the outer loop or in a hole.
    for (const Loop& loop : m_boundary.loops)
        visit.require(loop.size() >= 3, "boundary");
}

} // namespace tlv
