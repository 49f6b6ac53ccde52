/*
 * Draws a sheet's paper, border and title block, and tells which viewports and views stand on it.
 * The sheet keeps no list of viewports: getViewportIds finds them among the elements it owns, and
 * the other queries about them build on that. The drawing is laid out in paper coordinates from
 * the lower left corner, which is also what the constructor points the camera at.
 */
#include "DBViewSheet.h"

#include "DrawKernel/Nodes/GCurve.h"
#include "DrawKernel/Nodes/GFace.h"
#include "DrawKernel/Nodes/GRep.h"
#include "DrawKernel/Nodes/GText.h"
#include "TalvoDB/Building/BuildingParams.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Elements/GeometryFields.h"
#include "TalvoDB/Graphics/Styles.h"
#include "TalvoDB/Parameters/CommonParams.h"
#include "TalvoDB/Parameters/ParamTable.h"
#include "Viewport.h"

#include <algorithm>

namespace tlv {
namespace {

const ElementFactory<DBViewSheet> dbViewSheetFactory;

constexpr double sheetMargin = millimeters(12);
constexpr double titleBlockHeight = millimeters(28);

// Draws one field of the title block: a dividing line at its left edge, a small caption and a
// larger value below it. The block's top is at 12 + 28 = 40 mm, so the caption is placed at 40 -
// 7.8 = 32.2 mm and the value at 12 + 6 = 18 mm.
void addTitleField(GGroup& group, double left, const ResourceId& caption, const AString& value)
{
    constexpr double padding = millimeters(6);
    constexpr double top = sheetMargin + titleBlockHeight;
    group.add<GLine>(XYZ{left, sheetMargin}, XYZ{left, top});
    group.add<GText>(AString::loadString(caption), TextPlacement{{left + padding, top - padding * 1.3}, millimeters(3)})
        .setStyle(Styles::symbolic);
    group.add<GText>(value, TextPlacement{{left + padding, sheetMargin + padding}, millimeters(7)});
}

} // namespace

DBViewSheet::DBViewSheet(const AString& number, const AString& name, const UV& paperSize)
    : DBViewDrafting(name, ViewType::Sheet), m_number(number), m_paperSize(paperSize)
{
    // Paper is drawn at its real size, hence the scale of 1.
    setViewScale(1);
    setCamera(Camera::showing({{}, {paperSize.u, paperSize.v}}, XYZ::basisZ(), paperSize.u / paperSize.v));
}

Arr<ElementId> DBViewSheet::getViewportIds() const
{
    Arr<ElementId> ids = getDocument()->elements().ownedByView(getId());
    // The sheet also owns what is drawn on it, so whatever does not resolve to a Viewport is
    // dropped.
    std::erase_if(ids, [this](ElementId id) { return !linked<Viewport>(id); });
    return ids;
}

const Viewport* DBViewSheet::getBaseViewport() const
{
    const Arr<ElementId> ids = getViewportIds();
    // The lowest id wins, whatever order the ids come in: of 41, 17 and 30 it is 17. The test for
    // an empty list comes first because there would be no element to dereference.
    return ids.empty() ? nullptr : linked<Viewport>(*std::min_element(ids.begin(), ids.end()));
}

Arr<ElementId> ADocument::getAllDBDrawings() const
{
    return idsOf<DBViewSheet>();
}

bool DBViewSheet::hasDBViewInViewports(ElementId view) const
{
    const Arr<ElementId> ids = getViewportIds();
    // The ids have already been filtered to viewports, so the links are used without a null test.
    return std::any_of(ids.begin(), ids.end(),
                       [&](ElementId id) { return linked<Viewport>(id)->getDBViewId() == view; });
}

bool DBViewSheet::canBeDuplicated(SheetDuplicateOption) const
{
    return true;
}

GRepPtr DBViewSheet::createGraphics(const DBView& view) const
{
    // A sheet draws itself only in its own view.
    if (&view != this)
        return nullptr;

    const auto [width, height] = m_paperSize;
    auto rep = std::make_shared<GElement>();
    rep->setStyle(Styles::annotation).setFlag(GNodeFlag::Unpickable);
    // The paper lies 5 mm behind the plane of the lines and text, so that they are seen in front
    // of it from above.
    rep->add<GFace>(Face::rectangle({0, 0, -millimeters(5)}, {width, height}));

    const Face border = Face::rectangle({sheetMargin, sheetMargin}, {width - sheetMargin, height - sheetMargin});
    rep->add<GPolyLine>(border.loops.front(), GPolyLine::Closed).setStyle(Styles::cut);
    constexpr double top = sheetMargin + titleBlockHeight;
    rep->add<GLine>(XYZ{sheetMargin, top}, XYZ{width - sheetMargin, top});
    addTitleField(*rep, sheetMargin, ResourceId("IDS_TITLE_BLOCK_PROJECT"), m_projectName);
    // The later fields start at fractions of the width, so they spread with the paper: at 1000 mm
    // the three begin at 12, 450 and 860 mm.
    addTitleField(*rep, width * 0.45, ResourceId("IDS_TITLE_BLOCK_DRAWING"), getName());
    addTitleField(*rep, width * 0.86, ResourceId("IDS_TITLE_BLOCK_SHEET"), m_number);
    return rep;
}

const ParamTable& DBViewSheet::parameters() const
{
    // Not built on DBView::parameters(), unlike the tables of plans and 3D views, so a sheet
    // offers just its number and name.
    static const ParamTable table{
        bindParam(Param::sheetNumber, &DBViewSheet::getSheetNumber, &DBViewSheet::setSheetNumber),
        bindParam(Param::viewName, &Element::getName, &Element::setName)};
    return table;
}

void DBViewSheet::visitFields(FieldVisitor& visit)
{
    DBViewDrafting::visitFields(visit);
    visit("number", m_number);
    visit("projectName", m_projectName);
    visit("paperSize", m_paperSize);
    // Tested after the size has been visited, so that it applies to the value just read. Both
    // sides must pass, as the frame is measured from them.
    visit.require(isBuildableLength(m_paperSize.u) && isBuildableLength(m_paperSize.v), "paperSize");
}

Arr<ElementId> getViewsForSheet(const ADocument* document, ElementId sheet)
{
    Arr<ElementId> views;
    // A null document, or an id that is not a sheet's, gives an empty list and no error.
    const auto* sheetView = document ? document->getElement<DBViewSheet>(sheet) : nullptr;
    if (!sheetView)
        return views;
    for (const ElementId id : sheetView->getViewportIds())
        if (const auto* viewport = document->getElement<Viewport>(id))
            views.push_back(viewport->getDBViewId());
    return views;
}

} // namespace tlv
