/*
 * Turns mouse drags, modifier keys and wheel notches into changes of the canvas's view. A press
 * records the start point and clears the last drag's records, dragTo applies each accepted move
 * according to the current mode, and the release settles the view and ends the transaction.
 * Between these, m_lastPoint carries the drag from move to move and m_needRegen gathers whether
 * the camera or the crop has changed. The mode can change in mid-drag, so whether
 * m_dragTransaction must be ended is decided by whether it has started, not by the mode.
 */
#include "ViewManipEditor.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Resources/CommandIds.h"
#include "DynViewModeTraits.h"
#include "ShellMFC/Application/MFCMainFrameAccess.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Navigation/TalvoKestrixImpl.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/Viewer.h"
#include "TalvoUI/Editors/Kestrix/KestrixEditor.h"
#include "ViewChanges.h"

namespace tlv {

namespace {

// Identifies the transactions of drags; the undo name is passed separately and depends on the
// mode. Single steps pass a default identity instead.
const AString dragTransactionName = registerTransaction("ViewUI_2");

// Commands that start the tool in a given mode. With any other active command the tool keeps its
// initial mode, Pan.
constexpr std::pair<CoreId, DynViewMode> modesOfCommands[] = {
    {Cmd::DynamicZoom, DynViewMode::Zoom},
    {Cmd::DynamicRotate, DynViewMode::Rotate},
    {Cmd::DynamicPan, DynViewMode::Pan},
};

/// What one move of a zooming drag counts for on the mouse's wheel.
constexpr int wheelDeltaPerMove = 100;

} // namespace

std::shared_ptr<Editor> newViewManipEditor()
{
    if (DebugModes::UseDynView.isSet() || DebugModes::DisableKestrix.isSet() || FYI::filePlayingIsOlderThan("1.798"))
        return std::make_shared<ViewManipEditor>(true, false);
    return std::make_shared<KestrixEditor>();
}

ViewManipEditor::ViewManipEditor(bool withDialog, bool mouseDriven)
    : m_withDialog(withDialog), m_mouseDriven(mouseDriven)
{
}

ViewManipEditor::~ViewManipEditor() = default;

EditorResult ViewManipEditor::onLoadEditor()
{
    // The dialog has to exist before the initial mode is chosen, because setMode passes the mode
    // on to it.
    if (m_withDialog)
        openDialog();
    chooseInitialMode();
    // Asked once, before any drag, and kept for the editor's lifetime; startDragTransaction relies
    // on this answer and doesn't ask the document again.
    m_outerTransactionPending = isOuterTransactionPending(*getViewer().getDocument());
    return EditorResult::Continue;
}

void ViewManipEditor::openDialog()
{
    const Viewer& viewer = getViewer();
    const DBView& view = *getDBView();
    const bool is3d = view.getViewType() == ViewType::ThreeD;
    // The projection is looked at for 3D views only; a perspective view of another type is not
    // reported as such.
    m_dialog = std::make_unique<DynViewDialog>(*this, DynViewDialog::ViewTraits{
                                                          .rotationAllowed = isRotationAllowed(&canvas()),
                                                          .perspective = is3d && isPerspective(),
                                                          .cropped = viewer.isCropRegionActive(),
                                                          .walkthrough = view.isWalkthrough(),
                                                      });
    m_dialog->createBar();
    if (MFCMainFrameAccess* frame = talvoGetMainFrmAccess())
        frame->refreshUI();

    // Undone in onAbortEditor, which clears the visible camera again when there is a dialog.
    if (is3d)
        Viewer::setVisibleCamera(*getADocument(), viewer.getId());
    if (FYI::filePlayingIsOlderThan("1.506"))
        selectViewerForOldJournal(viewer, is3d);
}

void ViewManipEditor::chooseInitialMode()
{
    for (const auto& [command, mode] : modesOfCommands) {
        if (command == ManageEditing::instance().getActiveViewCommand())
            setMode(mode);
    }
    // Modifiers held at the start override the command's mode, but only for a drag of the middle
    // button. Shift is tried first; where rotation is not allowed it is ignored, and Control still
    // gets its turn.
    if (!m_mouseDriven)
        return;
    if (shiftPressed() && isRotationAllowed(&canvas()))
        setMode(DynViewMode::Rotate);
    else if (controlPressed())
        setMode(DynViewMode::Zoom);
}

void ViewManipEditor::onAbortEditor()
{
    // Only openDialog shows the camera, so without a dialog there is none to hide.
    if (m_dialog) {
        m_dialog->onEditorAborted();
        Viewer::setVisibleCamera(*getADocument(), {});
    }
    releaseCapture();
}

void ViewManipEditor::onDlgCancelled()
{
    ManageEditing::instance().abortViewEditors();
}

// Modes

void ViewManipEditor::setMode(DynViewMode mode)
{
    const auto engine = getKestrix();
    // A change of mode in mid-drag closes the engine's history record and opens another, so that
    // the movements before and after the change are recorded apart. The press and the release
    // supply the outer begin and end.
    if (engine && isInteracting() && mode != m_mode) {
        engine->endRecordHistory();
        engine->beginRecordHistory();
    }

    // Recentering is a one-off action and not a mode to stay in: m_mode keeps its value, so the
    // next drag goes on as before.
    if (mode == DynViewMode::ViewRecenter) {
        recenter();
    } else {
        // A held modifier sets its mode at every move, which must not move the pivot of a drag.
        if (engine && mode == DynViewMode::Rotate && !(isInteracting() && mode == m_mode))
            engine->refreshSceneSelection();
        m_mode = mode;
    }
    // After a recenter this puts the dialog back to the mode that was kept.
    if (m_dialog && m_dialog->getMode() != m_mode)
        m_dialog->setMode(m_mode);
}

void ViewManipEditor::setCompiledDynViewMode(DynViewMode mode)
{
    // None gives way to whatever comes, and two different modes make Mixed, which then stays. Pan,
    // Pan gives Pan; a Zoom after that gives Mixed, and a further Pan leaves it Mixed. Passing
    // None starts over.
    const bool agrees =
        mode == m_compiledDynViewMode || mode == DynViewMode::None || m_compiledDynViewMode == DynViewMode::None;
    m_compiledDynViewMode = agrees ? mode : DynViewMode::Mixed;
}

void ViewManipEditor::cycle()
{
    // The dialog decides the order if there is one. Otherwise it is Pan, Zoom, Rotate and back to
    // Pan, leaving out Rotate where it is not allowed; any other mode stays as it is.
    if (m_dialog)
        setMode(m_dialog->getNextMode());
    else if (m_mode == DynViewMode::Pan)
        setMode(DynViewMode::Zoom);
    else if (m_mode == DynViewMode::Zoom && isRotationAllowed(&canvas()))
        setMode(DynViewMode::Rotate);
    else if (m_mode == DynViewMode::Zoom || m_mode == DynViewMode::Rotate)
        setMode(DynViewMode::Pan);
}

DynViewDialog::ModifierModes ViewManipEditor::modifierModes() const
{
    if (m_dialog)
        return m_dialog->getModifierModes();
    return {DynViewMode::Zoom, isRotationAllowed(&canvas()) ? DynViewMode::Rotate : DynViewMode::Pan, DynViewMode::Pan};
}

// Dragging

EditorResult ViewManipEditor::onLButtonDown(MouseEvent* event)
{
    // A mouse-driven editor belongs to the middle button, whose handlers call onEitherButtonDown
    // and onEitherButtonUp directly.
    return m_mouseDriven ? EditorResult::Continue : onEitherButtonDown(event);
}

EditorResult ViewManipEditor::onLButtonUp(MouseEvent* event)
{
    return m_mouseDriven ? EditorResult::Continue : onEitherButtonUp(event);
}

EditorResult ViewManipEditor::onEitherButtonDown(MouseEvent* event)
{
    setInteracting(true);
    if (const auto engine = getKestrix())
        engine->beginRecordHistory();
    // A further button pressed during a drag must not reset its start point, its hints or its
    // compiled mode.
    if (m_active)
        return EditorResult::Continue;

    fatalAssert(event);
    // Pushed before anything moves, so that the view to go back to is the one from before the
    // drag.
    canvas().pushPrevView();
    if (!canvas().getViewer()) {
        dbgWarn("Viewer is NULL!");
        return EditorResult::Finished;
    }

    m_lastPoint = {event->x, event->y};
    m_lastPoint3d = event->point;
    // The engine gets the press only under the conditions that onEitherButtonUp tests again before
    // it passes on the release; keep the two alike.
    if (const auto engine = listeningEngine(); engine && m_mouseDriven && canvas().navigatesWithTheEye())
        engine->OnMiddleMouseDown(m_lastPoint);
    if (isInTransactionMode()) {
        startDragTransaction(getActionName());
        getViewer().changeViewerAppearance();
    }

    // The hints and the compiled mode describe one drag, and goToRestingState reads the hints at
    // the release, so nothing may be left from the drag before.
    m_hints.clearAllRecords();
    m_compiledDynViewMode = DynViewMode::None;
    m_active = true;
    setCapture();
    return EditorResult::Continue;
}

EditorResult ViewManipEditor::onMouseMove(MouseEvent* event)
{
    fatalAssert(event);
    if (!m_active || event->has(MouseEvent::Repeated))
        return EditorResult::Continue;

    // A held key is applied again at every move, even when the pointer has not changed its place.
    // Keys that are up are not looked at here; their release comes through onMetaKey.
    if (event->has(MouseEvent::Shift))
        onMetaKey(MetaKey::Shift, true, event);
    // Comes after Shift, so with both keys held Control's mode is the one that remains.
    if (event->has(MouseEvent::Control))
        onMetaKey(MetaKey::Control, true, event);
    if (ScreenPoint{event->x, event->y} == m_lastPoint)
        return EditorResult::Continue;

    // The mode may have changed since the press.
    if (isInTransactionMode()) {
        startDragTransaction(traitsOf(m_mode).undoName);
        // Without a modifiable document the move is dropped before it touches the crop or the
        // camera.
        if (!getADocument()->isModifiable())
            return EditorResult::Continue;
    }
    // A refused move leaves m_lastPoint alone, so the next accepted one covers the whole way. If x
    // was 100, a refused move goes to 120 and a Pan then goes to 125, the view pans from 100 to
    // 125.
    if (!dragTo(*event))
        return EditorResult::Continue;

    setCompiledDynViewMode(m_mode);
    m_lastPoint = {event->x, event->y};
    m_lastPoint3d = event->point;
    canvas().invalidate();
    // m_needRegen stays set until the release, so once the camera has moved, later pans in the
    // same drag refresh the viewer too.
    if (m_needRegen)
        getViewer().changeViewerAppearance();
    return EditorResult::Continue;
}

bool ViewManipEditor::dragTo(const MouseEvent& event)
{
    const ScreenPoint to{event.x, event.y};
    switch (m_mode) {
    case DynViewMode::Pan:
        // When the canvas navigates with the eye, the view is not panned here, but the pan is
        // still recorded and counts as a move.
        if (!canvas().navigatesWithTheEye())
            canvas().panViewByScreenCoords(m_lastPoint, to);
        m_hints.setRecord(DynViewRecord::Panned);
        return true;
    case DynViewMode::Zoom:
        zoomByDragging(to);
        return true;
    case DynViewMode::Rotate:
        if (!isRotationAllowed(&canvas()))
            return false;
        orbitByDragging(to);
        break;
    case DynViewMode::Dolly:
        canvas().dollyViewDynamic(m_lastPoint, to);
        break;
    case DynViewMode::Turn:
        canvas().walkViewDynamic(m_lastPoint, to);
        break;
    case DynViewMode::ForwardBack:
        canvas().forwardBackViewDynamic(m_lastPoint, to, true);
        break;
    case DynViewMode::ViewSlide:
        // The crop slides by the distance between model points, while the other modes work from
        // screen points.
        slideCropRegion(getViewer(), event.point - m_lastPoint3d);
        // An assignment, not a comparison: it marks the drag as needing regeneration and answers
        // true. Pan and Zoom answer true without marking it.
        return m_needRegen = true;
    case DynViewMode::ViewInOut:
        canvas().adjustFocalLength(m_lastPoint, to);
        return m_needRegen = true;
    default:
        return false;
    }
    // Reached by the modes that move the camera itself; sliding the crop and changing the focal
    // length return earlier and leave no such record.
    m_hints.setRecord(DynViewRecord::CameraMoved);
    return m_needRegen = true;
}

void ViewManipEditor::zoomByDragging(ScreenPoint to)
{
    if (!canvas().navigatesWithTheEye()) {
        canvas().zoomViewDynamic(m_lastPoint, to);
        m_hints.setRecord(DynViewRecord::Zoomed);
    } else if (const auto engine = listeningEngine(); engine && !getDBView()->getIsLocked()) {
        // Only the direction of the move counts, not its length: going from y 200 to 203 and from
        // 200 to 240 both send 100.
        engine->OnMouseWheel(to, to.y > m_lastPoint.y ? wheelDeltaPerMove : -wheelDeltaPerMove);
    }
}

void ViewManipEditor::orbitByDragging(ScreenPoint to)
{
    if (canvas().navigatesWithTheEye())
        return;
    std::optional<XYZ> pivot;
    // The pivot stays empty without an engine, and also for journals older than 2.120, so that
    // these replay without one.
    if (const auto engine = getKestrix(); engine && !FYI::filePlayingIsOlderThan("2.120"))
        pivot = engine->getPivotBallPosition();
    canvas().rotateViewByTechnique(m_lastPoint, to, pivot);
}

EditorResult ViewManipEditor::onEitherButtonUp(MouseEvent* event)
{
    fatalAssert(event);
    setInteracting(false);
    if (const auto engine = getKestrix())
        engine->endRecordHistory();
    m_active = false;

    // The engine and the hints may still move the view at the release, so both must report before
    // endDragTransaction reads m_needRegen. The operator |= calls them even when the flag is
    // already set.
    if (const auto engine = listeningEngine(); engine && m_mouseDriven && canvas().navigatesWithTheEye())
        m_needRegen |= engine->OnMiddleMouseUp({event->x, event->y});
    m_needRegen |= m_hints.goToRestingState(canvas());
    releaseCapture();

    endDragTransaction();
    // Cleared only after the transaction has ended, ready for the next drag of an editor that
    // stays open.
    m_needRegen = false;
    canvas().invalidate();
    getADocument()->updateAllViews();
    return m_mouseDriven ? EditorResult::Finished : EditorResult::Continue;
}

void ViewManipEditor::startDragTransaction(CoreId name)
{
    // Can be called at every move: it acts once per drag, and not at all when somebody else's
    // changes were pending at the start.
    if (!m_outerTransactionPending && !m_dragTransaction.hasStarted())
        startViewTransaction(m_dragTransaction, TransactionIdentity(dragTransactionName), *getADocument(), name);
}

/// Whatever the mode has become since, the transaction is ended exactly when it was started.
void ViewManipEditor::endDragTransaction()
{
    constexpr const char* caller = "ViewManipEditor::onEitherButtonUp";
    // Comes before the commit, so that the regeneration there already takes in the viewer's new
    // appearance.
    if (m_needRegen || m_dragTransaction.hasStarted())
        getViewer().changeViewerAppearance();
    if (m_dragTransaction.hasStarted())
        regenerateAndCommit(m_dragTransaction, caller);
    else if (m_needRegen && isInTransactionMode())
        getADocument()->regenerate(RegenerateOptions(caller));
}

// Keys and the wheel

EditorResult ViewManipEditor::onMetaKey(unsigned key, bool down, MouseEvent*)
{
    const DynViewDialog::ModifierModes modes = modifierModes();
    if (key == MetaKey::Shift) {
        // Releasing either key returns to the plain mode even while the other is held; during a
        // drag, the next move applies the held key again.
        setMode(down ? modes.shift : modes.plain);
        m_shiftDown = down;
    } else if (key == MetaKey::Control) {
        setMode(down ? modes.control : modes.plain);
        m_controlDown = down;
    } else if (down && isPerspective()) {
        onArrowKey(key);
    }
    return EditorResult::Continue;
}

void ViewManipEditor::onArrowKey(unsigned key)
{
    // Shift makes the left and right arrows shift the camera sideways instead of turning its gaze.
    // The up and down arrows walk either way.
    const auto sideways = m_shiftDown ? &ViewManipEditor::onDollyIncrement : &ViewManipEditor::onWalkIncrement;
    if (key == MetaKey::Left || key == MetaKey::NumpadLeft)
        (this->*sideways)(DynViewDirection::Left);
    else if (key == MetaKey::Right || key == MetaKey::NumpadRight)
        (this->*sideways)(DynViewDirection::Right);
    else if (key == MetaKey::Up || key == MetaKey::NumpadUp)
        onWalkIncrement(DynViewDirection::Forward);
    else if (key == MetaKey::Down || key == MetaKey::NumpadDown)
        onWalkIncrement(DynViewDirection::Backward);
}

EditorResult ViewManipEditor::onChar(unsigned character, MouseEvent*, bool* handled)
{
    const bool looksUp = character == 'A' || character == 'a' || character == 'i';
    const bool looksDown = character == 'Z' || character == 'z' || character == 'c';
    if (character == Char::Space)
        cycle();
    else if ((looksUp || looksDown) && isPerspective())
        onWalkIncrement(looksUp ? DynViewDirection::Up : DynViewDirection::Down);

    // These characters are claimed even where they do nothing, such as the letters outside a
    // perspective view. For others the flag is left untouched.
    if (looksUp || looksDown || character == Char::Space || character == Char::Tab)
        *handled = true;
    return EditorResult::Continue;
}

EditorResult ViewManipEditor::onMouseWheel(MouseEvent* event)
{
    // The division drops parts of a notch: two and a half notches make two steps. In Pan mode each
    // step forward doubles the zoom, so three notches give a factor of 8.
    const int notches = event->wheelDelta / MouseEvent::wheelNotch;
    for (int step = 0; step < std::abs(notches); ++step)
        onDlgDirectionButton(notches > 0 ? DynViewDirection::Forward : DynViewDirection::Backward);
    return EditorResult::Continue;
}

// What the user sees

ResourceId ViewManipEditor::statusPrompt() const
{
    return traitsOf(m_mode).prompt;
}

ResourceId ViewManipEditor::getCursorImpl() const
{
    // Passes getCanvas() rather than canvas(), which would assert; without a canvas, rotation
    // simply counts as not allowed.
    if (m_mode == DynViewMode::Rotate && !isRotationAllowed(getCanvas()))
        return ResourceId("IDC_CURSOR_FORBIDDEN");
    return traitsOf(m_mode).cursor;
}

bool ViewManipEditor::isActionForbidden(AString* reason) const
{
    const DBView* view = getDBView();
    if (!view)
        return false;
    // Filled in before the decision, so the text is there even when the answer is false; go by the
    // return value.
    if (reason)
        *reason = AString::loadString(ResourceId("String_Talvo_DynamicZoomPanRotateDisabled"));
    // Locking stops Pan and Zoom only in perspective views, and Rotate only where the view
    // disallows rotation. Other modes are never forbidden here.
    if (m_mode == DynViewMode::Pan || m_mode == DynViewMode::Zoom)
        return view->getIsLocked() && view->isPerspectiveView();
    return m_mode == DynViewMode::Rotate && view->getIsLocked() && !view->isRotationAllowed();
}

void ViewManipEditor::forceCursorAndStatusPromptUpdate()
{
    AString prompt;
    getStatusPrompt(&prompt);
    if (MFCMainFrameAccess* frame = talvoGetMainFrmAccess())
        frame->setStatusPrompt(prompt);
}

// The view

void ViewManipEditor::orientViewerToDirectionId(CoreId direction)
{
    canvas().onOrient3dViewToAngle(direction);
}

void ViewManipEditor::saveTempDBViewChanges()
{
    saveTempViewChanges(getADocument(), getDBView(), !m_outerTransactionPending);
}

void ViewManipEditor::resetTempDBViewChanges()
{
    resetTempDBViewChanges(&canvas());
}

void ViewManipEditor::resetTempDBViewChanges(Canvas* canvas)
{
    if (!canvas)
        return;
    fatalAssert(canvas->getViewer());
    canvas->getDBView()->resetTempViewChanges();
    canvas->getViewer()->changeViewerAppearance();
    canvas->invalidate();
    canvas->getADocument()->updateAllViews();
}

bool ViewManipEditor::isRotationAllowed(const Canvas* canvas)
{
    // A missing canvas or view counts as not allowed, so callers need no checks of their own.
    return canvas && canvas->getDBView() && canvas->getDBView()->isRotationAllowed();
}

CoreId ViewManipEditor::getActionName() const
{
    return traitsOf(m_compiledDynViewMode).undoName;
}

Canvas& ViewManipEditor::canvas() const
{
    fatalAssert(getCanvas());
    return *getCanvas();
}

Viewer& ViewManipEditor::getViewer() const
{
    // Asserts where a viewer is taken for granted. onEitherButtonDown asks the canvas itself,
    // since a missing viewer merely ends the editor there.
    fatalAssert(canvas().getViewer());
    return *canvas().getViewer();
}

bool ViewManipEditor::isPerspective() const
{
    return getViewer().getProjectionKind() == ProjectionKind::Perspective;
}

bool ViewManipEditor::isInTransactionMode() const
{
    // Depends on the current mode, so in a view that is no walkthrough the answer can change
    // during a drag.
    return m_mode == DynViewMode::ViewSlide || m_mode == DynViewMode::ViewInOut || getDBView()->isWalkthrough();
}

std::shared_ptr<TalvoKestrixImpl> ViewManipEditor::listeningEngine() const
{
    // A replay feeds it the journaled drag as the user's mouse did, so that the view moves and is kept as it was.
    auto engine = getKestrix();
    const bool listens = engine && engine->receiveMessagesFrom() == MessageOrigin::DynamicView;
    // Null stands both for no engine and for one that takes its messages from elsewhere, so
    // callers need a single test.
    return listens ? engine : nullptr;
}

} // namespace tlv
