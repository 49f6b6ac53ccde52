/*
 * Adds an element that holds the axis of a wall at half its height and draws it as a line in 3D
 * views. The axis is a derived value: regenerate works it out from the wall's line and height,
 * addForWall does so once on adding, and createGraphics only reads the stored result.
 */
#include "AnalyticalModel.h"

#include "DrawKernel/Nodes/GCurve.h"
#include "DrawKernel/Nodes/GRep.h"
#include "TalvoDB/Building/Wall.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Elements/GeometryFields.h"
#include "TalvoDB/Graphics/Styles.h"
#include "TalvoDB/Views/DBView.h"

namespace tlv {
namespace {

const ElementFactory<AnalyticalModel> analyticalModelFactory;

} // namespace

AnalyticalModel::AnalyticalModel(ElementId physical) : m_physical(physical)
{
    setCategoryId(CAT_WallsAnalyticalGeometry);
}

Err AnalyticalModel::regenerate()
{
    const ADocument* document = getDocument();
    const Wall* wall = document ? document->getElement<Wall>(m_physical) : nullptr;
    // A missing document or wall is no error; the axis stays as it was.
    if (!wall)
        return Err::Success;
    const Segment& line = wall->getLine();
    // A wall 3 high whose line lies at z 0 gets its axis at z 1.5.
    const double middle = wall->getHeight() / 2;
    const Segment axis{line.start + XYZ(0, 0, middle), line.end + XYZ(0, 0, middle)};
    // modify is called only for a real difference, so regenerating beside an unchanged wall does
    // not touch the element.
    if (axis.start != m_axis.start || axis.end != m_axis.end)
        modify(m_axis, axis);
    return Err::Success;
}

std::shared_ptr<const GRep> AnalyticalModel::createGraphics(const DBView& view) const
{
    if (view.getViewType() != ViewType::ThreeD)
        return nullptr;
    auto rep = std::make_shared<GElement>(GObjectType::Model);
    rep->setStyle(Styles::datum);
    rep->add<GPolyLine>(std::vector<XYZ>{m_axis.start, m_axis.end});
    return rep;
}

void AnalyticalModel::visitFields(FieldVisitor& visit)
{
    Element::visitFields(visit);
    visit("physical", m_physical, Link::DiesWith | Link::Follows);
    visit("axis", m_axis);
}

AnalyticalModel& AnalyticalModel::addForWall(ADocument& document, const Wall& wall)
{
    AnalyticalModel& model = document.add<AnalyticalModel>(wall.getId());
    // Until this runs the axis has its default value, so the caller would get a model that does
    // not lie in its wall.
    model.regenerate();
    return model;
}

} // namespace tlv
