/*
 * Places a view on a sheet: the model is turned into the view's axes, divided by the view's scale
 * and shifted by an offset in paper units. The placing constructor derives that offset and the
 * title's place from the outline of the picture, and boxes, anchors and sheet cameras are later
 * worked out from the same offset. Drawing joins the view's picture to a frame and a title, which
 * are cached and rebuilt when a value they are drawn from changes. The title's place is relative
 * to the offset, so moving the offset carries the whole viewport along.
 */
#include "Viewport.h"

#include "DBViewSheet.h"
#include "DrawKernel/Nodes/GCurve.h"
#include "DrawKernel/Nodes/GFace.h"
#include "DrawKernel/Nodes/GInstance.h"
#include "DrawKernel/Nodes/GText.h"
#include "GViewportLabel.h"
#include "TalvoDB/Building/BuildingParams.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Elements/GeometryFields.h"
#include "TalvoDB/Graphics/Styles.h"
#include "TalvoDB/Parameters/ParamTable.h"
#include "ViewScene.h"

namespace tlv {
namespace {

constexpr Color viewportHighlightVeil = Color::rgb(0xffffff, 70);

const ElementFactory<ViewportAttributes> viewportAttributesFactory;
const ElementFactory<Viewport> viewportFactory;

// These are sizes on paper, used in sheet coordinates, so they stay the same whatever the scale of
// the view.
constexpr double labelTextHeight = millimeters(4.5);
constexpr double labelBubbleRadius = millimeters(6.5);
constexpr double viewportPadding = millimeters(3);

/// From the model to paper, with the model's origin at the paper's.
Trf viewToPaper(const DBView& view)
{
    // Clearing the origin before inverting leaves only the turn into the view's axes, so the
    // model's origin stays at zero and the viewport's offset alone decides where it lies. At a
    // scale of 100, 5 m in the model becomes 50 mm on paper.
    Trf directions = view.getViewDirections();
    directions.origin = {};
    return Trf::scaling(1.0 / view.getViewScale()) * directions.inverse();
}

Outline pictureOnPaper(const DBView& view)
{
    // The outline is given in the view's own axes, so it is taken out to the model first and from
    // there to paper.
    const Trf draftToPaper = viewToPaper(view) * view.getViewDirections();
    const Outline box = view.getDraftOutline().transformed(draftToPaper);
    // A view that shows nothing gets a single point at zero, which still has a centre and corners
    // for the callers to place things by.
    return box.isEmpty() ? Outline{XYZ{}, XYZ{}} : box;
}

Outline paddedFlat(const Outline& box, const XYZ& offset)
{
    const Outline padded = box.grown(viewportPadding);
    return {(padded.min + offset).withZ(0), (padded.max + offset).withZ(0)};
}

} // namespace

ViewportAttributes::ViewportAttributes(const AString& familyName, const AString& name, bool showLabel)
    : m_showLabel(showLabel)
{
    setCategoryId(CAT_Viewports);
    setFamilyName(familyName);
    setName(name);
}

const ParamTable& ViewportAttributes::parameters() const
{
    static const ParamTable table(
        ElementType::parameters(),
        {bindParam(Param::showLabel, &ViewportAttributes::getShowLabel_, &ViewportAttributes::setShowLabel)});
    return table;
}

void ViewportAttributes::visitFields(FieldVisitor& visit)
{
    ElementType::visitFields(visit);
    visit("showLabel", m_showLabel);
}

Viewport::Viewport()
{
    setCategoryId(CAT_Viewports);
}

Viewport::Viewport(ElementId view) : Viewport()
{
    m_viewId = view;
}

Viewport::Viewport(ElementId type, const DBViewSheet& sheet, const DBView& view, const XYZ& center) : Viewport()
{
    setTypeId(type);
    setOwnerDBView(sheet.getId());
    const Outline picture = pictureOnPaper(view);
    m_viewId = view.getId();
    // The picture's outline is relative to the model's origin on paper, so the difference of the
    // centres is where that origin must lie on the sheet.
    m_offset = (center - picture.center()).withZ(0);
    // With a radius of 6.5 mm the line starts 13 mm right of the picture's left edge and 13 mm
    // below its lower edge. The bubble to the left of it then begins flush with the picture.
    m_labelOrigin = {picture.min.x + 2 * labelBubbleRadius, picture.min.y - 2 * labelBubbleRadius, 0};
    m_detailNumber = AString::number(sheet.getViewportIds().size() + 1);
}

ElementId Viewport::getSheetViewportId(const DBView& view)
{
    for (const auto& [id, link] : view.getDocument()->elements().dependentsOf(view.getId())) {
        // A viewport depends on its view through the parent link in visitFields, which is why this
        // search finds it. The id is compared as well, since being a dependent does not by itself
        // mean showing this view. The first match wins.
        if (const auto* viewport = view.linked<Viewport>(id); viewport && viewport->m_viewId == view.getId())
            return id;
    }
    return {};
}

const DBView* Viewport::getDBView_() const
{
    return linked<DBView>(m_viewId);
}

Trf Viewport::getViewToSheetTrf() const
{
    const DBView* view = getDBView_();
    // The offset is applied after the scaling, so it is in paper units. Without a view it is all
    // that remains.
    return Trf::translation(m_offset) * (view ? viewToPaper(*view) : Trf{});
}

Camera Viewport::getCameraOnSheet(const Camera& sheetCamera) const
{
    const DBView* view = getDBView_();
    if (!view)
        return sheetCamera;
    Camera shown = view->getCurrentCamera();
    shown.cropPieces.clear();
    const double scale = view->getViewScale();
    // Where the saved target stands on the sheet, seen in the sheet camera's frame.
    const XYZ target =
        sheetCamera.frame().inverse().transformPoint(getViewToSheetTrf().transformPoint(view->getCamera().target));
    // Sheet lengths become model lengths: at a scale of 100, a window 0.5 m high on the sheet is
    // 50 m high in the model. If its centre lies 0.3 m right of the target on the sheet, the new
    // centre is 30 m right of it.
    shown.windowHeight = sheetCamera.windowHeight * scale;
    shown.windowCenter = (sheetCamera.windowCenter - UV{target.x, target.y}) * scale;
    return shown;
}

void Viewport::keepCropInPlace(const Camera& before)
{
    const DBView* view = getDBView_();
    if (!view)
        return;
    // The view must already hold its new saved camera when this is called. If the target went 2 m
    // to the right at a scale of 100, the model's origin goes 20 mm to the left on paper, which
    // cancels the crop's own shift.
    const XYZ moved = viewToPaper(*view).transformVector(before.target - view->getCamera().target);
    modify(m_offset, m_offset + moved.withZ(0));
}

Outline Viewport::getBoxOutline() const
{
    const DBView* view = getDBView_();
    return view ? paddedFlat(pictureOnPaper(*view), m_offset) : Outline{};
}

double Viewport::getLabelLineLength() const
{
    const DBView* view = getDBView_();
    // The text width is taken for a height of one and scaled to the title's height. The two radii
    // leave room beyond the name, and are the whole length without a view.
    return (view ? GText::widthOf(view->getName()) * labelTextHeight : 0) + 2 * labelBubbleRadius;
}

Owner<GViewportLabel> Viewport::createViewportLabel() const
{
    const DBView* view = getDBView_();
    return view ? std::make_unique<GViewportLabel>(*this, *view) : nullptr;
}

GViewportLabel::GViewportLabel(const Viewport& viewport, const DBView& view)
{
    constexpr double gap = millimeters(2.5);
    const XYZ origin = viewport.getOffset_() + viewport.getLabelOrigin_();
    // The bubble's centre is one radius left of the origin, so that the line under the name starts
    // exactly on the circle.
    const XYZ bubble = origin - XYZ{labelBubbleRadius, 0};

    setStyle(Styles::annotation);
    setTag(Viewport::labelTag).setFlag(GNodeFlag::SubElement).setFlag(GNodeFlag::BeforeElement);
    add<GArc>(Arc{bubble, labelBubbleRadius});
    add<GText>(viewport.getDetailNumber(),
               TextPlacement{bubble, labelTextHeight, HorizontalAlign::Center, VerticalAlign::Middle});
    add<GLine>(origin, origin + XYZ{viewport.getLabelLineLength(), 0}).setStyle(Styles::cut);
    add<GText>(view.getName(), TextPlacement{origin + XYZ{gap, gap}, labelTextHeight}).setTag(Viewport::labelNameTag);
    add<GText>(AString::formatRes(ResourceId("IDS_VIEWPORT_SCALE"), view.getViewScale()),
               TextPlacement{origin + XYZ{gap, -gap}, millimeters(3), HorizontalAlign::Left, VerticalAlign::Top});
}

GRepPtr Viewport::createGraphics(const DBView&) const
{
    const DBView* view = getDBView_();
    // A sheet is not drawn inside another sheet.
    if (!view || view->getViewType() == ViewType::Sheet)
        return nullptr;

    // The picture keeps its depth, so that it hides what the view hides, and is lifted clear of the paper.
    const Outline picture = pictureOnPaper(*view);
    // Raising by the lowest depth puts the deepest point of the picture at height zero: with a
    // minimum of -40 mm everything goes up by 40 mm.
    const Trf placement = Trf::translation(m_offset.withZ(-picture.min.z)) * viewToPaper(*view);
    auto rep = std::make_shared<GElement>();
    rep->add<GInstance>(ViewScene::of(*view)->picture(view->getCamera()), placement).setFlag(GNodeFlag::Unpickable);

    const auto* type = linked<ViewportAttributes>(getTypeId());
    const Decoration decoration{.box = paddedFlat(picture, m_offset),
                                .labelAt = m_offset + m_labelOrigin,
                                .detailNumber = m_detailNumber,
                                .viewName = view->getName(),
                                .scale = view->getViewScale(),
                                .showsLabel = !type || type->getShowLabel_()};
    // The decoration holds what the frame and the title are drawn from. A new input to either must
    // be added to it, or the old nodes stay in use after that input changes. Equal values keep the
    // very same nodes attached.
    if (m_decoration != decoration) {
        m_decoration = decoration;
        const Face area = Face::rectangle(decoration.box.min, decoration.box.max);
        auto frame = std::make_shared<GGroup>();
        frame->setStyle({.fill = viewportHighlightVeil, .shaded = false}).setFlag(GNodeFlag::HighlightOnly);
        frame->add<GFace>(area).setFlag(GNodeFlag::PickInterior);
        frame->add<GPolyLine>(area.loops.front(), GPolyLine::Closed);
        m_frame = std::move(frame);
        m_label = decoration.showsLabel ? std::shared_ptr<GViewportLabel>(createViewportLabel()) : nullptr;
    }
    rep->setRepFlag(GRepFlag::Framed);
    rep->attachSubNode(m_frame);
    rep->attachSubNode(m_label);
    return rep;
}

void Viewport::transform(const Trf& trf)
{
    // Only the offset point is transformed: a rotation carries the viewport round but does not
    // turn its picture.
    modify(m_offset, trf.transformPoint(m_offset).withZ(0));
}

ElementId Viewport::getSheetIdForViewportOnSheet() const
{
    const ElementId sheet = getOwnerDBViewId();
    // The owner counts only if it really is a sheet, so a viewport outside a document or owned by
    // another view answers with an invalid id.
    return getDocument() && getDocument()->getElement<DBViewSheet>(sheet) ? sheet : ElementId();
}

XYZ Viewport::getAnchorPoint() const
{
    const Outline box = getBoxOutline();
    switch (m_anchor) {
    case ViewportAnchor::ViewOrigin:
        return m_offset;
    case ViewportAnchor::Center:
        return box.center().withZ(0);
    case ViewportAnchor::TopLeft:
        return {box.min.x, box.max.y, 0};
    case ViewportAnchor::TopRight:
        return {box.max.x, box.max.y, 0};
    case ViewportAnchor::BottomRight:
        return {box.max.x, box.min.y, 0};
    // Bottom left shares the final return with any number outside the enumeration, which can
    // arrive because setAnchorValue casts without a range check.
    case ViewportAnchor::BottomLeft:
        break;
    }
    return {box.min.x, box.min.y, 0};
}

namespace {

int anchorValue(const Viewport& viewport)
{
    return static_cast<int>(viewport.getAnchor());
}

void setAnchorValue(Viewport& viewport, int value)
{
    viewport.setAnchor(static_cast<ViewportAnchor>(value));
}

ParamBinding anchorBinding()
{
    // Both casts rely on this binding being used for viewports alone, so it belongs in no other
    // element's table.
    return {&Param::viewAnchor,
            [](const Element& element) { return ParamStorage::of(anchorValue(static_cast<const Viewport&>(element))); },
            [](Element& element, const ParamStorage& value) {
                setAnchorValue(static_cast<Viewport&>(element), value.as<int>());
            }};
}

} // namespace

const ParamTable& Viewport::parameters() const
{
    static const ParamTable table{
        bindParam(Param::detailNumber, &Viewport::getDetailNumber, &Viewport::setDetailNumber), anchorBinding(),
        bindParam(Param::viewportView, &Viewport::getDBViewId)};
    return table;
}

void Viewport::visitFields(FieldVisitor& visit)
{
    Element::visitFields(visit);
    visit("view", m_viewId, Link::Parent);
    visit("offset", m_offset);
    visit("labelOrigin", m_labelOrigin);
    visit("detailNumber", m_detailNumber);
    // Models from before this format leave the anchor at its initial value, the view's origin.
    if (visit.since(ModelFormat::v3))
        visit("anchor", m_anchor, ViewportAnchor::BottomLeft);
}

} // namespace tlv
