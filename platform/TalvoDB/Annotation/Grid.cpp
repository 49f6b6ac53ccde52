/*
 * Defines a grid as a named line kept at height 0 and draws it, in views with a plan range, with
 * its name in a circle at the end. The constructor and transform both flatten the line, and
 * createGraphics lifts it to the annotation plane of the view, so the stored heights carry no
 * meaning.
 */
#include "Grid.h"

#include "AnnotationType.h"
#include "DrawKernel/Nodes/GCurve.h"
#include "DrawKernel/Nodes/GRep.h"
#include "DrawKernel/Nodes/GText.h"
#include "TalvoDB/Building/BuildingParams.h"
#include "TalvoDB/Building/Level.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Elements/GeometryFields.h"
#include "TalvoDB/Graphics/Styles.h"
#include "TalvoDB/Parameters/ParamTable.h"
#include "TalvoDB/Views/DBView.h"

namespace tlv {
namespace {

const ElementFactory<Grid> gridFactory;

}

Grid::Grid(ElementId type, const AString& name, const Segment& line) : m_line{line.start.withZ(0), line.end.withZ(0)}
{
    setCategoryId(CAT_Grids);
    setTypeId(type);
    setName(name);
}

GRepPtr Grid::createGraphics(const DBView& view) const
{
    if (!view.getPlanRange())
        return nullptr;

    const double textHeight = AnnotationType::textHeightOf(*this, view);
    const double radius = textHeight * 1.35;
    const XYZ end = onAnnotationPlane(m_line.end, view);
    // The centre lies one radius beyond the end, so the line stops at the circle's edge instead of
    // running through the name. A text height of 200 gives a radius of 270. Lifting the end
    // changes only its height, so the direction of the flat line still holds.
    const XYZ bubble = end + m_line.direction() * radius;

    auto rep = std::make_shared<GElement>(GObjectType::Annotation);
    rep->setStyle(Styles::annotation);
    rep->add<GLine>(onAnnotationPlane(m_line.start, view), end).setStyle(Styles::datum).setTag(0);
    rep->add<GArc>(Arc{bubble, radius}).setStyle(Styles::symbolic);
    rep->add<GText>(getName(), TextPlacement{bubble, textHeight, HorizontalAlign::Center, VerticalAlign::Middle});
    return rep;
}

void Grid::transform(const Trf& trf)
{
    // Flattening after the transform keeps the line at height 0, so a purely vertical move leaves
    // it as it was.
    modify(m_line, {trf.transformPoint(m_line.start).withZ(0), trf.transformPoint(m_line.end).withZ(0)});
}

const ParamTable& Grid::parameters() const
{
    static const ParamTable table{bindParam(Param::name, &Element::getName, &Element::setName)};
    return table;
}

bool Grid::isValidParam(ElementId parameter, const ParamStorage& value) const
{
    // The base check comes first, and the value is read as text only for the name parameter. A
    // name must also pass isFreeName to be accepted.
    return Element::isValidParam(parameter, value) &&
           (parameter != Param::name.getId() || isFreeName(*this, value.as<AString>()));
}

void Grid::visitFields(FieldVisitor& visit)
{
    Element::visitFields(visit);
    visit("line", m_line);
}

} // namespace tlv
