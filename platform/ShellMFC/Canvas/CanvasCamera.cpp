/*
 * Turns drags, zooms and commands into new cameras for the view. Each move takes a copy of the
 * present camera, changes it and hands it to setCamera, which asks the view to accept it and then
 * brings the canvas's GView into line. An uncropped perspective is navigated by moving the eye,
 * other cameras by shifting or scaling the window. Earlier cameras are kept in a short list so
 * that the user can step back through them.
 */
#include "Canvas.h"

#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Resources/CommandIds.h"
#include "DrawKernel/Nodes/GFace.h"
#include "DrawKernel/View/CameraMoves.h"
#include "DrawKernel/View/GScene.h"
#include "ShellMFC/Application/ManageCommandLine.h"
#include "SnagLib/DBPicker.h"
#include "SnagLib/GPicker.h"
#include "TalvoDB/Boxes/ModelClipBox.h"
#include "TalvoDB/Views/DBView.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace tlv {

namespace {

// Drags are scaled by these: 150 pixels double the picture, 300 double the eye's distance in
// adjustFocalLength, 100 orbit by 40 degrees or turn the head by 15, and 400 cover the whole
// distance to the target.
constexpr double pixelsToDoubleZoom = 150;
constexpr double pixelsToDoubleFocalLength = 300;
constexpr double orbitPerPixel = radians(0.4);
constexpr double turnPerPixel = radians(0.15);
constexpr double pixelsToReachTarget = 400;
// Limits for the window's height divided by the eye's distance from the view plane.
constexpr double narrowestSpread = 0.05, widestSpread = 4;
constexpr std::size_t previousViewsKept = 50;

// The vector points from the model to the eye, so the line of sight is its negative.
struct Orientation {
    CoreId command;
    XYZ towardEye;
};

constexpr Orientation orientations[] = {
    {Cmd::OrientTop, {0, 0, 1}},        {Cmd::OrientNorth, {0, 1, 0}},      {Cmd::OrientSouth, {0, -1, 0}},
    {Cmd::OrientEast, {1, 0, 0}},       {Cmd::OrientWest, {-1, 0, 0}},      {Cmd::OrientNorthEast, {1, 1, 1}},
    {Cmd::OrientNorthWest, {-1, 1, 1}}, {Cmd::OrientSouthEast, {1, -1, 1}}, {Cmd::OrientSouthWest, {-1, -1, 1}},
};

} // namespace

bool Canvas::setCamera(const Camera& camera)
{
    DBView* view = getDBView();
    const bool allowed = view && view->moveCamera(camera);
    // Run even after a refusal, so that the GView holds whatever camera the view has now.
    getGView();
    return allowed;
}

XYZ Canvas::xformOutputPageToProj(const XYZ& page)
{
    const GView& gView = getGView();
    return gView.localToView().transformPoint(gView.pageToLocal(page.withZ(0))).withZ(0);
}

std::optional<Plane> Canvas::surfaceAt(ScreenPoint pixel)
{
    if (!getDBView())
        return {};
    const GView& gView = getGView();
    GPicker picker(gView, gView.pageToLocal(pixel.onPage()));
    picker.setTarget(GTarget::SurfacePoint);
    picker.setPickFaceInterior(true);
    picker.setPickFacesThatDisableFaceSelection(true);
    DBPicker(getADocument()).traverse(picker);
    if (picker.getGPicks().empty())
        return {};

    // The greatest depth is taken as the hit that shows in front of the others.
    const GPick& hit = *std::ranges::max_element(picker.getGPicks(), {}, &GPick::depth);
    const auto* face = hit.lastNode->as<GFace>();
    // A hit may lie a little beside the pixel.
    return Plane{gView.pageToLocal(pixel.onPage().withZ(gView.localToPage(hit.point).z)),
                 face ? hit.trf.transformVector(face->normal()).asUnitOrZero() : gView.getTrf().zAxis};
}

// Does nothing where the window is what moves, or where no surface lies under the pixel.
void Canvas::focusAt(ScreenPoint pixel)
{
    if (const std::optional<Plane> surface = navigatesWithTheEye() ? surfaceAt(pixel) : std::nullopt)
        setCamera(focusedOn(camera(), surface->origin));
}

bool Canvas::navigatesWithTheEye()
{
    return camera().perspective && !camera().crop;
}

void Canvas::panViewByScreenCoords(ScreenPoint from, ScreenPoint to)
{
    const double height = m_gView.height();
    // Both shares are of the height, so a drag moves the picture equally in either direction.
    // Pixel y counts downward, hence the swapped difference: in a window 500 high, going from
    // (100, 300) to (150, 250) gives 0.1 and 0.1.
    panViewByProjDeltas((to.x - from.x) / height, (from.y - to.y) / height);
}

void Canvas::panViewByProjDeltas(double dx, double dy)
{
    Camera panned = camera();
    // The window goes the opposite way to the picture: with a window height of 40, a dx of 0.1
    // shifts it by -4.
    const UV shift = UV{-dx, -dy} * panned.windowHeight;
    if (navigatesWithTheEye())
        panned = moved(panned, Trf::translation(m_gView.getTrf().transformVector({shift.u, shift.v, 0})));
    else
        panned.windowCenter = panned.windowCenter + shift;
    setCamera(panned);
}

void Canvas::zoomAbout(ScreenPoint pixel, double factor)
{
    if (navigatesWithTheEye()) {
        // Comes before the point is computed, since it moves the view plane to the surface under
        // the pixel and pageToLocal depends on that plane.
        focusAt(pixel);
        setCamera(approached(camera(), m_gView.pageToLocal(pixel.onPage()), factor));
    } else {
        const XYZ fixed = xformOutputPageToProj(pixel.onPage());
        setCamera(windowZoomed(camera(), {fixed.x, fixed.y}, factor));
    }
}

void Canvas::zoomByFactor(double factor)
{
    if (navigatesWithTheEye())
        zoomAbout(center(), factor);
    else
        setCamera(windowZoomed(camera(), camera().windowCenter, factor));
}

void Canvas::zoomViewDynamic(ScreenPoint from, ScreenPoint to)
{
    // Going 150 pixels down gives a factor of 2, 150 up gives 0.5, and no movement gives 1.
    zoomByFactor(std::exp2((to.y - from.y) / pixelsToDoubleZoom));
}

void Canvas::zoomAndCenterRect(const XYZ& min, const XYZ& max)
{
    const Outline rectangle = Outline::between(min, max);
    Camera zoomed = camera();
    zoomed.windowCenter = {rectangle.center().x, rectangle.center().y};
    // The larger need wins, so the whole rectangle fits: 30 wide by 10 high at an aspect of 2
    // needs a height of 15. A single point only recentres and keeps the height.
    if (const double height = std::max(rectangle.size().y, rectangle.size().x / m_gView.aspect()); height > 0)
        zoomed.windowHeight = height;
    setCamera(zoomed);
}

namespace {

/// What a hidden run or a replay takes the screen to be, so that they do not depend on the screen.
constexpr double standardDotsPerInch = 96;
constexpr double inchesPerFoot = 12;

} // namespace

void Canvas::zoomBySheetSize()
{
    const DBView* view = getDBView();
    if (!view)
        return;
    double dotsPerInch = standardDotsPerInch;
    if (m_widget && m_widget->screen() && !ManageCommandLine::instance().runningHidden() && !FYI::filePlaying())
        dotsPerInch = m_widget->screen()->physicalDotsPerInchY();
    // A sheet is drawn at full size; a model view is as large as on its sheet.
    const double scale = view->getViewType() == ViewType::Sheet ? 1 : std::max(1, view->getViewScale());
    Camera zoomed = camera();
    // Lengths are in feet: 960 pixels at 96 dots per inch are 10 inches, or 0.833 feet, which at a
    // view scale of 48 shows 40 feet.
    zoomed.windowHeight = m_gView.height() / (dotsPerInch * inchesPerFoot) * scale;
    setCamera(zoomed);
}

Outline Canvas::boundsToFit()
{
    // A clip box takes precedence over the scene's bounds. It is described by a transform of the
    // cube from -1 to 1 on each axis.
    const ModelClipBox* box = getDBView() ? ModelClipBox::findIn(*getDBView()) : nullptr;
    return box ? Outline{{-1, -1, -1}, {1, 1, 1}}.transformed(box->getUnitBoxTrf()) : m_gView.scene().bounds();
}

bool Canvas::zoomFit()
{
    return setCamera(fitted(camera(), boundsToFit(), m_gView.aspect()));
}

bool Canvas::zoomToElements(const Arr<ElementId>& ids)
{
    Outline around;
    for (const ElementId id : ids) {
        if (const GSceneEntry* entry = m_gView.scene().find(id))
            around.add(entry->outline());
    }
    // Elements without a scene entry were skipped above. If none had one, the camera is left
    // alone; the result is also false when the view refuses the move.
    return !around.isEmpty() && setCamera(fitted(camera(), around, m_gView.aspect()));
}

void Canvas::journalFyiOpen()
{
    const XYZ middle = getGView().pageToLocal(center().onPage());
    FYI::fyiComment(AString::format("The view shows %.3f feet of height around %.3f, %.3f, %.3f", camera().windowHeight,
                                    middle.x, middle.y, middle.z));
}

bool Canvas::setPerspective(bool perspective)
{
    // The new view plane goes through what is being looked at, which so keeps its size.
    const std::optional<Plane> surface = camera().crop ? std::nullopt : surfaceAt(center());
    // With a crop, or with nothing at the middle of the window, the camera keeps the target it
    // has.
    return setCamera(withPerspective(surface ? focusedOn(camera(), surface->origin) : camera(), perspective));
}

bool Canvas::onOrient3dViewToAngle(CoreId command)
{
    // A command that is not in the table yields the end pointer, and the camera stays untouched.
    const Orientation* row = std::ranges::find(orientations, command, &Orientation::command);
    return row != std::end(orientations) &&
           setCamera(fitted(facing(camera(), -row->towardEye), boundsToFit(), m_gView.aspect()));
}

void Canvas::rotateViewByTechnique(ScreenPoint from, ScreenPoint to, const std::optional<XYZ>& pivot)
{
    // The camera turns against the hand, so that the model seems to turn with it: 100 pixels to
    // the right give -40 degrees.
    setCamera(turned(camera(), pivot.value_or(camera().target), (from.x - to.x) * orbitPerPixel,
                     (from.y - to.y) * orbitPerPixel));
}

void Canvas::dollyViewDynamic(ScreenPoint from, ScreenPoint to)
{
    const GView& gView = getGView();
    setCamera(moved(camera(), Trf::translation(gView.pageToLocal(from.onPage()) - gView.pageToLocal(to.onPage()))));
}

void Canvas::walkViewDynamic(ScreenPoint from, ScreenPoint to)
{
    // With the eye as pivot, the viewer stays in place and only the target swings round.
    setCamera(turned(camera(), camera().eye, (from.x - to.x) * turnPerPixel, (from.y - to.y) * turnPerPixel));
}

void Canvas::forwardBackViewDynamic(ScreenPoint from, ScreenPoint to, bool level)
{
    const XYZ forward = -camera().frame().zAxis;
    const double distance = camera().distance() * (from.y - to.y) / pixelsToReachTarget;
    // When looking straight down or up, the level direction has no length, becomes zero, and the
    // camera stays where it is.
    setCamera(moved(camera(), Trf::translation((level ? forward.withZ(0).asUnitOrZero() : forward) * distance)));
}

void Canvas::adjustFocalLength(ScreenPoint from, ScreenPoint to)
{
    DBView* view = getDBView();
    Camera changed = camera();
    if (!view || !changed.perspective)
        return;

    // The window keeps its size, and with it the crop, as the view plane moves away from the eye.
    const double distance = changed.distance() * std::exp2((from.y - to.y) / pixelsToDoubleFocalLength);
    const double height = changed.crop ? changed.crop->size().y : changed.windowHeight;
    // The eye stays and the target moves along the line of sight. For a height of 10, the distance
    // is held between 2.5 and 200.
    const double allowed = std::clamp(distance, height / widestSpread, height / narrowestSpread);
    changed.target = changed.eye - changed.frame().zAxis * allowed;
    view->moveCamera(changed, CameraChange::Saved);
    getGView();
}

void Canvas::pushPrevView()
{
    // Presses that moved nothing would otherwise fill the list with equal cameras and push out
    // useful ones.
    if (!m_previousViews.empty() && m_previousViews.back() == camera())
        return;
    if (m_previousViews.size() == previousViewsKept)
        m_previousViews.erase(m_previousViews.begin());
    m_previousViews.push_back(camera());
}

bool Canvas::hasPrevView()
{
    // Entries equal to the present camera do not count, because showPrevView skips them too.
    return std::ranges::any_of(m_previousViews, [&](const Camera& previous) { return previous != camera(); });
}

bool Canvas::showPrevView()
{
    noteUnreplayedMove(); // A replay has not been everywhere that the user has.
    // A press that moved nothing has remembered the present camera.
    while (!m_previousViews.empty()) {
        // Copied, because pop_back destroys the entry. With A, B remembered and B showing, B is
        // dropped and A is shown.
        const Camera previous = m_previousViews.back();
        m_previousViews.pop_back();
        if (previous != camera())
            return setCamera(previous);
    }
    return false;
}

} // namespace tlv
