/*
 * Makes callouts, which are enlarged plans of a part of another plan, and draws their outline and
 * name in the parent view. `addCallout` creates the new plan and the `Section` that stands for it;
 * `createGraphics` later reads the crop back from the plan's camera, so the outline follows
 * changes to that crop.
 */
#include "Section.h"

#include "DBViewPlan.h"
#include "DrawKernel/Nodes/GCurve.h"
#include "DrawKernel/Nodes/GText.h"
#include "TalvoDB/Annotation/AnnotationType.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Graphics/Styles.h"

#include <algorithm>

namespace tlv {
namespace {

const ElementFactory<Section> sectionFactory;

// Whole-number division: a parent at 1:100 gives 1:33, and one at 1:2 gives 0, which `addCallout`
// raises to 1.
constexpr int calloutEnlargement = 3;
constexpr double calloutLabelMillimeters = 2;
constexpr double calloutWindowMargin = 1.3;

} // namespace

Section::Section(ElementId view, ElementId parentView) : Viewer(view), m_parentViewId(parentView)
{
    setCategoryId(CAT_Callouts);
}

// The corners come in model coordinates and are taken into the parent camera's frame, where the
// crop is measured. A region 10 high gets a window 13 high, which leaves a margin around it.
DBViewPlan& Section::addCallout(const DBViewPlan& parent, const AString& name, const XYZ& corner, const XYZ& opposite)
{
    Camera camera = parent.getCamera();
    const Trf toView = camera.frame().inverse();
    const Outline region = Outline::between(toView.transformPoint(corner), toView.transformPoint(opposite));
    camera.crop = region;
    camera.windowCenter = {region.center().x, region.center().y};
    camera.windowHeight = region.size().y * calloutWindowMargin;

    ADocument& document = *parent.getDocument();
    auto& callout = document.add<DBViewPlan>(name, parent.getLevelId());
    callout.setCutHeight(parent.getCutHeight());
    callout.setViewScale(std::max(1, parent.getViewScale() / calloutEnlargement));
    for (const ElementId category : parent.getHiddenCategories())
        callout.setCategoryHidden(category, true);
    callout.setCamera(camera);
    // The two refer to each other by id, so the plan is added first, then its `Section`, and only
    // then can the plan be told its viewer.
    const ElementId viewer = document.add<Section>(callout.getId(), parent.getId()).getId();
    DBView& view = callout;
    view.modify(view.m_viewerId, viewer);
    return callout;
}

AString Section::getName() const
{
    return getDBView() ? getDBView()->getName() : AString();
}

// Drawn in the parent view alone; a callout without a crop has no outline to show.
GRepPtr Section::createGraphics(const DBView& view) const
{
    const DBView* callout = getDBView();
    if (view.getId() != m_parentViewId || !callout || !callout->getCamera().crop)
        return nullptr;

    const Outline& crop = *callout->getCamera().crop;
    // Crop corners are in the callout camera's frame; they go to the model first and then to the
    // annotation plane of the view being drawn.
    const auto corner = [&](double x, double y) {
        return onAnnotationPlane(callout->getCamera().frame().transformPoint({x, y, 0}), view);
    };
    const Arr<XYZ> boundary{corner(crop.min.x, crop.min.y), corner(crop.max.x, crop.min.y),
                            corner(crop.max.x, crop.max.y), corner(crop.min.x, crop.max.y)};
    const double textHeight = view.fromPaper(calloutLabelMillimeters);

    auto rep = std::make_shared<GElement>(GObjectType::Annotation);
    rep->setStyle(Styles::symbolic);
    rep->add<GPolyLine>(boundary, GPolyLine::Closed).setStyle(Styles::overhead);
    // The middle of the text is one text height above the crop's top edge, so half a height stays
    // free between them.
    rep->add<GText>(getName(), TextPlacement{corner(crop.min.x, crop.max.y + textHeight), textHeight,
                                             HorizontalAlign::Left, VerticalAlign::Middle});
    return rep;
}

void Section::visitFields(FieldVisitor& visit)
{
    Viewer::visitFields(visit);
    visit("parentView", m_parentViewId, Link::DiesWith);
}

} // namespace tlv
