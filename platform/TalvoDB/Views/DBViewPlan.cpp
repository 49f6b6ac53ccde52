/*
 * Ties a plan view to a level and works out its plan range from the level's elevation and the
 * stored cut height.
 */
#include "DBViewPlan.h"

#include "TalvoDB/Building/BuildingParams.h"
#include "TalvoDB/Building/Level.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Elements/GeometryFields.h"
#include "TalvoDB/Parameters/ParamTable.h"

namespace tlv {
namespace {

const ElementFactory<DBViewPlan> dbViewPlanFactory;

}

DBViewPlan::DBViewPlan(const AString& name, ElementId level) : DBView(ViewType::Plan)
{
    setName(name);
    setLevelId(level);
}

std::optional<PlanRange> DBViewPlan::getPlanRange() const
{
    const double floor = Level::elevationOf(*this);
    // Worked out on each call, so the range follows the level when it moves. A level at 3000 mm
    // with the default cut height gives 3000 and 4200 mm, before the current lowering is applied.
    return PlanRange{floor, floor + m_cutHeight}.lowered(PlanRangeLowering::current());
}

const ParamTable& DBViewPlan::parameters() const
{
    static const ParamTable table(DBView::parameters(),
                                  {bindParam(Param::level, &Element::getLevelId),
                                   bindParam(Param::cutHeight, &DBViewPlan::getCutHeight, &DBViewPlan::setCutHeight)});
    return table;
}

void DBViewPlan::visitFields(FieldVisitor& visit)
{
    DBView::visitFields(visit);
    visitCoordinate(visit, "cutHeight", m_cutHeight);
}

} // namespace tlv
