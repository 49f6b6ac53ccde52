/*
 * Implements the parts of a view that concern its title, name, parameters, stored fields and
 * upkeep. The parameter table binds scale and name to their accessors, and isValidParam turns down
 * a name that is empty or taken within the view type. Regeneration makes the viewer and, where it
 * is missing, the drawing that getDBDrawingId then finds.
 */
#include "DBView.h"

#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Elements/GeometryFields.h"
#include "TalvoDB/Parameters/CommonParams.h"
#include "TalvoDB/Parameters/ParamTable.h"
#include "TalvoDB/Views/DBDrawing.h"

#include <algorithm>

namespace tlv {
namespace {

const ElementFactory<DBView> dbViewFactory;

// Offers five common scales but takes others from 1 to 24000, such as 75. The value multiplies
// paper lengths: at 50, 10 mm on paper stand for 500 mm of the model.
const ParamDef viewScaleParam({.id = ElementId(-1900004),
                               .name = ResourceId("Param_ViewScale"),
                               .storage = StorageType::Integer,
                               .group = ParamGroup::Graphics,
                               .minimum = 1,
                               .maximum = 24000,
                               .choices = {{20, ResourceId("Param_Scale20")},
                                           {50, ResourceId("Param_Scale50")},
                                           {100, ResourceId("Param_Scale100")},
                                           {200, ResourceId("Param_Scale200")},
                                           {500, ResourceId("Param_Scale500")}},
                               .takesOtherValues = true});

struct ViewTypeTitle {
    ViewType type;
    ResourceId title;
};

constexpr ViewTypeTitle viewTypeTitles[] = {
    {ViewType::Plan, ResourceId("ViewTitle_Plan")},         {ViewType::Elevation, ResourceId("ViewTitle_Elevation")},
    {ViewType::Section, ResourceId("ViewTitle_Section")},   {ViewType::ThreeD, ResourceId("ViewTitle_ThreeD")},
    {ViewType::Schedule, ResourceId("ViewTitle_Schedule")}, {ViewType::Sheet, ResourceId("ViewTitle_Sheet")},
    {ViewType::Drafting, ResourceId("ViewTitle_Drafting")}, {ViewType::Legend, ResourceId("ViewTitle_Legend")},
};

} // namespace

DBView::DBView(ViewType type) : m_viewType(type)
{
    setCategoryId(type == ViewType::Sheet ? CAT_Sheets : CAT_Views);
}

AString DBView::getTitle() const
{
    // Types without a row, such as Undefined, show the bare name.
    const auto* row = std::ranges::find(viewTypeTitles, m_viewType, &ViewTypeTitle::type);
    return row == std::end(viewTypeTitles) ? getName() : AString::formatRes(row->title, getName());
}

bool DBView::isDuplicateName(const AString& name) const
{
    // Leaving out this view lets it keep its own name, and comparing types lets a plan and a
    // section share one. A view outside a document has no duplicates.
    return getDocument() && std::ranges::any_of(getDocument()->getAllDBViews(), [&](ElementId id) {
               const auto* other = getDocument()->getElement<DBView>(id);
               return other != this && other->m_viewType == m_viewType && other->getName() == name;
           });
}

bool DBView::isAssemblyView() const
{
    return fact(viewShowsAssembly);
}

const ParamTable& DBView::parameters() const
{
    // One table serves all views, since it binds member functions rather than a view.
    static const ParamTable table{bindParam(viewScaleParam, &DBView::getViewScale, &DBView::setViewScale),
                                  bindParam(Param::viewName, &Element::getName, &Element::setName)};
    return table;
}

bool DBView::isValidParam(ElementId parameter, const ParamStorage& value) const
{
    const auto name = value.as<AString>();
    // Only the name has rules here; other parameters go straight to the base class, as does a name
    // that passes.
    if (parameter == Param::viewName.getId() && (name.empty() || isDuplicateName(name)))
        return false;
    return Element::isValidParam(parameter, value);
}

void DBView::visitFields(FieldVisitor& visit)
{
    Element::visitFields(visit);
    visit("viewType", m_viewType, lastViewType);
    visit("scale", m_scale);
    visit.require(m_scale > 0, "scale");
    visit("camera", m_camera);
    visit("hiddenCategories", m_hiddenCategories, Link::Foreign);
    visit("shownOption", m_shownOptionId);
    visit("viewer", m_viewerId);
    // Files of an earlier format are not asked for this field, so the id stays as it was.
    if (visit.since(ModelFormat::v3))
        visit("viewPosition", m_viewPositionId);
}

ElementId DBView::getDBDrawingId() const
{
    return DBDrawing::drawingOf(*this);
}

Err DBView::regenerate()
{
    createViewer();
    // Looking for an existing drawing first keeps repeated regeneration from adding another;
    // transient views get none.
    if (!isTransient() && !getDBDrawingId().isValid())
        getDocument()->add<DBDrawing>(getId());
    return Err::Success;
}

} // namespace tlv
