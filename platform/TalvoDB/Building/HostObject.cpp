/*
 * Derives volume, finish, solid graphics and plan graphics from the one solid that a subclass
 * builds in createSolid(). Type and level are looked up by id whenever they are needed, so a
 * change to either shows the next time a solid is built. A move is split: its vertical part goes
 * into the base offset, and the flat rest goes to the subclass through transformFootprint().
 */
#include "HostObject.h"

#include "BuildingParams.h"
#include "DrawKernel/Nodes/GRep.h"
#include "Level.h"
#include "ShapeKit/Trf.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/GeometryFields.h"
#include "TalvoDB/Graphics/SolidGraphics.h"
#include "TalvoDB/Parameters/ParamTable.h"
#include "TalvoDB/Views/DBView.h"

namespace tlv {

HostObject::HostObject(ElementId category, ElementId type, ElementId level)
{
    setCategoryId(category);
    setTypeId(type);
    setLevelId(level);
}

Construction HostObject::getConstruction() const
{
    const HostType* type = linked<HostType>(getTypeId());
    return type ? type->getConstruction() : Construction{};
}

double HostObject::getBaseElevation() const
{
    // A level at 3 with an offset of -0.5 gives 2.5; without a level the offset counts from zero.
    return Level::elevationOf(*this) + m_baseOffset;
}

double HostObject::getVolume() const
{
    return createSolid().volume();
}

Finish HostObject::getFinish() const
{
    const Construction construction = getConstruction();
    return {construction.color, construction.jointSpacing, getJointNormal()};
}

GRepPtr HostObject::getGRep() const
{
    auto rep = std::make_shared<GElement>();
    addShadedSolid(*rep, createSolid(), getFinish());
    return rep;
}

GRepPtr HostObject::createGraphics(const DBView& view) const
{
    // A view without a plan range gets the whole shaded solid instead of a cut.
    const std::optional<PlanRange> range = view.getPlanRange();
    if (!range)
        return getGRep();

    const Geometry solid = createSolid();
    // Tested before any node is made; null tells the caller that there is nothing to draw.
    if (!showsIn(*range, solid.outline()))
        return nullptr;
    auto rep = std::make_shared<GElement>();
    addPlanOfSolid(*rep, solid, getFinish(), range->cut);
    return rep;
}

bool HostObject::showsIn(const PlanRange& range, const Outline& solid) const
{
    return range.shows(solid);
}

void HostObject::transform(const Trf& trf)
{
    const Edit edit(*this);
    // The level stays the same and only the offset takes up height, which keeps footprints at z =
    // 0. An origin of (2, 0, 1.5) adds 1.5 here and passes on (2, 0, 0).
    m_baseOffset += trf.origin.z;
    transformFootprint(flattened(trf));
}

const ParamTable& HostObject::parameters() const
{
    static const ParamTable table(Element::parameters(),
                                  {bindParam(Param::level, &Element::getLevelId, &Element::setLevelId),
                                   bindParam(Param::baseOffset, &HostObject::getBaseOffset, &HostObject::setBaseOffset),
                                   bindParam(Param::volume, &HostObject::getVolume)});
    return table;
}

bool HostObject::isValidParam(ElementId parameter, const ParamStorage& value) const
{
    // The base check comes first, so the value is read as an id only once that has accepted it. An
    // id that does not lead to a Level is refused.
    return Element::isValidParam(parameter, value) &&
           (parameter != Param::level.getId() || linked<Level>(value.as<ElementId>()));
}

void HostObject::visitFields(FieldVisitor& visit)
{
    Element::visitFields(visit);
    visitCoordinate(visit, "baseOffset", m_baseOffset);
}

Trf flattened(const Trf& trf)
{
    return {trf.xAxis.withZ(0), trf.yAxis.withZ(0), XYZ::basisZ(), trf.origin.withZ(0)};
}

} // namespace tlv
