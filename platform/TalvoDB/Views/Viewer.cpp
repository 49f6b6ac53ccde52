/*
 * Manages the crop, the split regions and the camera of one view through an element that refers to
 * it. The camera and its crop box live in the view; the viewer itself holds which sides do not
 * crop and how the crop is divided. Camera moves start from the current camera and go through
 * `moveCamera`, whereas crop edits start from `getCamera` and go through `setCamera`. A
 * document-wide service names the one viewer whose camera is drawn in plans. The 3D viewer adds a
 * walkthrough path, whose active frame places the camera.
 */
#include "Viewer.h"

#include "DBView.h"
#include "DrawKernel/Nodes/GCurve.h"
#include "DrawKernel/Nodes/GPoint.h"
#include "DrawKernel/Nodes/GRep.h"
#include "DrawKernel/View/CameraMoves.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"

#include <algorithm>
#include <utility>

namespace tlv {
namespace {

const ElementFactory<Viewer> viewerFactory;
const ElementFactory<Viewer3d> viewer3dFactory;

// Kept once per document as a service, not among the visited fields of a viewer.
struct VisibleCamera {
    ElementId viewer;
};

constexpr int boundCount = 3;
constexpr int sideCount = 2;
/// Far enough that a side which does not crop lies outside any window.
constexpr double unbounded = 1e7;

// One bit per side of each axis, six in all: bound 2, side 1 gives 1 << 5 = 32. A set bit in
// `m_inactiveBounds` means that the side does not crop, so 0 lets all of them crop.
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

// Regions are laid out in the plane of the view; their depth is taken from the crop.
Outline withDepthOf(const Outline& flat, const Outline& crop)
{
    return {flat.min.withZ(crop.min.z), flat.max.withZ(crop.max.z)};
}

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

// Null outside a document as well as when the view is not found, so callers test the result before
// they use it.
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
    // Tested first, because `camera()` falls back to a default camera that would pass for a real
    // projection.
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

// Without a crop, the box is a single point at the origin of the camera's frame.
BoundedSpace Viewer::getBoundedSpace() const
{
    return {camera().frame(), camera().crop.value_or(Outline::between({}, {}))};
}

// Takes the bounds alone and not the frame of `space`, so they must be given in the frame of the
// view's camera. An active crop region implies a view here, as it is used without a test.
void Viewer::setBoundedSpace(const BoundedSpace& space)
{
    if (!isCropRegionActive())
        return;
    Camera cropped = getDBView()->getCamera();
    cropped.crop = space.bounds();
    if (cropped != getDBView()->getCamera())
        getDBView()->setCamera(cropped);
}

// False for a bound or side out of range, which `setBoundActive` likewise ignores.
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
    if (!crop)
        return crop;
    // Whatever is shown of a moved region lies within it, so that it can be picked there.
    Outline shown = *crop;
    for (const ViewRegion& region : m_layout.regions())
        shown.add(withDepthOf(region.shownBounds(), *crop));
    return runsOnBeyondInactiveSides(shown, *crop);
}

// Pushes an inactive side out to `unbounded`, but just where `bounds` reaches the crop's own edge.
// With a crop from x = 0 to 10 and the high x side inactive, a region from 6 to 10 runs on to 1e7,
// while one from 0 to 4 keeps its edge at 4, since that is a cut between regions and not a side of
// the crop.
Outline Viewer::runsOnBeyondInactiveSides(Outline bounds, const Outline& crop) const
{
    // The far side lies deepest into the view, where z is lowest.
    constexpr int depth = BoundedSpace::depthAxis;
    for (int bound = 0; bound < boundCount; ++bound) {
        const bool farIsLow = bound == depth;
        const bool reachesHigh = bounds.max[bound] >= crop.max[bound] - lengthTolerance;
        const bool reachesLow = bounds.min[bound] <= crop.min[bound] + lengthTolerance;
        // On the depth axis High is the far side, hence the minimum of z; on the other two axes it
        // is the maximum.
        if (!getBoundActive(bound, static_cast<int>(BoundedSpace::Side::High)) && (farIsLow ? reachesLow : reachesHigh))
            (farIsLow ? bounds.min[bound] : bounds.max[bound]) = farIsLow ? -unbounded : unbounded;
        if (!getBoundActive(bound, static_cast<int>(BoundedSpace::Side::Low)) && (farIsLow ? reachesHigh : reachesLow))
            (farIsLow ? bounds.max[bound] : bounds.min[bound]) = farIsLow ? unbounded : -unbounded;
    }
    return bounds;
}

// Both planes face into the crop: for z from -30 to 0 the far one lies at -30.000001 and looks
// along +z, the near one at 0.000001 and looks along -z. An inactive side gets no plane. There are
// none at all without a crop, in perspective, or when the crop has no depth to speak of.
Arr<Plane> Viewer::getDepthClipPlanes() const
{
    // Just beyond the bounds, so that what lies on them stays.
    constexpr double slack = 1e-6;
    const Camera seen = camera();
    if (!seen.crop || seen.perspective || seen.crop->size().z <= lengthTolerance)
        return {};
    const Trf frame = seen.frame();
    Arr<Plane> planes;
    if (getBoundActive(BoundedSpace::depthAxis, static_cast<int>(BoundedSpace::Side::High)))
        planes.push_back({frame.transformPoint({0, 0, seen.crop->min.z - slack}), frame.zAxis});
    if (getBoundActive(BoundedSpace::depthAxis, static_cast<int>(BoundedSpace::Side::Low)))
        planes.push_back({frame.transformPoint({0, 0, seen.crop->max.z + slack}), -frame.zAxis});
    return planes;
}

// An empty `m_layout` stands for an undivided crop. It is then given out as one region that spans
// the crop with no offset, so that callers find a region to work on; without an active crop region
// it stays empty.
ViewLayout Viewer::getViewLayout() const
{
    if (!m_layout.isEmpty() || !isCropRegionActive())
        return m_layout;
    ViewLayout whole;
    whole.addRegion({*camera().crop, {}});
    return whole;
}

void Viewer::setViewLayout(const ViewLayout& layout)
{
    DBView* view = getDBView();
    if (!view || !isCropRegionActive() || layout.isEmpty())
        return;
    Camera cropped = view->getCamera();
    const Outline extent = layout.extent();
    // The crop follows the layout sideways and keeps its own depth.
    cropped.crop->min = extent.min.withZ(cropped.crop->min.z);
    cropped.crop->max = extent.max.withZ(cropped.crop->max.z);
    // Compared with the crop as just resized, so this must come after the two lines above. A
    // layout that merely repeats the whole crop is stored as empty; otherwise it would stay behind
    // as a fixed copy when the crop later changes.
    modify(m_layout, layout.isWholeCrop(*cropped.crop) ? ViewLayout() : layout);
    if (cropped != view->getCamera())
        view->setCamera(cropped);
}

// Takes `delta` in model coordinates and turns it into the camera's frame. The change goes into
// the caller's layout; the viewer keeps it once that is handed to `setViewLayout`.
void Viewer::moveViewRegionBound(int region, int bound, int side, const XYZ& delta, ViewLayout& layout) const
{
    layout.moveBound(region, bound, side, camera().frame().inverse().transformVector(delta));
}

void Viewer::moveViewRegionOffset(int region, const XYZ& delta, ViewLayout& layout) const
{
    layout.moveOffset(region, camera().frame().inverse().transformVector(delta));
}

// The region nearest to the point as seen in the view, or -1 when there are no regions. With
// regions spanning x from 0 to 4 and from 6 to 10, a point at x = 5.5 level with both is 1.5 from
// the first and 0.5 from the second, so the result is 1. A point inside a region has distance 0,
// and on a tie the lower index wins.
int Viewer::findViewRegion(const XYZ& point) const
{
    const XYZ inFrame = camera().frame().inverse().transformPoint(point).withZ(0);
    const ViewLayout layout = getViewLayout();
    int nearest = -1;
    double nearestDistance = Outline::far;
    for (int region = 0; region < layout.getRegionCount(); ++region) {
        const Outline shown = layout.getRegion(region).shownBounds();
        const XYZ clamped{std::clamp(inFrame.x, shown.min.x, shown.max.x),
                          std::clamp(inFrame.y, shown.min.y, shown.max.y), 0};
        if (const double distance = clamped.distanceTo(inFrame); distance < nearestDistance) {
            nearest = region;
            nearestDistance = distance;
        }
    }
    return nearest;
}

std::vector<CropPiece> Viewer::getShownCropPieces() const
{
    const std::optional<Outline> crop = camera().crop;
    if (!crop || m_layout.isEmpty())
        return {};
    std::vector<CropPiece> pieces;
    for (const ViewRegion& region : m_layout.regions()) {
        // The bounds are those of the region before its move, with the offset given beside them.
        const Outline bounds = runsOnBeyondInactiveSides(withDepthOf(region.bounds, *crop), *crop);
        pieces.push_back({bounds, {region.offset.x, region.offset.y}});
    }
    return pieces;
}

// The inactive sides and the division are cleared even when there is no active crop region; the
// crop box itself is reset only when there is one.
void Viewer::resetCropBox()
{
    modify(m_inactiveBounds, 0);
    modify(m_layout, ViewLayout());
    DBView* view = getDBView();
    if (!view || !isCropRegionActive())
        return;
    Camera reset = view->getCamera();
    reset.crop = view->getUncroppedOutline();
    view->setCamera(reset);
}

void Viewer::setVisibleCamera(ADocument& document, ElementId viewer)
{
    // The viewer before it is touched too, so that its symbol goes away as the new one appears. An
    // id that finds no element simply leaves no camera shown.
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

// A viewer whose camera is not the visible one draws no symbol that depends on it, and so need not
// be redrawn.
void Viewer::changeViewerAppearance()
{
    if (appearanceFollowsCamera())
        markTouched();
}

// In its own view the viewer draws the border of the crop; in a plan it draws the camera symbol,
// provided it is the visible camera; elsewhere nothing.
GRepPtr Viewer::createGraphics(const DBView& view) const
{
    if (view.getId() == m_viewId)
        return cropGraphics();
    if (!appearanceFollowsCamera() || view.getViewType() != ViewType::Plan)
        return nullptr;

    const Camera shown = camera();
    // Half the crop's width to each side, so a crop 12 wide gives 6. Without a crop, the window
    // height stands in for the width.
    const XYZ halfWidth = shown.frame().xAxis * ((shown.crop ? shown.crop->size().x : shown.windowHeight) / 2);
    auto symbol = std::make_shared<GElement>(GObjectType::Annotation);
    symbol->setStyle(cameraStyle);
    addCameraSymbol(*symbol, shown.eye, shown.target, halfWidth);
    return symbol;
}

GRepPtr Viewer::cropGraphics() const
{
    if (!camera().crop || isViewerReference() || camera().perspective)
        return nullptr;
    auto border = std::make_shared<GElement>(GObjectType::Annotation);
    buildViewerGraphic(*border, *this, getViewLayout(), false);
    return border;
}

// Draws one closed rectangle per region, at the near side of the crop. `atOffsets` chooses between
// the place a region was moved to and the one it was cut from.
void buildViewerGraphic(GElement& graphic, const Viewer& viewer, const ViewLayout& layout, bool atOffsets)
{
    const DBView* view = viewer.getDBView();
    if (!view)
        return;
    const Camera camera = view->getCurrentCamera();
    const Trf frame = camera.frame();
    const double depth = camera.crop ? camera.crop->max.z : 0;
    graphic.setStyle(cropStyle);
    for (int index = 0; index < layout.getRegionCount(); ++index) {
        const ViewRegion& region = layout.getRegion(index);
        const Outline& bounds = atOffsets ? region.shownBounds() : region.bounds;
        // Just inside, so that cutting the picture to the crop keeps it.
        const Outline inside{bounds.min + XYZ{borderInset, borderInset, 0},
                             bounds.max - XYZ{borderInset, borderInset, 0}};
        const auto corner = [&](double x, double y) { return frame.transformPoint({x, y, depth}); };
        // The tag carries the index of the region, by which a border line leads back to it.
        graphic
            .add<GPolyLine>(std::vector{corner(inside.min.x, inside.min.y), corner(inside.max.x, inside.min.y),
                                        corner(inside.max.x, inside.max.y), corner(inside.min.x, inside.max.y)},
                            GPolyLine::Closed)
            .setTag(index);
    }
}

void Viewer::visitFields(FieldVisitor& visit)
{
    Element::visitFields(visit);
    // A reference points to its view without owning it; any other viewer owns the view.
    visit("view", m_viewId, isViewerReference() ? Link::Parent : Link::Parent | Link::Owns);
    // Models in older formats lack these fields, which then keep the values they had.
    if (visit.since(ModelFormat::v2))
        visit("inactiveBounds", m_inactiveBounds);
    if (visit.since(ModelFormat::v3))
        visit("layout", m_layout);
}

// A path that is not valid is stored as well, but leaves the camera where it is.
void Viewer3d::setWalkthroughPath(const WalkthroughPath& path)
{
    modify(m_path, path);
    placeCameraOnPath();
}

bool Viewer3d::setActiveFrame(double frame)
{
    if (!m_path || !m_path->isValid())
        return false;
    // Worked on as a copy, so that `modify` still finds the former path in place.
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
    // Walking the path always holds the camera upright, whatever its up direction was.
    placed.up = XYZ::basisZ();
    if (placed != view->getCurrentCamera())
        view->moveCamera(placed);
    // Called even when the camera did not move, as the path drawn in plans may have changed by
    // itself.
    changeViewerAppearance();
}

// The path is turned as well as the camera. Otherwise the next `placeCameraOnPath` would restore
// the old direction of the active frame.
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
    // The path replaces the camera symbol under the same conditions, a plan and the visible
    // camera; all other cases, the crop border among them, are left to the base class.
    if (!m_path || !m_path->isValid() || view.getViewType() != ViewType::Plan || !appearanceFollowsCamera())
        return Viewer::createGraphics(view);
    auto symbol = std::make_shared<GElement>(GObjectType::Annotation);
    symbol->setStyle(pathStyle);
    const Arr<XYZ> curve = m_path->tessellate();
    symbol->add<GPolyLine>(std::vector(curve.begin(), curve.end()));
    const WalkthroughPath::Station station = m_path->atFrame(m_path->getActiveFrame());
    // Horizontal and square to the look, a third of its length to each side: a look 9 long spreads
    // 3 each way. For a look straight up or down the cross product is zero, and the symbol shrinks
    // to a line.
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
