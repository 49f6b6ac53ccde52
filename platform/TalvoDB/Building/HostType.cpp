/*
 * Holds the construction that walls, floors and roofs read through their type id, so one change
 * here reaches every element of the type. Thickness and joint spacing are also offered as
 * parameters; the colour is only a stored field.
 */
#include "HostType.h"

#include "BuildingParams.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Elements/GeometryFields.h"
#include "TalvoDB/Parameters/ParamTable.h"

namespace tlv {
namespace {

const ElementFactory<HostType> hostTypeFactory;

}

HostType::HostType(ElementId category, const AString& familyName, const AString& name, const Construction& construction)
    : m_construction(construction)
{
    setCategoryId(category);
    setFamilyName(familyName);
    setName(name);
}

const ParamTable& HostType::parameters() const
{
    static const ParamTable table(
        ElementType::parameters(),
        {bindParam(Param::thickness, &HostType::getThickness, &HostType::setThickness),
         bindParam(Param::jointSpacing, &HostType::getJointSpacing, &HostType::setJointSpacing)});
    return table;
}

void HostType::visitFields(FieldVisitor& visit)
{
    ElementType::visitFields(visit);
    visit("thickness", m_construction.thickness);
    visit("color", m_construction.color);
    visit("jointSpacing", m_construction.jointSpacing);
    // Checked after the fields are visited, so that values a visitor has just written are the ones
    // tested. Zero spacing passes, as it means a plain surface.
    visit.require(m_construction.jointSpacing >= 0, "jointSpacing");
    visit.require(isBuildableLength(m_construction.thickness), "thickness");
}

} // namespace tlv
