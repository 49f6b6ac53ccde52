// How the engine turns the mouse and the arrow keys into moves of the camera.

#include "TalvoKestrixImpl.h"

#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Resources/CommandIds.h"
#include "DrawKernel/View/CameraMoves.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Editing/MouseEvent.h"
#include "ShellMFC/Input/InputRecords.h"
#include "ShellMFC/Input/ManageWorkstationInput.h"
#include "ShellMFC/Views/ManageViewWindows.h"

#include <algorithm>
#include <utility>

namespace tlv {

namespace {

constexpr double zoomPerNotch = 1.2;
constexpr double zoomPerDragNotch = 1.04;
constexpr double zoomPerClick = 1.25;
// Zoom drags are exponential: 150 pixels double the scale, and the exponents of small moves add
// up, so 30 moves of 5 pixels do the same as one of 150.
constexpr double pixelsToDouble = 150;
constexpr int pixelsPerRewindStop = 40;
constexpr int clickSlack = 2;
constexpr int wheelLingersMs = 180;

constexpr int walkTickMs = 30;
constexpr double feetPerTick = 0.3;
constexpr double turnPerTick = radians(1.5);
/// How far from the press the cursor steers at the pace of the arrow keys.
constexpr double pixelsForFullPace = 100;
constexpr double walkSpeedStep = 1.5, slowestWalk = 0.1, fastestWalk = 20;

double notchesOf(int wheelDelta)
{
    return double(wheelDelta) / MouseEvent::wheelNotch;
}

/// A replay does not see the click, so it goes into the journal as the command that it stands for.
void closeWheelAsCommand()
{
    ManageWorkstationInput::instance().record(commandRecord(Cmd::CloseWheel));
    ManageEditing::instance().postCommand(Cmd::CloseWheel);
}

} // namespace

void TalvoKestrixImpl::onLeftMouseDown(ScreenPoint at)
{
    if (m_drag)
        return;
    if (m_glidecastEnabled) {
        m_glidecastEnabled = false;
    } else if (m_toolState == ToolState::Center) {
        beginDrag(HelmdialAction::Center, at);
    } else if (m_firstPerson) {
        beginDrag(std::exchange(m_rightButton, false) ? HelmdialAction::Pan : HelmdialAction::Look, at);
    } else if (m_wheelEnabled) {
        m_canvas.noteUnreplayedMove();
        // The wheel must follow to the press first, since the action is that of the wedge under
        // the cursor. The linger timer starts once the drag exists: showWheel then keeps the wheel
        // up for 180 ms.
        m_wheel.follow(at);
        beginDrag(getCurrentWheelAction(), at);
        m_hideWheelTimer.Start(&m_hideWheel, wheelLingersMs);
    }
}

void TalvoKestrixImpl::onMouseMove(ScreenPoint at)
{
    // The wheel does not follow during a drag, so its active zone stays the one that was pressed,
    // which getCursor and click rely on.
    if (m_drag)
        dragTo(at);
    else if (m_wheelEnabled && m_wheelVisible)
        m_wheel.follow(at);
    showWheel();
}

void TalvoKestrixImpl::onLeftMouseUp(ScreenPoint at)
{
    m_rightButton = false;
    if (m_drag)
        endDrag(at);
}

void TalvoKestrixImpl::beginDrag(HelmdialAction action, ScreenPoint at)
{
    m_drag = {action, at, at};
    m_canvas.pushPrevView();
    // Rewinding opens no step because travel records the present camera itself; the matching end
    // in endDrag then has nothing to close.
    if (action != HelmdialAction::Rewind)
        beginRecordHistory();

    if (action == HelmdialAction::Center || (action == HelmdialAction::Orbit && m_controlDown))
        placeCenterAt(at);
    else if (action == HelmdialAction::Orbit)
        setHelmdialPivotBallVisible(true);
    else if (action == HelmdialAction::Walk)
        walkByTheClock();
    else if (action != HelmdialAction::Rewind && action != HelmdialAction::None)
        m_canvas.focusAt(at);
}

void TalvoKestrixImpl::dragTo(ScreenPoint to)
{
    if (m_wheelEnabled)
        m_canvas.noteUnreplayedMove();
    const ScreenPoint from = std::exchange(m_drag->last, to);
    switch (m_drag->action) {
    case HelmdialAction::Pan:
        return m_canvas.panViewByScreenCoords(from, to);
    case HelmdialAction::Zoom:
        return m_canvas.zoomAbout(m_drag->start, std::exp2((to.y - from.y) / pixelsToDouble));
    case HelmdialAction::Orbit:
        return m_controlDown ? placeCenterAt(to) : m_canvas.rotateViewByTechnique(from, to, getPivotBallPosition());
    case HelmdialAction::Look:
        return m_canvas.walkViewDynamic(from, to);
    case HelmdialAction::Forward:
        return m_canvas.zoomAbout(m_drag->start, std::exp2((from.y - to.y) / pixelsToDouble));
    case HelmdialAction::Center:
        return placeCenterAt(to);
    case HelmdialAction::UpDown: {
        // Screen y grows downwards, so dragging up raises the camera: 20 pixels at 0.05 per pixel
        // lift it by 1.
        const XYZ rise = XYZ::basisZ() * ((from.y - to.y) * m_canvas.getGView().pixelSize());
        m_canvas.setCamera(moved(m_canvas.camera(), Trf::translation(rise)));
        return;
    }
    case HelmdialAction::Rewind: {
        // Counts stops from the press and travels just the difference. From x = 300 to 215 gives
        // 85 / 40 = 2 stops back; returning to 255 gives 1, and 1 - 2 = -1 goes forward by one.
        const int stops = (m_drag->start.x - to.x) / pixelsPerRewindStop;
        return rewind(stops - std::exchange(m_drag->stopsRewound, stops));
    }
    case HelmdialAction::Walk: // The timer steers by the last position.
    case HelmdialAction::None:
        return;
    }
}

void TalvoKestrixImpl::endDrag(ScreenPoint at)
{
    // Emptied first, so that showWheel below sees no drag and can bring the wheel back at the
    // place of release.
    const Drag drag = *std::exchange(m_drag, std::nullopt);
    stopTimedHideWheel();
    if (m_arrowsDown.empty())
        m_walkTimer.Stop();
    const bool cameFromWheel = m_wheelEnabled && m_wheelVisible;
    // A press that ends within 2 pixels of its start on both axes is a click. It is handled before
    // the history closes, so its zoom falls into the same step.
    if (cameFromWheel && std::max(std::abs(at.x - drag.start.x), std::abs(at.y - drag.start.y)) <= clickSlack)
        click(drag);
    endRecordHistory();

    // A ball shown just for this orbit goes; one that marks a center the user has placed stays.
    if (drag.action == HelmdialAction::Orbit && !m_center)
        setHelmdialPivotBallVisible(false);
    if (cameFromWheel)
        m_wheel.placeAt(at);
    showWheel();
}

void TalvoKestrixImpl::click(const Drag& drag)
{
    m_canvas.noteUnreplayedMove();
    // Control turns the click's 1.25 into 1 / 1.25 = 0.8, which undoes one plain click.
    if (drag.action == HelmdialAction::Zoom || drag.action == HelmdialAction::Forward)
        m_canvas.zoomAbout(drag.start, m_controlDown ? 1 / zoomPerClick : zoomPerClick);
    else if (drag.action == HelmdialAction::Rewind)
        rewind(1);
    else if (getWheelActiveZone() == HelmdialZone::Close)
        closeWheelAsCommand();
}

void TalvoKestrixImpl::onMetaKey(unsigned key, bool down)
{
    if (key == MetaKey::Control)
        m_controlDown = down;
    // The range test needs the four arrow codes to be contiguous, with Left the lowest and Down
    // the highest.
    if (!m_firstPerson || key < MetaKey::Left || key > MetaKey::Down)
        return;

    // Key repeat sends further presses, which the set turns away. The first step is taken at once
    // instead of a tick later; a second arrow joins the history step already open.
    if (down && m_arrowsDown.insert(key).second) {
        beginRecordHistory();
        walk();
        walkByTheClock();
    } else if (!down && m_arrowsDown.erase(key) && m_arrowsDown.empty()) {
        m_walkTimer.Stop();
        endRecordHistory();
    }
}

void TalvoKestrixImpl::walkByTheClock()
{
    // How far a walk goes depends on how long it is held, which a replay cannot know: it walks by the cameras that the
    // journal holds instead.
    if (!FYI::filePlaying())
        m_walkTimer.Start(&m_walk, walkTickMs);
}

void TalvoKestrixImpl::walkATick()
{
    walk();
    // At once, even in the middle of a drag, where input does not journal the camera: a journal that ends during the
    // walk, as that of a run that dies does, still holds how far it went.
    ManageViewWindows::instance().recordViewStates();
}

void TalvoKestrixImpl::walk()
{
    const auto held = [this](unsigned key) { return m_arrowsDown.contains(key) ? 1.0 : 0.0; };
    // Opposite arrows cancel. A walk drag replaces the keys: 50 pixels to the right give u = 0.5,
    // a turn of 0.75 degrees per tick. Beyond 100 pixels the pace keeps growing.
    UV steering{held(MetaKey::Right) - held(MetaKey::Left), held(MetaKey::Up) - held(MetaKey::Down)};
    if (m_drag && m_drag->action == HelmdialAction::Walk)
        steering = UV{double(m_drag->last.x - m_drag->start.x), double(m_drag->start.y - m_drag->last.y)} *
                   (1 / pixelsForFullPace);

    m_canvas.noteUnreplayedMove();
    const Camera camera = turned(m_canvas.camera(), m_canvas.camera().eye, -steering.u * turnPerTick, 0);
    const XYZ forward = -camera.frame().zAxis;
    // Level walking drops the height from the line of sight and rescales it, so looking down does
    // not slow the walk. Looking straight down leaves zero, and the eye stays where it is.
    const XYZ way = m_walksLevel ? forward.withZ(0).asUnitOrZero() : forward;
    m_canvas.setCamera(moved(camera, Trf::translation(way * (steering.v * feetPerTick * m_walkSpeedFactor))));
}

void TalvoKestrixImpl::beginFirstPersonMode(bool level)
{
    m_firstPerson = true;
    m_walksLevel = level;
    m_canvas.pushPrevView();
}

void TalvoKestrixImpl::endFirstPersonMode()
{
    m_firstPerson = false;
    m_drag.reset();
    m_arrowsDown.clear();
    m_walkTimer.Stop();
    // Leaving with a key or button still held does not pass through endDrag or the key's release,
    // so the open step is closed here; otherwise the next begin would join it.
    endRecordHistory();
}

void TalvoKestrixImpl::adjustWalkSpeedFactor(bool faster)
{
    m_walkSpeedFactor =
        std::clamp(m_walkSpeedFactor * (faster ? walkSpeedStep : 1 / walkSpeedStep), slowestWalk, fastestWalk);
}

void TalvoKestrixImpl::OnMiddleMouseDown(ScreenPoint)
{
    m_cameraAtPress = m_canvas.camera();
}

bool TalvoKestrixImpl::OnMiddleMouseUp(ScreenPoint)
{
    return m_canvas.camera() != m_cameraAtPress;
}

void TalvoKestrixImpl::OnMouseWheel(ScreenPoint, int delta)
{
    m_canvas.noteUnreplayedMove();
    m_canvas.zoomAbout(m_dynamicDragStart, std::pow(zoomPerDragNotch, notchesOf(delta)));
}

void TalvoKestrixImpl::beginDynamicDrag(ScreenPoint at)
{
    m_dynamicDragStart = m_dynamicDragLast = at;
}

void TalvoKestrixImpl::followDynamicDrag(DynViewMode mode, ScreenPoint to)
{
    const ScreenPoint from = std::exchange(m_dynamicDragLast, to);
    if (from == to || !m_canvas.navigatesWithTheEye())
        return;
    if (mode == DynViewMode::Pan) {
        // The press itself does not focus, so the pan's first move, which starts from the press,
        // does it.
        if (from == m_dynamicDragStart)
            m_canvas.focusAt(from);
        m_canvas.panViewByScreenCoords(from, to);
    } else if (mode == DynViewMode::Rotate) {
        m_canvas.rotateViewByTechnique(from, to, getPivotBallPosition());
    }
}

void TalvoKestrixImpl::zoomByWheel(ScreenPoint at, int delta)
{
    // A run of notches in one place is one step to go back from.
    if (at != m_wheelZoomPlace || m_canvas.camera() != m_cameraAfterWheel) {
        m_canvas.pushPrevView();
        updateRewindHistoryThumbnails();
    }
    m_canvas.zoomAbout(at, std::pow(zoomPerNotch, notchesOf(delta)));
    m_wheelZoomPlace = at;
    // Taken after the zoom, so that a camera moved by anything else breaks the run and the next
    // notch saves a view to return to.
    m_cameraAfterWheel = m_canvas.camera();
}

} // namespace tlv
