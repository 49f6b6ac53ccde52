// A view's camera between two saves: navigation changes it outside transactions, over the saved one.

#include "DBView.h"

#include "DrawKernel/View/CameraMoves.h"
#include "NavigationSettings.h"
#include "TalvoDB/Document/ADocument.h"
#include "Viewer.h"

#include <utility>

namespace tlv {

Viewer* DBView::getViewer() const
{
    // A copy of a view still names the original's viewer.
    Viewer* viewer = getDocument() ? getDocument()->getElement<Viewer>(m_viewerId) : nullptr;
    return viewer && viewer->getDBViewId() == getId() ? viewer : nullptr;
}

ViewCropRegionShapeManager DBView::getCropRegionShapeManager() const
{
    return ViewCropRegionShapeManager(getViewer());
}

void DBView::createViewer()
{
    if (m_viewType == ViewType::Schedule || m_viewType == ViewType::Report || isTransient() || getViewer())
        return;
    ADocument& document = *getDocument();
    modify(m_viewerId, m_viewType == ViewType::ThreeD ? document.add<Viewer3d>(getId()).getId()
                                                      : document.add<Viewer>(getId()).getId());
}

bool DBView::isWalkthrough() const
{
    return fact(viewIsWalkthrough);
}

bool DBView::getIsLocked() const
{
    const auto* viewer = kindCast<Viewer3d>(getViewer());
    return viewer && viewer->is3DViewLocked();
}

bool DBView::isRotationAllowed() const
{
    return (m_viewType == ViewType::ThreeD && !getIsLocked()) || DebugModes::EnableRotationInAnyView.isSet();
}

bool DBView::setAcceleratedGraphicsMode(bool on)
{
    if (on && !isModelViewType(m_viewType))
        return false;
    if (std::exchange(m_accelerated, on) != on)
        getDocument()->updateAllViews(ViewUpdate::Everything);
    return true;
}

Camera DBView::getCurrentCamera() const
{
    return applied(m_tempChange);
}

/// A temporary camera holds only over the saved one that it was made over.
Camera DBView::applied(const std::optional<TempCameraChange>& change) const
{
    if (!change)
        return m_camera;
    Camera basis = change->basis, camera = change->camera;
    basis.crop = camera.crop = m_camera.crop;
    return basis == m_camera ? camera : m_camera;
}

Camera DBView::getShownCamera() const
{
    Camera shown = getCurrentCamera();
    if (const Viewer* viewer = getViewer()) {
        shown.crop = viewer->getShownCrop();
        shown.cropPieces = viewer->getShownCropPieces();
    }
    return shown;
}

bool DBView::canResetPerspectiveViewCameraTarget() const
{
    const Camera current = getCurrentCamera();
    return current.perspective && current.crop && !current.crop->center().withZ(0).isZero();
}

void DBView::resetPerspectiveViewCameraTarget()
{
    if (!canResetPerspectiveViewCameraTarget())
        return;
    Camera aimed = getCurrentCamera();
    const XYZ middle = aimed.crop->center().withZ(0);
    aimed.target = aimed.frame().transformPoint(middle);
    aimed.crop = Outline{aimed.crop->min - middle, aimed.crop->max - middle};
    aimed.windowCenter = aimed.windowCenter - UV{middle.x, middle.y};
    setCamera(aimed);
}

bool DBView::moveCamera(Camera camera, CameraChange change)
{
    const Camera current = getCurrentCamera();
    camera.crop = current.crop;
    if (camera == current)
        return true;
    const bool turns = !haveSameOrientation(camera, current);
    if (!isUsable(camera) || (turns ? !isRotationAllowed() : current.perspective && getIsLocked()))
        return false;

    const ADocument* document = getDocument();
    if (change != CameraChange::Saved && !(isWalkthrough() && document && document->isModifiable()))
        m_tempChange = {m_camera, camera};
    else if (camera != m_camera)
        setCamera(camera);
    else
        // Back to the saved camera, which the view keeps as it is: the step that is open holds no change of it.
        m_tempChange.reset();
    return true;
}

void DBView::rotateViewer(const XYZ& eye, const XYZ& up, const XYZ& right)
{
    Camera camera = getCurrentCamera();
    camera.target = eye + up.cross(right).asUnitOrZero() * camera.distance();
    camera.eye = eye;
    camera.up = up;
    moveCamera(camera);
}

bool DBView::orientViewerToEyeVec(const XYZ& direction, CameraChange change)
{
    return moveCamera(facing(getCurrentCamera(), direction), change);
}

void DBView::saveTempViewChanges()
{
    if (!hasTempViewChanges())
        return;
    setCamera(getCurrentCamera());
    // Kept, the change would come back when an undo takes the saved camera back to where it was made over.
    m_tempChange.reset();
    setFact(viewIsFramedByUser, true);
}

void DBView::resetTempViewChanges()
{
    m_tempChange = m_openedChange;
}

} // namespace tlv
