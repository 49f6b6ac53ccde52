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

constexpr int boundCount = 3;
constexpr int sideCount = 2;
/// Far enough that a side which does not crop lies outside any window.
constexpr double unbounded = 1e7;

std::optional<int> boundBit(int bound, int side)
{
    if (bound < 0 || bound >= boundCount || side < 0 || side >= sideCount)
        return std::nullopt;
    return 1 << (bound * sideCount + side);
}

constexpr GStyle cameraStyle{.line = Color::rgb(0xb4540a), .fill = Color::rgb(0xffc890), .shaded = false};
constexpr double borderInset = 1e-3;
constexpr GStyle cropStyle{.line = Color::rgb(0x5c6570), .fill = Color::rgb(0xffffff), .shaded = false};
constexpr GStyle pathStyle{.line = Color::rgb(0x7a3fb0), .fill = Color::rgb(0xd9c2f0), .shaded = false};

/// The eye with the field of view spread out before it, `halfWidth` to each side of the target.
void addCameraSymbol(GElement& symbol, const XYZ& eye, const XYZ& target, const XYZ& halfWidth)
{
    symbol.add<GPolyLine>(std::vector{eye, target - halfWidth, target + halfWidth}, GPolyLine::Closed);
    symbol.add<GPoint>(eye);
}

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

void Viewer::setDefaultUpDir()
{
    Camera upright = camera();
    upright.up = XYZ::basisZ();
    if (DBView* view = getDBView(); view && upright != camera())
        view->moveCamera(upright);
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

bool Viewer::getBoundActive(int bound, int side) const
{
    const std::optional<int> bit = boundBit(bound, side);
    return bit && !(m_inactiveBounds & *bit);
}

void Viewer::setBoundActive(int bound, int side, bool active)
{
    if (const std::optional<int> bit = boundBit(bound, side))
        modify(m_inactiveBounds, active ? m_inactiveBounds & ~*bit : m_inactiveBounds | *bit);
}

std::optional<Outline> Viewer::getShownCrop() const
{
    std::optional<Outline> crop = camera().crop;
    if (!crop || !m_inactiveBounds)
        return crop;
    for (int bound = 0; bound < boundCount; ++bound) {
        if (!getBoundActive(bound, static_cast<int>(BoundedSpace::Side::High)))
            crop->max[bound] = unbounded;
        if (!getBoundActive(bound, static_cast<int>(BoundedSpace::Side::Low)))
            crop->min[bound] = -unbounded;
    }
    return crop;
}

void Viewer::resetCropBox()
{
    modify(m_inactiveBounds, 0);
    DBView* view = getDBView();
    if (!view || !isCropRegionActive())
        return;
    Camera reset = view->getCamera();
    reset.crop = view->getUncroppedOutline();
    view->setCamera(reset);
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
    if (view.getId() == m_viewId)
        return cropGraphics();
    if (!appearanceFollowsCamera() || view.getViewType() != ViewType::Plan)
        return nullptr;

    const Camera shown = camera();
    const XYZ halfWidth = shown.frame().xAxis * ((shown.crop ? shown.crop->size().x : shown.windowHeight) / 2);
    auto symbol = std::make_shared<GElement>(GObjectType::Annotation);
    symbol->setStyle(cameraStyle);
    addCameraSymbol(*symbol, shown.eye, shown.target, halfWidth);
    return symbol;
}

GRepPtr Viewer::cropGraphics() const
{
    const std::optional<Outline> crop = camera().crop;
    if (!crop || isViewerReference() || camera().perspective)
        return nullptr;
    const Trf frame = camera().frame();
    // Just inside, so that cutting the picture to the crop keeps it.
    const Outline inside{crop->min + XYZ{borderInset, borderInset, 0}, crop->max - XYZ{borderInset, borderInset, 0}};
    const auto corner = [&](double x, double y) { return frame.transformPoint({x, y, crop->max.z}); };
    auto border = std::make_shared<GElement>(GObjectType::Annotation);
    border->setStyle(cropStyle);
    border->add<GPolyLine>(std::vector{corner(inside.min.x, inside.min.y), corner(inside.max.x, inside.min.y),
                                       corner(inside.max.x, inside.max.y), corner(inside.min.x, inside.max.y)},
                           GPolyLine::Closed);
    return border;
}

void Viewer::visitFields(FieldVisitor& visit)
{
    Element::visitFields(visit);
    visit("view", m_viewId, isViewerReference() ? Link::Parent : Link::Parent | Link::Owns);
    if (visit.since(ModelFormat::v2))
        visit("inactiveBounds", m_inactiveBounds);
}

void Viewer3d::setWalkthroughPath(const WalkthroughPath& path)
{
    modify(m_path, path);
    placeCameraOnPath();
}

bool Viewer3d::setActiveFrame(double frame)
{
    if (!m_path || !m_path->isValid())
        return false;
    WalkthroughPath moved = *m_path;
    moved.setActiveFrame(frame);
    modify(m_path, moved);
    placeCameraOnPath();
    return true;
}

void Viewer3d::placeCameraOnPath()
{
    DBView* view = getDBView();
    if (!view || !m_path || !m_path->isValid())
        return;
    const WalkthroughPath::Station station = m_path->atFrame(m_path->getActiveFrame());
    Camera placed = view->getCurrentCamera();
    placed.eye = station.eye;
    placed.target = station.target();
    placed.up = XYZ::basisZ();
    if (placed != view->getCurrentCamera())
        view->moveCamera(placed);
    changeViewerAppearance();
}

void Viewer3d::setTargetPos(const XYZ& target)
{
    if (m_path && m_path->isValid()) {
        WalkthroughPath turned = *m_path;
        if (turned.lookAtFromActiveFrame(target))
            modify(m_path, turned);
    }
    Viewer::setTargetPos(target);
}

GRepPtr Viewer3d::createGraphics(const DBView& view) const
{
    if (!m_path || !m_path->isValid() || view.getViewType() != ViewType::Plan || !appearanceFollowsCamera())
        return Viewer::createGraphics(view);
    auto symbol = std::make_shared<GElement>(GObjectType::Annotation);
    symbol->setStyle(pathStyle);
    const Arr<XYZ> curve = m_path->tessellate();
    symbol->add<GPolyLine>(std::vector(curve.begin(), curve.end()));
    const WalkthroughPath::Station station = m_path->atFrame(m_path->getActiveFrame());
    const XYZ across = XYZ::basisZ().cross(station.look).asUnitOrZero() * (station.look.length() / 3);
    addCameraSymbol(*symbol, station.eye, station.target(), across);
    return symbol;
}

void Viewer3d::visitFields(FieldVisitor& visit)
{
    Viewer::visitFields(visit);
    visit("locked", m_locked);
    visit("path", m_path);
}

} // namespace tlv
