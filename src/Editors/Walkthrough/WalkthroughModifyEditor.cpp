/*
 * Changes a walkthrough's camera or path with the mouse. The drag editors apply each mouse move to
 * the viewer and regenerate at once, and finish on the release. The insert and delete tools show a
 * marker while the mouse moves, change the path on a press inside a transaction of their own, and
 * keep running. m_invalid links the events: a move sets or clears it, and while it is nonzero the
 * cursor is the forbidden one and a press or release has no effect. Path changes are made on a
 * copy, which is then set on the viewer.
 */
#include "WalkthroughModifyEditor.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Resources/CommandIds.h"
#include "DrawKernel/Nodes/GPoint.h"
#include "DrawKernel/Nodes/GRep.h"
#include "ShapeKit/Plane.h"
#include "ShellMFC/Editing/MouseEvent.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Transactions/Regeneration.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoDB/Views/Viewer.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeTempElemUpdate.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"

#include <limits>

namespace tlv {
namespace {

const AString insertTransactionName = registerTransaction("WalkthroughModifyEditor_1");
const AString deleteTransactionName = registerTransaction("WalkthroughModifyEditor_2");

constexpr ResourceId cameraPrompt{"String_Talvo_WtcCameraMove", 7571};
constexpr ResourceId keyPointPrompt{"String_Talvo_WtcKeypointMove", 7572};
constexpr ResourceId insertPrompt{"String_Talvo_WtcInsertPoint", 7570};
constexpr ResourceId deletePrompt{"String_Talvo_WtcDeletePoint", 7569};
constexpr ResourceId insertUndoName{"String_Talvo_WtpInsertkeypoint", 9832};
constexpr ResourceId deleteUndoName{"String_Talvo_WtpDeletekeypoint", 9880};
constexpr ResourceId dragCursor{"Cursor_Talvo_Drag", 3006};
constexpr ResourceId forbiddenCursor{"IDC_CURSOR_FORBIDDEN_ACTION", 9123};

constexpr GStyle markerStyle{.line = Color::rgb(0xd81b60), .fill = Color::rgb(0xd81b60), .shaded = false};
constexpr float markerSize = 16;

// One flag for all editors here. The drag editors raise it when they load, and the base class
// lowers it on end and on abort; the insert and delete tools do not raise it.
bool& walkthroughEditing()
{
    static bool editing = false;
    return editing;
}

/// The marker of the insert and delete tools.
std::shared_ptr<GElement> markerAt(const XYZ& point)
{
    auto marker = std::make_shared<GElement>(GObjectType::Annotation);
    marker->add<GPoint>(point, PointShape::Ring, markerSize).setStyle(markerStyle);
    return marker;
}

// Projecting the cursor onto this plane moves a point across the view but keeps its depth: seen
// along z, a point at z = 5 stays at z = 5. A zero direction stays zero and gives no usable
// normal.
Plane viewPlaneThrough(const XYZ& point, const XYZ& viewDirection)
{
    return {point, viewDirection.asUnitOrZero()};
}

} // namespace

bool isWalkthroughEditing()
{
    return walkthroughEditing();
}

WalkthroughModifyEditor::WalkthroughModifyEditor(ADocument* document, ElementId viewer)
    : m_document(document), m_viewerId(viewer)
{
}

// A viewer without a walkthrough path counts as missing, so callers that get a non-null result may
// dereference its path without another test.
Viewer3d* WalkthroughModifyEditor::viewer() const
{
    auto* found = m_document ? m_document->getElement<Viewer3d>(m_viewerId) : nullptr;
    if (!found || !found->getWalkthroughPath())
        dbgWarn("The walkthrough is gone.");
    return found && found->getWalkthroughPath() ? found : nullptr;
}

const WalkthroughPath* WalkthroughModifyEditor::path() const
{
    const Viewer3d* walkthrough = viewer();
    return walkthrough ? walkthrough->getWalkthroughPath() : nullptr;
}

ResourceId WalkthroughModifyEditor::getCursorImpl() const
{
    return m_invalid ? forbiddenCursor : toolCursor();
}

ResourceId WalkthroughModifyEditor::toolCursor() const
{
    return dragCursor;
}

// Takes every command, not just Cancel, as the end of the editor. onEndEditor is virtual, so a
// drag editor also regenerates here and may report NoChange.
bool WalkthroughModifyEditor::onCommand(CoreId, EditorResult* result)
{
    *result = onEndEditor();
    return true;
}

// Only lowers the flag; the regeneration in a drag editor's onEndEditor is not run.
void WalkthroughModifyEditor::onAbortEditor()
{
    walkthroughEditing() = false;
}

EditorResult WalkthroughModifyEditor::onEndEditor()
{
    walkthroughEditing() = false;
    return EditorResult::Finished;
}

// The marker and the stored parameter or index belong to the path before the change. Marking the
// state invalid stops a second press at the same spot from using them; the next mouse move finds
// them anew.
void WalkthroughModifyEditor::showChangedPath()
{
    ModScopeTempElemUpdate::updateTempElementsForEditor(m_document, this, RestrictTempElemCreation::Default);
    giveTmpDrawListToUndrawList();
    m_invalid = 1;
    dynamicRedrawRequest();
    m_document->updateAllViews();
}

Selection* WalkthroughModifyEditor::getSelectionToHilite(bool)
{
    return ModScopeUtil::getModScope(m_document);
}

// Drags

WalkthroughDragEditor::WalkthroughDragEditor(ADocument* document, ElementId viewer, const char* endName)
    : WalkthroughModifyEditor(document, viewer), m_endName(endName)
{
}

EditorResult WalkthroughDragEditor::onLoadEditor()
{
    // Returns before the editing flag is raised, so there is nothing to lower.
    if (pathIsGone())
        return EditorResult::NoChange;
    walkthroughEditing() = true;
    return EditorResult::Continue;
}

EditorResult WalkthroughDragEditor::onMouseMove(MouseEvent* event)
{
    if (pathIsGone())
        return onEndEditor();
    onProcessMouseEvent(*event);
    dynamicRedrawRequest();
    return EditorResult::Continue;
}

EditorResult WalkthroughDragEditor::onLButtonUp(MouseEvent* event)
{
    if (pathIsGone())
        return onEndEditor();
    // A release at a refused position does not end the drag. The editor goes on following the
    // mouse until a release at a valid one, or a command, ends it.
    if (m_invalid)
        return EditorResult::Continue;
    // Applies the release point itself, which may differ from that of the last move.
    onProcessMouseEvent(*event);
    return onEndEditor();
}

EditorResult WalkthroughDragEditor::onEndEditor()
{
    if (pathIsGone()) {
        // Called just to lower the flag; its Finished is dropped in favor of NoChange.
        WalkthroughModifyEditor::onEndEditor();
        return EditorResult::NoChange;
    }
    ModScopeTempElemUpdate::updateTempElementsForEditor(document(), this, RestrictTempElemCreation::Default);
    document()->regenerate(RegenerateOptions(m_endName));
    return WalkthroughModifyEditor::onEndEditor();
}

// The camera

WalkthroughCameraEditor::WalkthroughCameraEditor(ADocument* document, ElementId viewer, CoreId operation)
    : WalkthroughDragEditor(document, viewer, "WalkthroughCameraEditor::onEndEditor"), m_operation(operation)
{
}

ResourceId WalkthroughCameraEditor::statusPrompt() const
{
    return cameraPrompt;
}

void WalkthroughCameraEditor::onProcessMouseEvent(const MouseEvent& event)
{
    // Invalid until proven otherwise: each early return below leaves the forbidden cursor on, and
    // only a successful regeneration at the end clears it.
    m_invalid = 1;
    Viewer3d* walkthrough = viewer();
    if (!walkthrough)
        return;
    const WalkthroughPath& path = *walkthrough->getWalkthroughPath();
    // The camera stays on the path: the cursor is projected onto it, and the parameter found there
    // selects the active frame. A cursor that cannot be projected leaves the frame as it was.
    if (m_operation == Cmd::WalkthroughDragCamera) {
        XYZ onPath;
        double parameter = 0;
        if (!path.projectPoint(getModelPickEps_NON_PERSPECTIVE(), true, event.direction, event.point, &onPath,
                               &parameter))
            return;
        walkthrough->setActiveFrame(path.frameOfParameter(parameter));
    } else if (m_operation == Cmd::WalkthroughMoveTarget) {
        const XYZ direction = event.direction.asUnitOrZero();
        if (direction.isZero()) {
            dbgWarn("Veiw direction vector is null!");
            return;
        }
        // The plane goes through the present target, so the target slides sideways and keeps its
        // depth in the view.
        const XYZ target = viewPlaneThrough(walkthrough->getTargetPos(), direction).projectPntToPlane(event.point);
        // A target at the eye would leave the camera without a direction to look in.
        if (vecAlmostEqual(target, walkthrough->getEyePos()))
            return;
        // The target goes first, so that the up direction is set for the new line of sight.
        walkthrough->setTargetPos(target);
        walkthrough->setDefaultUpDir();
    } else {
        return;
    }
    m_invalid = failed(document()->regenerate(RegenerateOptions("WalkthroughCameraEditor::onProcessMouseEvent")));
}

// A key point

WalkthroughKeyPointEditor::WalkthroughKeyPointEditor(ADocument* document, ElementId viewer, int keyPoint)
    : WalkthroughDragEditor(document, viewer, "WalkthroughKeyPointEditor::onEndEditor"), m_keyPoint(keyPoint)
{
    // The base class's member, which the delete tool also uses for its key point.
    m_keyPointIndex = keyPoint;
}

ResourceId WalkthroughKeyPointEditor::statusPrompt() const
{
    return keyPointPrompt;
}

void WalkthroughKeyPointEditor::onProcessMouseEvent(const MouseEvent& event)
{
    // Starts out valid, the reverse of the camera editor, so the refusals below have to set the
    // flag themselves.
    m_invalid = 0;
    Viewer3d* walkthrough = viewer();
    // Tested on each event, in this order, because the path can be read only once the viewer is
    // known. With 4 key points the valid indexes are 0 to 3.
    if (!walkthrough || m_keyPoint < 0 || m_keyPoint >= walkthrough->getWalkthroughPath()->getKeyPointCount() ||
        event.direction.isZero()) {
        m_invalid = 1;
        return;
    }
    WalkthroughPath moved = *walkthrough->getWalkthroughPath();
    const XYZ point = viewPlaneThrough(moved.getKeyPoint(m_keyPoint), event.direction).projectPntToPlane(event.point);
    // A refused move leaves the viewer's path alone and m_invalid at 0, so a release there still
    // ends the drag.
    if (!moved.moveKeyPoint(m_keyPoint, point))
        return;
    walkthrough->setWalkthroughPath(moved);
    m_invalid = failed(document()->regenerate(RegenerateOptions("WalkthroughKeyPointEditor::onProcessMouseEvent")));
}

// Adding key points

WalkthroughInsertEditor::WalkthroughInsertEditor(ADocument* document, ElementId viewer)
    : WalkthroughModifyEditor(document, viewer)
{
}

ResourceId WalkthroughInsertEditor::statusPrompt() const
{
    return insertPrompt;
}

EditorResult WalkthroughInsertEditor::onMouseMove(MouseEvent* event)
{
    // Set before the path is looked up, so a press after a failed lookup does nothing.
    m_invalid = 1;
    const WalkthroughPath* walkthrough = path();
    if (!walkthrough)
        return EditorResult::NoChange;
    giveTmpDrawListToUndrawList();
    // Forgets the parameter of the previous move; a projection that succeeds fills in the new one
    // for onLButtonDown.
    m_parameter = -1.0;
    XYZ onPath;
    if (walkthrough->projectPoint(getModelPickEps_NON_PERSPECTIVE(), false, event->direction, event->point, &onPath,
                                  &m_parameter)) {
        lendToTmpDrawList(markerAt(onPath));
        m_invalid = 0;
    }
    dynamicRedrawRequest();
    return EditorResult::Continue;
}

EditorResult WalkthroughInsertEditor::onLButtonDown(MouseEvent*)
{
    // The press does not look at its own position. It uses the parameter from the last move, which
    // is where the marker is shown.
    if (m_invalid)
        return EditorResult::Continue;
    Viewer3d* walkthrough = viewer();
    if (!walkthrough)
        return EditorResult::NoChange;
    Transaction transaction(TransactionIdentity(insertTransactionName), document(), insertUndoName);
    WalkthroughPath longer = *walkthrough->getWalkthroughPath();
    // Committing takes both an accepted insertion and a successful regeneration. The longer path
    // has to be on the viewer before regenerating, and rolling back undoes it if that fails.
    const bool inserted = longer.insertKeyPoint(m_parameter);
    if (inserted)
        walkthrough->setWalkthroughPath(longer);
    if (inserted && succeeded(document()->regenerate(RegenerateOptions("WalkthroughInsertEditor::onLButtonDown"))))
        transaction.commit();
    else
        transaction.rollBack();
    // Runs after a commit and after a rollback alike, and the tool stays active for another point.
    showChangedPath();
    return EditorResult::Continue;
}

// Removing key points

WalkthroughDeleteEditor::WalkthroughDeleteEditor(ADocument* document, ElementId viewer)
    : WalkthroughModifyEditor(document, viewer)
{
}

ResourceId WalkthroughDeleteEditor::statusPrompt() const
{
    return deletePrompt;
}

EditorResult WalkthroughDeleteEditor::onMouseMove(MouseEvent* event)
{
    // Both are reset before the first return, so a press cannot act on a key point found by an
    // earlier move.
    m_invalid = 1;
    m_keyPointIndex = -1;
    giveTmpDrawListToUndrawList();
    const WalkthroughPath* walkthrough = path();
    if (!walkthrough)
        return EditorResult::NoChange;
    // A path at the minimum has no key point to spare. The redraw removes the marker that was just
    // taken back.
    if (walkthrough->getKeyPointCount() <= WalkthroughPath::minKeyPointCount) {
        dynamicRedrawRequest();
        return EditorResult::Continue;
    }

    double nearest = std::numeric_limits<double>::max();
    int found = -1;
    for (int index = 0; index < walkthrough->getKeyPointCount(); ++index) {
        const XYZ keyPoint = walkthrough->getKeyPoint(index);
        // Measured in the plane through the key point that faces the view, so depth does not
        // count, only how far apart the two look.
        const double distance =
            viewPlaneThrough(keyPoint, event->direction).projectPntToPlane(event->point).distanceTo(keyPoint);
        // The strict comparison keeps the lower index on a tie: distances 3, 1, 1 give index 1.
        if (distance < nearest) {
            nearest = distance;
            found = index;
        }
    }
    // The nearest key point counts only when it is closer than reach; otherwise m_invalid stays
    // set and no marker is drawn.
    if (found >= 0 && nearest < reach) {
        m_keyPointIndex = found;
        lendToTmpDrawList(markerAt(walkthrough->getKeyPoint(found)));
        m_invalid = 0;
    }
    dynamicRedrawRequest();
    return EditorResult::Continue;
}

EditorResult WalkthroughDeleteEditor::onLButtonDown(MouseEvent*)
{
    if (m_invalid || m_keyPointIndex < 0)
        return EditorResult::Continue;
    Viewer3d* walkthrough = viewer();
    if (!walkthrough)
        return EditorResult::NoChange;
    Transaction transaction(TransactionIdentity(deleteTransactionName), document(), deleteUndoName);
    WalkthroughPath shorter = *walkthrough->getWalkthroughPath();
    // A refused deletion changes only the local copy, so the viewer is not written and nothing is
    // regenerated.
    if (shorter.deleteKeyPoint(m_keyPointIndex)) {
        walkthrough->setWalkthroughPath(shorter);
        if (succeeded(document()->regenerate(RegenerateOptions("WalkthroughDeleteEditor::onLButtonDown"))))
            transaction.commit();
    }
    showChangedPath();
    // Indexes behind a removed key point shift down: after deleting 2 of 5, the old 3 is the new
    // 2.
    m_keyPointIndex = -1;
    return EditorResult::Continue;
}

} // namespace tlv
