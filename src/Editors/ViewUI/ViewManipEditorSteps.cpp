// The single steps that keys, the mouse's wheel and the dialog's buttons take.

#include "ViewManipEditor.h"

#include "DynViewModeTraits.h"
#include "ShapeKit/Rotation.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/NavigationSettings.h"
#include "TalvoDB/Views/Viewer.h"
#include "ViewChanges.h"

namespace tlv {

namespace {

// A step forward doubles the zoom and one backward halves it, so the two cancel out.
constexpr double scrollStepZoom = 2;

// Tells steps along the gaze from steps that turn or pan; StepTurn gives the former an angle of
// zero.
bool isLengthwise(DynViewDirection direction)
{
    return direction == DynViewDirection::Forward || direction == DynViewDirection::Backward;
}

XYZ rightOf(const Viewer& viewer)
{
    // The order of the factors matters: forward (0, 1, 0) and up (0, 0, 1) give (1, 0, 0), and
    // swapping them would give the left.
    return viewer.getForwardDir().cross(viewer.getUpDir());
}

XYZ wayOf(const Viewer& viewer, DynViewDirection direction)
{
    switch (direction) {
    case DynViewDirection::Up:
        return viewer.getUpDir();
    case DynViewDirection::Down:
        return -viewer.getUpDir();
    case DynViewDirection::Left:
        return -rightOf(viewer);
    case DynViewDirection::Right:
        return rightOf(viewer);
    case DynViewDirection::Forward:
        return viewer.getForwardDir();
    case DynViewDirection::Backward:
        return -viewer.getForwardDir();
    }
    return {};
}

/// One angular step of the camera about `center`.
class StepTurn {
public:
    /// With `sense` 1 the eye goes round in `direction`; with -1 the gaze does.
    StepTurn(const Viewer& viewer, DynViewDirection direction, const XYZ& center, int sense) : m_center(center)
    {
        using enum DynViewDirection;
        // Sideways turns go about the vertical axis of the model, not the viewer's own up
        // direction, so repeated steps don't tilt the horizon.
        m_axis = direction == Up || direction == Down ? rightOf(viewer) : XYZ::basisZ();
        // Up and Left count as 1, Down and Right as -1. With an interval of 5, Left gives 5 for
        // sense 1 and -5 for sense -1.
        const int sign = direction == Up || direction == Left ? 1 : direction == Down || direction == Right ? -1 : 0;
        m_angle = sign * sense * DynViewDialogBaseStatic::getAngleInterval();
    }

    XYZ point(const XYZ& point) const { return rotatePtAboutAxis(point, m_axis, m_center, m_angle); }
    // A direction has no place, so it turns about the origin; using m_center would add an offset
    // to it.
    XYZ vector(const XYZ& vector) const { return rotatePtAboutAxis(vector, m_axis, {}, m_angle); }

private:
    // Centre, axis and angle are fixed at construction, so a turn stays the same while the viewer
    // it was made from is being changed.
    XYZ m_center;
    XYZ m_axis;
    double m_angle;
};

} // namespace

void ViewManipEditor::onDlgDirectionButton(DynViewDirection direction)
{
    // The mode decides what a direction means; modes not named here take no step.
    if (m_mode == DynViewMode::Pan)
        onScrollIncrement(direction);
    else if (m_mode == DynViewMode::Rotate)
        onOrbitIncrement(direction);
    else if (m_mode == DynViewMode::Dolly)
        onDollyIncrement(direction);
    else if (m_mode == DynViewMode::Turn)
        onWalkIncrement(direction);
}

/// A step in the middle of a drag is part of the drag's transaction.
void ViewManipEditor::takeStep(CoreId undoName, const char* caller, const std::function<void()>& move)
{
    ADocument& document = *getADocument();
    // Stays unstarted when the step is a temporary change or falls within a drag's transaction.
    Transaction transaction;
    if (isInTransactionMode() && !m_dragTransaction.hasStarted())
        startViewTransaction(transaction, TransactionIdentity(), document, undoName);
    move();
    regenerateAndCommit(transaction, caller);
    getViewer().changeViewerAppearance();
    document.updateAllViews();
}

void ViewManipEditor::onDollyIncrement(DynViewDirection direction)
{
    Viewer& viewer = getViewer();
    // The lambda captures by reference, which holds because takeStep runs it before returning.
    takeStep(traitsOf(DynViewMode::Dolly).undoName, "ViewManipEditor::onDollyIncrement",
             [&] { viewer.dolly(wayOf(viewer, direction) * DynViewDialogBaseStatic::getDistanceInterval()); });
}

void ViewManipEditor::onOrbitIncrement(DynViewDirection direction)
{
    // Going round the target has no forward or backward, so these steps move the camera along its
    // gaze instead.
    if (isLengthwise(direction))
        return onDollyIncrement(direction);

    const Viewer& viewer = getViewer();
    // Turning about the target keeps the eye's distance from it.
    const StepTurn turn(viewer, direction, viewer.getTargetPos(), 1);
    takeStep(traitsOf(DynViewMode::Rotate).undoName, "ViewManipEditor::onOrbitIncrement", [&] {
        if (!viewer.isViewerReference())
            viewer.getDBView()->rotateViewer(turn.point(viewer.getEyePos()), turn.vector(viewer.getUpDir()),
                                             turn.vector(rightOf(viewer)));
    });
}

void ViewManipEditor::onWalkIncrement(DynViewDirection direction)
{
    Viewer& viewer = getViewer();
    takeStep(traitsOf(DynViewMode::Turn).undoName, "ViewManipEditor::onWalkIncrement", [&] {
        if (isLengthwise(direction)) {
            // Walking keeps the eye's height: a gaze of (0.6, 0, -0.8) becomes (1, 0, 0). Looking
            // straight up or down leaves no level part, and the step is zero.
            const XYZ level = wayOf(viewer, direction).withZ(0).asUnitOrZero();
            return viewer.dolly(level * DynViewDialogBaseStatic::getDistanceInterval());
        }
        // The eye is the centre here, so it stays put and the target swings round it.
        const StepTurn turn(viewer, direction, viewer.getEyePos(), -1);
        // Worked out before the target is set, so that both derive from the gaze as it was.
        const XYZ up = turn.vector(viewer.getUpDir()), right = turn.vector(rightOf(viewer));
        viewer.setTargetPos(turn.point(viewer.getTargetPos()));
        if (!viewer.isViewerReference())
            viewer.getDBView()->rotateViewer(viewer.getEyePos(), up, right);
    });
}

void ViewManipEditor::onScrollIncrement(DynViewDirection direction)
{
    using enum DynViewDirection;
    const double step = DynViewDialogBaseStatic::getSheetDistanceInterval();
    // Every step pushes the view, so each can be gone back by itself. Scrolling bypasses takeStep
    // and opens no transaction, even in a walkthrough.
    canvas().pushPrevView();
    if (isLengthwise(direction))
        canvas().zoomByFactor(direction == Forward ? scrollStepZoom : 1 / scrollStepZoom);
    else if (direction == Up || direction == Down)
        canvas().panViewByProjDeltas(0, direction == Up ? -step : step);
    else
        canvas().panViewByProjDeltas(direction == Left ? step : -step, 0);
    canvas().invalidate();
    getADocument()->updateAllViews();
}

void ViewManipEditor::recenter()
{
    // recenterBoundary makes an undo step of its own, which has no place inside a drag's open
    // transaction; there the crop is centred as part of the drag.
    if (!m_dragTransaction.hasStarted())
        return recenterBoundary(getDBView());
    centerCropRegion(getViewer());
    getADocument()->updateAllViews();
}

} // namespace tlv
