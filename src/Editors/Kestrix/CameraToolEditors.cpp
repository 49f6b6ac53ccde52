/*
 * Turns mouse, key and command events into camera navigation. The center, first-person and
 * Glidecast editors forward events to the Kestrix engine, which they take when loaded and keep in
 * m_engine; their handlers test that pointer, as it is null before loading and, for the last two,
 * after an abort. What an editor switches on in the engine it also switches off again. FOVEditor
 * does without the engine: it changes the view itself, from button press to release, in its own
 * transaction or inside one that is already pending.
 */
#include "CameraToolEditors.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Resources/CommandIds.h"
#include "KestrixEditor.h"
#include "ShellMFC/Editing/ActionUI.h"
#include "ShellMFC/Navigation/TalvoKestrixImpl.h"
#include "ShellMFC/Views/PopupMenu.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Views/Viewer.h"
#include "TalvoUI/Editors/ViewUI/DynViewModeTraits.h"
#include "TalvoUI/Editors/ViewUI/ViewChanges.h"

#include <utility>

namespace tlv {

namespace {

ScreenPoint pixelOf(const MouseEvent* event)
{
    // Callers that may get a null event have to test it first.
    fatalAssert(event);
    return {event->x, event->y};
}

const DynViewModeTraits& traitsOf(FOVEditor::Mode mode)
{
    // Slide has its own traits; any other mode uses those of ViewInOut. Prompt, cursor and undo
    // name all come through here, so they agree for a given mode.
    return tlv::traitsOf(mode == FOVEditor::Mode::Slide ? DynViewMode::ViewSlide : DynViewMode::ViewInOut);
}

bool isGlidecastCommand(CoreId command)
{
    return command == Cmd::GlidecastPrevious || command == Cmd::GlidecastNext;
}

} // namespace

// CenterToolEditor

CenterToolEditor::CenterToolEditor()
{
    setTarget(GTarget::SurfacePoint);
    setPickFaceInterior(SelectFaceInteriors::Always);
    setPreHiliteEnabled(false);
    setViewEditor();
}

CenterToolEditor::~CenterToolEditor()
{
    // The pointer is null when the editor was never loaded or found no engine, and then there is
    // no tool state to reset.
    if (m_engine)
        m_engine->setToolState(TalvoKestrixImpl::ToolState::None);
}

ResourceId CenterToolEditor::statusPrompt() const
{
    return ResourceId("String_Talvo_HDLStatusPrompt");
}

EditorResult CenterToolEditor::onLoadEditor()
{
    fatalAssert(getCanvas());
    m_engine = getKestrix();
    if (m_engine)
        m_engine->setToolState(TalvoKestrixImpl::ToolState::Center);
    return EditorResult::Continue;
}

EditorResult CenterToolEditor::onLButtonDown(MouseEvent* event)
{
    if (m_engine) {
        // Stays on for the length of the press; onLButtonUp switches it off again.
        m_engine->setHelmdialNoPivotBall(true);
        m_pressed = true;
        m_engine->onLeftMouseDown(pixelOf(event));
        drawPivotBallOf(*m_engine, *this);
    }
    return EditorResult::Continue;
}

EditorResult CenterToolEditor::onMouseMove(MouseEvent* event)
{
    // Stores the new position while comparing the old one, so a repeated event at the same pixel
    // does not reach the engine. The engine is tested first, so without one the position is not
    // touched.
    if (m_engine && std::exchange(m_lastPosition, pixelOf(event)) != pixelOf(event)) {
        m_engine->onMouseMove(m_lastPosition);
        if (m_pressed)
            drawPivotBallOf(*m_engine, *this);
    }
    return EditorResult::Continue;
}

EditorResult CenterToolEditor::onLButtonUp(MouseEvent* event)
{
    if (!m_engine)
        return EditorResult::Continue;
    m_engine->onLeftMouseUp(pixelOf(event));
    giveTmpDrawListToUndrawList();
    dynamicRedrawRequest();
    // Undoes the setting made on the press, before the engine is asked whether its pivot ball is
    // visible.
    m_engine->setHelmdialNoPivotBall(false);
    if (m_engine->isHelmdialPivotBallVisible())
        m_engine->attachHelmdialPivotBallGRep();
    m_engine->keepCenter();
    m_pressed = false;
    return EditorResult::Continue;
}

// FOVEditor

ResourceId FOVEditor::statusPrompt() const
{
    return traitsOf(m_mode).prompt;
}

ResourceId FOVEditor::getCursorImpl() const
{
    return traitsOf(m_mode).cursor;
}

bool FOVEditor::isActionForbidden(AString* reason) const
{
    // Only sliding can be forbidden, and only when there is a canvas whose camera has no crop. The
    // reason is optional: a caller that passes null still gets the answer.
    const bool hasNothingToSlide = m_mode == Mode::Slide && getCanvas() && !getCanvas()->camera().crop;
    if (hasNothingToSlide && reason)
        *reason = AString::loadString(ResourceId("IDS_VIEW_HAS_NO_CROP"));
    return hasNothingToSlide;
}

EditorResult FOVEditor::onLoadEditor()
{
    fatalAssert(getCanvas() && getADocument());
    // Noted once at loading: inside a pending transaction a drag starts none of its own, and its
    // changes belong to the outer one.
    m_outerTransaction = isOuterTransactionPending(*getADocument());
    return EditorResult::Continue;
}

EditorResult FOVEditor::onLButtonDown(MouseEvent* event)
{
    setInteracting(true);
    // A second press during a drag is ignored, so it neither starts another transaction nor moves
    // the reference position.
    if (std::exchange(m_dragging, true))
        return EditorResult::Continue;
    if (!m_outerTransaction)
        startViewTransaction(m_transaction, TransactionIdentity(), *getADocument(), traitsOf(m_mode).undoName);
    setCapture();
    m_lastPosition = pixelOf(event);
    m_lastPoint = event->point;
    return EditorResult::Continue;
}

EditorResult FOVEditor::onMouseMove(MouseEvent* event)
{
    const ScreenPoint position = pixelOf(event);
    if (event->has(MouseEvent::Repeated) || !m_dragging || position == m_lastPosition)
        return EditorResult::Continue;
    // The document is read-only, or an undo has taken the drag back.
    if (!getADocument()->isModifiable())
        return EditorResult::Continue;

    // The focal length follows the two pixel positions, while the crop region moves by the
    // difference of the event points.
    Canvas& canvas = *getCanvas();
    if (m_mode == Mode::InOut)
        canvas.adjustFocalLength(m_lastPosition, position);
    else
        slideCropRegion(*canvas.getViewer(), event->point - m_lastPoint);
    // Moving both references forward makes the next step relative to this one. Points at x = 0, 3
    // and 5 slide by 3 and then by 2, together 5.
    m_lastPosition = position;
    m_lastPoint = event->point;
    canvas.invalidate();
    canvas.getViewer()->changeViewerAppearance();
    return EditorResult::Continue;
}

EditorResult FOVEditor::onLButtonUp(MouseEvent*)
{
    setInteracting(false);
    m_dragging = false;
    releaseCapture();
    regenerateAndCommit(m_transaction, "FOVEditor::onLButtonUp");
    getADocument()->updateAllViews();
    return EditorResult::Continue;
}

bool FOVEditor::onCommand(CoreId command, EditorResult* result)
{
    // Cancel is the one command handled here; for others the result is left as it was.
    if (command == Cmd::Cancel)
        *result = EditorResult::Finished;
    return command == Cmd::Cancel;
}

// FirstPersonEditor

FirstPersonEditor::~FirstPersonEditor()
{
    if (m_engine)
        m_engine->endFirstPersonMode();
}

ResourceId FirstPersonEditor::statusPrompt() const
{
    return ResourceId("String_Talvo_FirstPersonNavStatusPrompt");
}

ResourceId FirstPersonEditor::getCursorImpl() const
{
    return ResourceId("IDC_HDLLOOK");
}

EditorResult FirstPersonEditor::onLoadEditor()
{
    // Leaving before m_engine is set means that the destructor does not end a mode that never
    // began.
    if (!getKestrix() || !getCanvas()->getViewer())
        return EditorResult::Cancelled;
    m_engine = getKestrix();
    // Both keys are reported as released before the mode begins, so that it does not start with a
    // key state left over in the engine.
    m_engine->onMetaKey(MetaKey::Shift, false);
    m_engine->onMetaKey(MetaKey::Control, false);
    m_engine->beginFirstPersonMode(m_engine->firstPersonSetting());
    return EditorResult::Continue;
}

void FirstPersonEditor::onAbortEditor()
{
    // Taking the pointer out ends the mode only once: the destructor then finds null, and later
    // events are ignored.
    if (const auto engine = std::exchange(m_engine, nullptr)) {
        engine->endFirstPersonMode();
        releaseCapture();
    }
}

EditorResult FirstPersonEditor::onLButtonDown(MouseEvent* event)
{
    if (m_engine && event)
        m_engine->onLeftMouseDown(pixelOf(event));
    return EditorResult::Continue;
}

EditorResult FirstPersonEditor::onLButtonUp(MouseEvent* event)
{
    if (m_engine && event)
        m_engine->onLeftMouseUp(pixelOf(event));
    return EditorResult::Continue;
}

EditorResult FirstPersonEditor::onRButtonDown(MouseEvent* event)
{
    // The engine learns which button it is through this flag; the press itself then goes the same
    // way as one of the left button.
    if (m_engine && event)
        m_engine->setRightButton(true);
    return onLButtonDown(event);
}

EditorResult FirstPersonEditor::onRButtonUp(MouseEvent* event)
{
    if (m_engine && event)
        m_engine->setRightButton(true);
    return onLButtonUp(event);
}

EditorResult FirstPersonEditor::onMouseMove(MouseEvent* event)
{
    if (m_engine && event)
        m_engine->onMouseMove(pixelOf(event));
    return EditorResult::Continue;
}

EditorResult FirstPersonEditor::onMouseWheel(MouseEvent* event)
{
    // Without Shift the wheel does nothing here. The integer division drops a turn of less than
    // one notch.
    const int notches = event && event->has(MouseEvent::Shift) ? event->wheelDelta / MouseEvent::wheelNotch : 0;
    if (m_engine && notches != 0)
        m_engine->adjustWalkSpeedFactor(notches > 0);
    return EditorResult::Continue;
}

EditorResult FirstPersonEditor::onMetaKey(unsigned key, bool down, MouseEvent* event)
{
    if (m_engine && event)
        m_engine->onMetaKey(key, down);
    return EditorResult::Continue;
}

EditorResult FirstPersonEditor::onChar(unsigned character, MouseEvent* event, bool* handled)
{
    // Without an engine or event the character is declined. Otherwise the four speed characters
    // are claimed, and other characters leave the flag as the caller set it.
    if (handled && (!m_engine || !event))
        *handled = false;
    else if (handled && (character == '+' || character == ',' || character == '.' || character == '='))
        *handled = true;
    return EditorResult::Continue;
}

// GlidecastEditor

EditorResult GlidecastEditor::onLoadEditor()
{
    m_engine = getKestrix();
    // Without an engine there is nothing to drive, so the editor ends at once.
    if (!m_engine)
        return EditorResult::Finished;
    m_engine->setEnableGlidecast(true);
    return EditorResult::Continue;
}

void GlidecastEditor::onAbortEditor()
{
    // Once the pointer is cleared, the handlers no longer reach the engine, and a second abort has
    // no effect.
    if (const auto engine = std::exchange(m_engine, nullptr))
        engine->setEnableGlidecast(false);
}

bool GlidecastEditor::onCommand(CoreId command, EditorResult*)
{
    if (!m_engine || !isGlidecastCommand(command))
        return false;
    m_engine->handleGlidecastCommand(command);
    return true;
}

bool GlidecastEditor::onUpdateCommand(CoreId command, ActionUI* ui)
{
    if (isGlidecastCommand(command))
        ui->enable();
    return isGlidecastCommand(command);
}

EditorResult GlidecastEditor::processRButtonUp(MouseEvent*)
{
    onEditorContextMenu();
    return EditorResult::Continue;
}

void GlidecastEditor::onEditorContextMenu()
{
    // The engine decides whether a menu may open at this moment.
    if (!m_engine || !m_engine->getOpenGLCContextMenu())
        return;
    // The choice is posted as a command instead of being run here, so it takes the same route as
    // the command from elsewhere and can arrive in onCommand.
    if (const auto chosen = trackPopupMenu({{.command = Cmd::GlidecastPrevious}, {.command = Cmd::GlidecastNext}}))
        postCommand(*chosen);
}

bool GlidecastEditor::feedsEngine(const MouseEvent* event) const
{
    // Mouse events are passed on only while the engine takes its messages from Glidecast; the
    // three mouse handlers below rely on this for their null checks too.
    return event && m_engine && m_engine->receiveMessagesFrom() == MessageOrigin::Glidecast;
}

EditorResult GlidecastEditor::onLButtonDown(MouseEvent* event)
{
    if (!feedsEngine(event))
        return EditorResult::Continue;
    m_engine->onLeftMouseDown(pixelOf(event));
    // The press may itself switch Glidecast off, for which reason the state is read after the
    // call; the editor then finishes.
    return m_engine->getEnableGlidecast() ? EditorResult::Continue : EditorResult::Finished;
}

EditorResult GlidecastEditor::onLButtonUp(MouseEvent* event)
{
    if (feedsEngine(event))
        m_engine->onLeftMouseUp(pixelOf(event));
    return EditorResult::Continue;
}

EditorResult GlidecastEditor::onMouseMove(MouseEvent* event)
{
    if (feedsEngine(event))
        m_engine->onMouseMove(pixelOf(event));
    return EditorResult::Continue;
}

EditorResult GlidecastEditor::onMetaKey(unsigned key, bool down, MouseEvent*)
{
    // Keys need only an engine: they are passed on whatever the message origin is, so its key
    // state stays current.
    if (m_engine)
        m_engine->onMetaKey(key, down);
    return EditorResult::Continue;
}

} // namespace tlv
