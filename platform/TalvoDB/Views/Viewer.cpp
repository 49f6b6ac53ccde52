#include "Viewer.h"

#include "DBView.h"
#include "DrawKernel/Nodes/GCurve.h"
#include "DrawKernel/Nodes/GPoint.h"
#include "DrawKernel/Nodes/GRep.h"
#include "DrawKernel/View/CameraMoves.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"

#include <utility>

namespace tlv {
namespace {

const ElementFactory<Viewer> viewerFactory;
const ElementFactory<Viewer3d> viewer3dFactory;

struct VisibleCamera {
    ElementId viewer;
};

constexpr GStyle cameraStyle{.line = Color::rgb(0xb4540a), .fill = Color::rgb(0xffc890), .shaded = false};

} // namespace

Viewer::Viewer(ElementId view) : m_viewId(view)
{
    setCategoryId(CAT_Viewers);
}

DBView* Viewer::getDBView() const
{
    return getDocument() ? getDocument()->getElement<DBView>(m_viewId) : nullptr;
}

bool Viewer::isViewerReference() const
{
    return fact(viewerIsReference);
}

Camera Viewer::camera() const
{
    const DBView* view = getDBView();
    return view ? view->getCurrentCamera() : Camera();
}

ProjectionKind Viewer::getProjectionKind() const
{
    if (!getDBView())
        return ProjectionKind::None;
    return camera().perspective ? ProjectionKind::Perspective : ProjectionKind::Parallel;
}

void Viewer::dolly(const XYZ& offset)
{
    if (DBView* view = getDBView())
        view->moveCamera(moved(camera(), Trf::translation(offset)));
}

void Viewer::setTargetPos(const XYZ& target)
{
    Camera aimed = camera();
    aimed.target = target;
    if (DBView* view = getDBView())
        view->moveCamera(aimed);
}

BoundedSpace Viewer::getBoundedSpace() const
{
    return {camera().frame(), camera().crop.value_or(Outline::between({}, {}))};
}

void Viewer::setBoundedSpace(const BoundedSpace& space)
{
    if (!isCropRegionActive())
        return;
    Camera cropped = getDBView()->getCamera();
    cropped.crop = space.bounds();
    if (cropped != getDBView()->getCamera())
        getDBView()->setCamera(cropped);
}

void Viewer::setVisibleCamera(ADocument& document, ElementId viewer)
{
    const ElementId before = std::exchange(document.service<VisibleCamera>().viewer, viewer);
    for (const ElementId id : {before, viewer}) {
        if (Element* changed = document.getElement(id))
            changed->markTouched();
    }
    document.updateAllViews();
}

ElementId Viewer::getVisibleCamera(const ADocument& document)
{
    const auto* visible = document.findService<VisibleCamera>();
    return visible ? visible->viewer : ElementId();
}

bool Viewer::appearanceFollowsCamera() const
{
    return getDocument() && getVisibleCamera(*getDocument()) == getId();
}

void Viewer::changeViewerAppearance()
{
    if (appearanceFollowsCamera())
        markTouched();
}

GRepPtr Viewer::createGraphics(const DBView& view) const
{
    if (!appearanceFollowsCamera() || view.getViewType() != ViewType::Plan)
        return nullptr;

    const Camera shown = camera();
    const XYZ halfWidth = shown.frame().xAxis * ((shown.crop ? shown.crop->size().x : shown.windowHeight) / 2);
    auto symbol = std::make_shared<GElement>(GObjectType::Annotation);
    symbol->setStyle(cameraStyle);
    symbol->add<GPolyLine>(std::vector{shown.eye, shown.target - halfWidth, shown.target + halfWidth},
                           GPolyLine::Closed);
    symbol->add<GPoint>(shown.eye);
    return symbol;
}

void Viewer::visitFields(FieldVisitor& visit)
{
    Element::visitFields(visit);
    visit("view", m_viewId, isViewerReference() ? Link::Parent : Link::Parent | Link::Owns);
}

void Viewer3d::visitFields(FieldVisitor& visit)
{
    Viewer::visitFields(visit);
    visit("locked", m_locked);
    visit("path", m_path);
}

} // namespace tlv
