/*
 * Routes mouse and key input either to the engine's navigation wheel or to the editor's own
 * middle-button navigation, with m_mode and feedsEngine() deciding which. A left press first sets
 * what may be picked, then either starts a sub-editor or goes to the engine, and
 * m_leftButtonPending remembers that a release is owed. Sub-editors hide the wheel while they run,
 * and onChildFinished brings it back and passes on modifier changes. During a replay the engine
 * gets no left-button, move or modifier input from these handlers, so decisions that depend on the
 * wheel's state are read from the journal, in the same order in which the run wrote them.
 */
#include "KestrixEditor.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Journal/JournalData.h"
#include "Bedrock/Journal/JournalEntry.h"
#include "Bedrock/Journal/JournalPlayer.h"
#include "Bedrock/Journal/ManageJournals.h"
#include "Bedrock/Resources/CommandIds.h"
#include "CameraToolEditors.h"
#include "ShellMFC/Navigation/PivotBall.h"
#include "ShellMFC/Navigation/TalvoKestrixImpl.h"
#include "ShellMFC/Siblings/DLLAccess_BasicsUI.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/NavigationSettings.h"
#include "TalvoDB/Views/Viewer.h"
#include "TalvoUI/Commands/KillEditorCheck.h"
#include "TalvoUI/Editors/ViewUI/DynViewModeTraits.h"
#include "TalvoUI/Editors/ViewUI/ViewChanges.h"
#include "TalvoUI/Editors/ViewUI/ZoomRectEditor.h"

#include <algorithm>
#include <utility>

namespace tlv {

namespace {

/// A tool that a Shift-click on a wedge starts. A replay has no wheel, so the journal says where that happened.
class WedgeTool {
public:
    WedgeTool(const char* record, HelmdialZone zone, Arr<WheelType> wheels)
        : m_record(record), m_directive(record, "1.818"), m_zone(zone), m_wheels(std::move(wheels))
    {
    }

    /// Consumes the record that follows the press being replayed.
    bool isAskedFor(const TalvoKestrixImpl* engine) const
    {
        // The record's presence is the whole answer, so the callback ignores its contents.
        if (JournalPlayer* player = FYI::filePlaying())
            return player->read(m_record, [](const JournalEntry&) {});
        // In a live run the zone and the wheel type must both match. Shift-click on Zoom of a
        // MiniInspect wheel qualifies for the zoom window, but Look on that wheel does not qualify
        // for look-at, whose list has only Full and MiniFull.
        return engine && engine->getWheelActiveZone() == m_zone &&
               std::ranges::count(m_wheels, engine->getActiveWheel());
    }

    void journalStart() const { m_directive.drop(true); }

private:
    const char* m_record;
    JournalDirective<bool> m_directive;
    HelmdialZone m_zone;
    Arr<WheelType> m_wheels;
};

const WedgeTool zoomWindowTool{"HelmdialZoomWindow",
                               HelmdialZone::Zoom,
                               {WheelType::Full, WheelType::Inspect, WheelType::MiniInspect, WheelType::MiniFull}};
const WedgeTool lookAtTool{"HelmdialLookAt", HelmdialZone::Look, {WheelType::Full, WheelType::MiniFull}};

/// The wheel's zone and action under the cursor change what a press or a key picks. A replay feeds the wheel nothing,
/// so there the journal says what the run did at each such place: the target that it set, or that it left the target
/// alone. Otherwise the picks of a replay, and what a press selects from them, would follow a wheel that stands still.
constexpr char pickTargetRecord[] = "HelmdialPickTarget";
// Must differ from the values that a replay accepts as targets, so that it reads back as "no
// change".
constexpr int targetLeftAlone = -1;

// Returns the target to set, or nothing to keep the present one. A live call writes a record even
// when nothing changes, so callers must make the call unconditionally: skipping it on one side
// would shift each later read. For example, an empty `live` is written as -1, and the replay turns
// that back into an empty result.
std::optional<GTarget> journaledPickTarget(std::optional<GTarget> live)
{
    if (JournalPlayer* player = FYI::filePlaying()) {
        std::optional<GTarget> played;
        player->read(pickTargetRecord, [&](const JournalEntry& record) {
            // Other values leave `played` empty, which the callers take as "keep the target".
            if (const int value = record.at(0).asInt(); value == int(GTarget::SurfacePoint) || value == 0)
                played = GTarget(value);
        });
        return played;
    }
    JournalEntry record(pickTargetRecord);
    record.add(live ? int(*live) : targetLeftAlone);
    ManageJournals::instance().record(record);
    return live;
}

} // namespace

void drawPivotBallOf(TalvoKestrixImpl& engine, Editor& editor)
{
    // The previous ball is handed over for erasing before a new one is lent, so a moving ball
    // leaves no trail. The redraw request below is made even when the ball is hidden, because the
    // old one still has to vanish.
    editor.giveTmpDrawListToUndrawList();
    if (engine.isHelmdialPivotBallVisible()) {
        editor.lendToTmpDrawList(
            createWireFrameBallGRep(engine.getPivotBallPosition(), engine.getHelmdialPivotBallSize()));
        engine.performOperations();
    }
    editor.dynamicRedrawRequest();
}

KestrixEditor::KestrixEditor()
{
    // Nothing is pickable at first. The button and Control handlers raise the target to
    // SurfacePoint where a wedge needs a point on the model.
    setTarget(GTarget::None);
    setPickFaceInterior(SelectFaceInteriors::Always);
    setPreHiliteEnabled(false);
    disableCandidateJournaling();
}

KestrixEditor::~KestrixEditor()
{
    // Covers an editor that goes away without an abort. After onAbortEditor the wheel is already
    // disabled, so nothing is closed twice.
    if (m_engine && m_engine->getEnableWheel())
        closeWheel();
}

ResourceId KestrixEditor::statusPrompt() const
{
    return ResourceId("String_Talvo_HDLStatusPrompt");
}

ResourceId KestrixEditor::getCursorImpl() const
{
    // Indexed by Mode, so the order must stay Orbit, Pan, Zoom. Mode::Wheel is 3, past the end of
    // the array, and is therefore excluded before the lookup.
    constexpr DynViewMode likeMode[] = {DynViewMode::Rotate, DynViewMode::Pan, DynViewMode::Zoom};
    if (m_mode != Mode::Wheel)
        return traitsOf(likeMode[int(m_mode)]).cursor;
    return m_engine ? m_engine->getCursor() : ResourceId();
}

EditorResult KestrixEditor::onLoadEditor()
{
    fatalAssert(getCanvas() && getADocument());
    m_engine = getKestrix();
    if (m_engine) {
        m_engine->setEnableWheel(true);
        m_engine->setHelmdialEditorActive(true);
        // The engine starts with both modifiers up, whatever the keyboard holds at this moment;
        // later changes reach it through onMetaKey.
        m_engine->onMetaKey(MetaKey::Shift, false);
        m_engine->onMetaKey(MetaKey::Control, false);
    }
    return EditorResult::Continue;
}

void KestrixEditor::onAbortEditor()
{
    if (!m_engine)
        return;
    if (m_engine->isHideWheelTimerRunning())
        m_engine->stopTimedHideWheel();
    closeWheel();
    releaseCapture();
}

// Needs a non-null m_engine, which both callers check.
void KestrixEditor::closeWheel()
{
    // A press that the engine has not seen end gets its release here, at a default position. The
    // exchange clears the flag first, so a second call sends no second release.
    if (std::exchange(m_leftButtonPending, false))
        m_engine->onLeftMouseUp({});
    m_engine->setHelmdialNoPivotBall(false);
    m_engine->setHelmdialPivotBallVisible(false);
    m_engine->setEnableWheel(false);
    m_engine->setHelmdialEditorActive(false);
}

// Leaves the wheel enabled. That is how showWheel tells a wheel that is hidden for a while from
// one that closeWheel has shut down.
void KestrixEditor::hideWheel()
{
    if (m_engine) {
        m_engine->setWheelVisible(false);
        m_engine->setHelmdialEditorActive(false);
    }
}

void KestrixEditor::showWheel()
{
    // Without the enabled test, a sub-editor finishing after the abort would bring a closed wheel
    // back.
    if (m_engine && m_engine->getEnableWheel()) {
        m_engine->setWheelVisible(true);
        m_engine->setHelmdialEditorActive(true);
    }
}

bool KestrixEditor::feedsEngine() const
{
    return m_engine && m_engine->receiveMessagesFrom() == MessageOrigin::Helmdial && m_mode == Mode::Wheel;
}

// The left button works the wheel.

EditorResult KestrixEditor::processLButtonDown(MouseEvent* event)
{
    const HelmdialZone zone = m_engine ? m_engine->getWheelActiveZone() : HelmdialZone::None;
    // These wedges act on a point of the model, so the press must be able to hit a surface. Orbit
    // needs one only with Control, which places the pivot.
    const bool picksSurface = zone == HelmdialZone::Center || zone == HelmdialZone::Zoom ||
                              zone == HelmdialZone::Forward || (zone == HelmdialZone::Orbit && controlPressed());
    if (const auto target = journaledPickTarget(picksSurface ? std::optional(GTarget::SurfacePoint) : std::nullopt))
        setTarget(*target);

    // Taken before the base class handles the press, because that can destroy this editor. Once
    // killed, no member may be touched, so the early return also skips the second pick-target
    // record.
    const KillEditorCheck check(validateShared());
    const EditorResult result = PickEditor::processLButtonDown(event);
    if (check.wasKilled()) {
        dbgWarn("editor got killed in PickEditor::processLButtonDown. quitting.");
        return EditorResult::Killed;
    }
    // Asked again after the press, as the engine's current action may have changed with it.
    // Picking stays on only while the pivot ball follows the cursor.
    if (const auto target = journaledPickTarget(pivotBallFollowsCursor() ? std::nullopt : std::optional(GTarget::None)))
        setTarget(*target);
    return result;
}

EditorResult KestrixEditor::onLButtonDown(MouseEvent* event)
{
    setInteracting(true);
    if (!event)
        return EditorResult::Continue;
    m_lastPosition = {event->x, event->y};
    setCapture();
    // startToolOfWedge comes first so that a replay consumes the tool records even though the
    // engine is not fed. A replay stops here, which leaves m_leftButtonPending false.
    if (startToolOfWedge() || !feedsEngine() || FYI::filePlaying())
        return EditorResult::Continue;

    m_leftButtonPending = true;
    if (pivotBallFollowsCursor())
        m_engine->setHelmdialNoPivotBall(true);
    m_engine->onLeftMouseDown(m_lastPosition);
    // The action is queried a second time because the press just sent can change it.
    if (pivotBallFollowsCursor())
        drawPivotBall(true);
    return EditorResult::Continue;
}

/// Answers whether the press asked for a tool, be it started or refused.
bool KestrixEditor::startToolOfWedge()
{
    // Both questions are put before any return. In a replay each one reads the journal, and a
    // record left unread would stand in the way of the reads that follow.
    const bool lookAt = lookAtTool.isAskedFor(m_engine.get());
    const bool zoomWindow = zoomWindowTool.isAskedFor(m_engine.get());
    if (!feedsEngine() || !shiftPressed())
        return false;

    if (zoomWindow) {
        zoomWindowTool.journalStart();
        using RectMode = ProjRectEditor::Mode;
        // Control at the time of the press chooses a rectangle grown from its centre; otherwise it
        // is drawn from corner to corner.
        runSubEditor(
            std::make_shared<ZoomRectEditor>(controlPressed() ? RectMode::Centered : RectMode::CornerToCorner, true));
    } else if (lookAt && !getADocument()->getUndoMgr().isaNonEmptyTransactionPending()) {
        lookAtTool.journalStart();
        // The look-at editor receives the address of m_lookAt. onChildFinished inspects that
        // member to learn whether a plane was picked.
        if (DLLAccess_BasicsUI* basics = DLLAccess_BasicsUI::getInstance())
            runSubEditor(basics->createLookAtEditor(&m_lookAt));
    }
    return zoomWindow || lookAt;
}

EditorResult KestrixEditor::onLButtonUp(MouseEvent* event)
{
    setInteracting(false);
    if (!event)
        return EditorResult::Continue;
    releaseCapture();
    // Evaluated before the flag is cleared below, and false in a replay, where no press was ever
    // pending.
    const bool engineHadThePress = feedsEngine() && m_leftButtonPending && !FYI::filePlaying();
    // The release of a press that the wheel had ends what it picks, in a replay as in the run.
    if (const auto target = journaledPickTarget(engineHadThePress ? std::optional(GTarget::None) : std::nullopt))
        setTarget(*target);
    if (!engineHadThePress)
        return EditorResult::Continue;

    m_engine->setHelmdialNoPivotBall(false);
    m_engine->onLeftMouseUp({event->x, event->y});
    drawPivotBall(false);
    m_leftButtonPending = false;
    return EditorResult::Continue;
}

EditorResult KestrixEditor::onRButtonDown(MouseEvent* event)
{
    if (event && m_engine && m_mode == Mode::Wheel)
        m_engine->onRightMouseDown({event->x, event->y});
    return EditorResult::Continue;
}

EditorResult KestrixEditor::onMouseMove(MouseEvent* event)
{
    // A move to the position already handled is dropped: with m_lastPosition at (100, 80), another
    // event at (100, 80) changes nothing.
    if (!event || !m_engine || !m_engine->getEnableWheel() || ScreenPoint{event->x, event->y} == m_lastPosition)
        return EditorResult::Continue;

    const ScreenPoint position{event->x, event->y};
    // navigateTo works from m_lastPosition to the new position, so the member may be updated only
    // afterwards. The engine test above also covers the orbit branch, which dereferences m_engine.
    if (m_mode != Mode::Wheel)
        navigateTo(position);
    else if (feedsEngine() && !FYI::filePlaying())
        m_engine->onMouseMove(position);
    m_lastPosition = position;

    if (m_leftButtonPending && pivotBallFollowsCursor())
        drawPivotBallOf(*m_engine, *this);
    return EditorResult::Continue;
}

bool KestrixEditor::pivotBallFollowsCursor() const
{
    // A missing engine counts as no action, so the second operand never reaches the null pointer.
    const HelmdialAction action = m_engine ? m_engine->getCurrentWheelAction() : HelmdialAction::None;
    return action == HelmdialAction::Center ||
           (action == HelmdialAction::Orbit && controlPressed() && m_engine->getActiveWheel() != WheelType::Flat);
}

// Moves the ball between two owners so that it is not shown twice: while it follows the cursor it
// is this editor's temporary graphics, and afterwards the engine's own graphics, if still visible.
// Needs a non-null m_engine.
void KestrixEditor::drawPivotBall(bool followsCursor)
{
    if (followsCursor) {
        m_engine->detachHelmdialPivotBallGRep();
        drawPivotBallOf(*m_engine, *this);
        return;
    }
    giveTmpDrawListToUndrawList();
    dynamicRedrawRequest();
    if (m_engine->isHelmdialPivotBallVisible())
        m_engine->attachHelmdialPivotBallGRep();
}

// The middle button bypasses the wheel.

EditorResult KestrixEditor::onMButtonDown(MouseEvent* event)
{
    // Ignored during a left press that the engine holds, so the mode stays Wheel until that press
    // is released.
    if (m_leftButtonPending)
        return EditorResult::Continue;
    setInteracting(true);
    // Must be set before chooseMode, which answers Wheel while the middle button is up.
    m_middleButtonDown = true;
    chooseMode();
    hideWheel();

    m_lastPosition = {event->x, event->y};
    getCanvas()->pushPrevView();
    getCanvas()->focusAt(m_lastPosition);
    // Drops what an earlier drag recorded; navigateTo and onMButtonUp both act on these hints.
    m_hints.clearAllRecords();
    setCapture();
    if (m_engine)
        m_engine->beginRecordHistory();
    return EditorResult::Continue;
}

void KestrixEditor::chooseMode()
{
    const bool mayOrbit = getDBView()->getViewType() == ViewType::ThreeD || DebugModes::EnableRotationInAnyView.isSet();
    // Control wins over Shift, so holding both zooms. Shift in a view that is not 3D falls through
    // to Pan, unless the debug mode permits rotation there.
    const Mode mode = !m_middleButtonDown          ? Mode::Wheel
                      : controlPressed()           ? Mode::Zoom
                      : shiftPressed() && mayOrbit ? Mode::Orbit
                                                   : Mode::Pan;
    // The exchange stands first so that the new mode is stored whatever the other conditions say.
    // Pressing Control in the middle of a pan makes the mode Zoom and begins a new history record;
    // a change to Wheel begins none.
    if (std::exchange(m_mode, mode) != mode && mode != Mode::Wheel && m_engine) {
        m_engine->endRecordHistory();
        m_engine->beginRecordHistory();
    }
}

void KestrixEditor::navigateTo(ScreenPoint to)
{
    Canvas& canvas = *getCanvas();
    if (m_mode == Mode::Orbit) {
        canvas.rotateViewByTechnique(m_lastPosition, to, m_engine->getPivotBallPosition());
        m_hints.setRecord(DynViewRecord::CameraMoved);
    } else if (m_mode == Mode::Pan) {
        canvas.panViewByScreenCoords(m_lastPosition, to);
        m_hints.setRecord(DynViewRecord::Panned);
    } else {
        canvas.zoomViewDynamic(m_lastPosition, to);
        m_hints.setRecord(DynViewRecord::Zoomed);
    }
    canvas.invalidate();
    // The hint outlasts the single move: after an orbit, a pan in the same drag still notifies the
    // viewer.
    if (Viewer* viewer = canvas.getViewer(); viewer && m_hints.hasRecord(DynViewRecord::CameraMoved))
        viewer->changeViewerAppearance();
}

EditorResult KestrixEditor::onMButtonUp(MouseEvent*)
{
    // Swallows the release of a middle press that was ignored because the left button was pending.
    if (!std::exchange(m_middleButtonDown, false))
        return EditorResult::Continue;
    setInteracting(false);
    showWheel();

    Canvas& canvas = *getCanvas();
    // goToRestingState comes first in the condition, so it runs even when the canvas has no
    // viewer.
    if (Viewer* viewer = canvas.getViewer(); m_hints.goToRestingState(canvas) && viewer)
        viewer->changeViewerAppearance();
    getADocument()->updateAllViews();
    releaseCapture();
    if (m_engine)
        m_engine->endRecordHistory();
    m_mode = Mode::Wheel;
    return EditorResult::Continue;
}

// Keys and commands

EditorResult KestrixEditor::processMetaKey(unsigned key, bool down, MouseEvent* event)
{
    if (key == MetaKey::Control) {
        const bool orbits = m_engine && m_engine->getCurrentWheelAction() == HelmdialAction::Orbit &&
                            m_engine->getActiveWheel() != WheelType::Flat;
        // Control going down during an orbit lets the next pick find a surface point for the
        // pivot, and its release ends that. The call below is made for every Control event,
        // orbiting or not, to keep the journal in step.
        const GTarget live = down ? GTarget::SurfacePoint : GTarget::None;
        if (const auto target = journaledPickTarget(orbits ? std::optional(live) : std::nullopt))
            setTarget(*target);
    }
    return PickEditor::processMetaKey(key, down, event);
}

EditorResult KestrixEditor::onMetaKey(unsigned key, bool down, MouseEvent*)
{
    // Comes before the mode is tested, so that a modifier pressed during a middle drag switches
    // the tool at once.
    chooseMode();
    if (!m_engine)
        return EditorResult::Continue;

    if (m_mode == Mode::Wheel && !FYI::filePlaying()) {
        // Shift is withheld from the engine while a press on the Zoom wedge is under way.
        if (key == MetaKey::Shift && m_leftButtonPending && m_engine->getWheelActiveZone() == HelmdialZone::Zoom)
            return EditorResult::Continue;
        m_engine->onMetaKey(key, down);
    }
    // Control changes who draws the ball in mid-orbit, so the suppression and the drawing are both
    // updated to the new state.
    if (key == MetaKey::Control && m_engine->getCurrentWheelAction() == HelmdialAction::Orbit) {
        m_engine->setHelmdialNoPivotBall(pivotBallFollowsCursor());
        drawPivotBall(pivotBallFollowsCursor());
    }
    return EditorResult::Continue;
}

EditorResult KestrixEditor::onChar(unsigned character, MouseEvent*, bool* handled)
{
    // '+' and '=' are claimed only while walking, ',' and '.' whenever there is an engine. For
    // other characters `handled` is left as the caller set it.
    const bool isWalking = m_engine && m_engine->getCurrentWheelAction() == HelmdialAction::Walk;
    if ((isWalking && (character == '+' || character == '=')) || (m_engine && (character == ',' || character == '.')))
        *handled = true;
    return EditorResult::Continue;
}

bool KestrixEditor::onCommand(CoreId command, EditorResult*)
{
    // May be null; Cmd::FirstPerson is then reported as not handled.
    DLLAccess_BasicsUI* basics = DLLAccess_BasicsUI::getInstance();
    if (command == Cmd::ViewInOut)
        runSubEditor(std::make_shared<FOVEditor>(FOVEditor::Mode::InOut));
    else if (command == Cmd::ViewSlide)
        runSubEditor(std::make_shared<FOVEditor>(FOVEditor::Mode::Slide));
    else if (command == Cmd::FirstPerson && basics)
        runSubEditor(basics->createWalkEditor());
    else
        return false;
    return true;
}

// Sub-editors

void KestrixEditor::runSubEditor(std::shared_ptr<Editor> editor)
{
    // Saved before the sub-editor takes over, for onChildFinished to compare with the keys as they
    // are at its end.
    m_savedShift = shiftPressed();
    m_savedControl = controlPressed();
    hideWheel();
    linkSubEditor(&editor);
}

EditorResult KestrixEditor::onChildFinished(EditorResult)
{
    showWheel();
    if (m_engine && !FYI::filePlaying()) {
        // The engine hears nothing of keys changed while the sub-editor ran. If Shift was down at
        // the start and is up now, it is sent the release here; otherwise it would go on treating
        // Shift as held.
        if (shiftPressed() != m_savedShift)
            m_engine->onMetaKey(MetaKey::Shift, shiftPressed());
        if (controlPressed() != m_savedControl)
            m_engine->onMetaKey(MetaKey::Control, controlPressed());
    }
    releaseCapture();
    // A zero normal means that no plane was picked, as after a zoom window or a look-at that ended
    // without a choice.
    return m_lookAt.normal.isZero() ? EditorResult::Continue : lookAtPlane();
}

EditorResult KestrixEditor::lookAtPlane()
{
    // Emptied as it is read, so that the next sub-editor to finish does not turn the view to the
    // same plane again.
    const Plane plane = std::exchange(m_lookAt, {{}, {}});
    DBView* view = getDBView();
    if (!view || !view->getViewer()) {
        dbgWarn(view ? "Viewer not found!" : "DBView not found!");
        return EditorResult::Finished;
    }

    // The view direction must run from the eye towards the plane. With the normal (0, 0, 1), a
    // plane through the origin and the eye at z = 10, the distance is 10 and the view looks along
    // (0, 0, -1). From z = -10, or within tolerance of the plane, it looks along the normal
    // itself.
    const bool facesTheEye = plane.signedDistance(view->getViewer()->getEyePos()) > lengthTolerance;
    m_engine->beginRecordHistory();
    Transaction transaction;
    startViewTransaction(transaction, TransactionIdentity(), *getADocument(), Cmd::OrientToPlane);
    view->orientViewerToEyeVec(facesTheEye ? -plane.normal : plane.normal, CameraChange::Saved);
    regenerateAndCommit(transaction, "KestrixEditor::onChildFinished");
    getADocument()->updateAllViews();
    m_engine->endRecordHistory();
    return EditorResult::Continue;
}

} // namespace tlv
