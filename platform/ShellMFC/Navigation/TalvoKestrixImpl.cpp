// The engine's wheel, history, navigation bar and commands.

#include "TalvoKestrixImpl.h"

#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Journal/JournaledSetting.h"
#include "Bedrock/Options/Options.h"
#include "Bedrock/Resources/CommandIds.h"
#include "DrawKernel/View/CameraMoves.h"
#include "HelmdialWidget.h"
#include "NavigationBar.h"
#include "ShellMFC/Editing/ActionUI.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Views/CanvasInterface.h"
#include "ShellMFC/Views/PopupMenu.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Views/DBView.h"

#include <algorithm>

namespace tlv {

DebugModes::DebugMode DebugModes::DisableKestrix{"DisableKestrix", Category::General,
                                                 "Navigates without the navigation engine."};
DebugModes::DebugMode DebugModes::EnableGlidecast{"EnableGlidecast", Category::General,
                                                  "Enables the command that plays camera motions."};
DebugModes::DebugMode DebugModes::UseDynView{"UseDynView", Category::General,
                                             "Navigates with the dynamic view tool in place of the wheel."};

namespace {

constexpr char navigationSection[] = "Navigation";
const JournaledSetting navigationBarSetting{navigationSection, "NavigationBar", true};
const JournaledSetting wheelTypeSetting{navigationSection, "Wheel", int(WheelType::Full)};
constexpr char spaceMouseModeKey[] = "SpaceMouseMode";

constexpr std::pair<CoreId, WheelType> wheelCommands[] = {
    {Cmd::FullWheel, WheelType::Full},
    {Cmd::InspectWheel, WheelType::Inspect},
    {Cmd::TourWheel, WheelType::Tour},
    {Cmd::MiniFullWheel, WheelType::MiniFull},
    {Cmd::MiniInspectWheel, WheelType::MiniInspect},
    {Cmd::MiniTourWheel, WheelType::MiniTour},
};

/// The wedge that the cursor starts in.
constexpr std::pair<CoreId, HelmdialZone> startingZones[] = {
    {Cmd::DynamicPan, HelmdialZone::Pan},
    {Cmd::DynamicRotate, HelmdialZone::Orbit},
};

constexpr CoreId wheelMenuCommands[] = {Cmd::FitToWindow, Cmd::GoHome,      Cmd::RestoreCenter, Cmd::ViewInOut,
                                        Cmd::ViewSlide,   Cmd::FirstPerson, Cmd::CloseWheel};

// The profile stores a mode as its index here, so reordering these would change what a saved
// number means.
constexpr CoreId spaceMouseModes[] = {Cmd::SpaceMouseObject, Cmd::SpaceMouseWalk, Cmd::SpaceMouseFly,
                                      Cmd::SpaceMouseFlat};

struct OrientLockToSelection {
    bool isOn = false;
};

} // namespace

TalvoKestrixImpl::TalvoKestrixImpl(Canvas& canvas)
    : m_canvas(canvas),
      m_viewChanged(canvas.viewChanged.connect([this] { showBall(); })),
      m_hideWheel([this] {
          // The timer is stopped before the redraw because showWheel keeps the wheel up during a
          // drag for as long as that timer runs; the other order would leave it showing.
          stopTimedHideWheel();
          showWheel();
      }),
      m_walk([this] { walkATick(); })
{
}

TalvoKestrixImpl::~TalvoKestrixImpl() = default;

std::shared_ptr<TalvoKestrixImpl> TalvoKestrixImpl::getActiveKestrix()
{
    const CanvasInterface* window = CanvasInterface::getActiveCanvasInterface();
    return window ? window->canvas().getKestrix() : nullptr;
}

void TalvoKestrixImpl::createWidgets(QWidget& canvasWidget)
{
    m_bar = new NavigationBar(m_canvas, canvasWidget);
    m_wheelWidget = new HelmdialWidget(&canvasWidget);
    // The canvas widget owns both children and may destroy them before the engine goes. Clearing
    // the pointers then lets showWheel and the bar's setters skip them instead of using a dead
    // widget.
    QObject::connect(m_bar, &QObject::destroyed, [this] { m_bar = nullptr; });
    QObject::connect(m_wheelWidget, &QObject::destroyed, [this] { m_wheelWidget = nullptr; });
}

MessageOrigin TalvoKestrixImpl::receiveMessagesFrom() const
{
    if (m_glidecastEnabled)
        return MessageOrigin::Glidecast;
    return m_helmdialEditorActive ? MessageOrigin::Helmdial : MessageOrigin::DynamicView;
}

WheelType TalvoKestrixImpl::wheelForView() const
{
    const DBView* view = m_canvas.getDBView();
    // Without a view, or in one that may not rotate, the stored choice is ignored but left as it
    // is, so it returns in the next view that can rotate.
    if (!view || !view->isRotationAllowed())
        return WheelType::Flat;
    const int stored = wheelTypeSetting.get();
    // The setting is a plain number and may hold anything. The test leans on the order of
    // WheelType: a value outside Tour to MiniFull falls back to Full rather than being cast
    // blindly.
    return stored >= int(WheelType::Tour) && stored <= int(WheelType::MiniFull) ? WheelType(stored) : WheelType::Full;
}

void TalvoKestrixImpl::setEnableWheel(bool enable)
{
    m_wheelEnabled = enable;
    m_wheelVisible = true;
    m_wheel.setType(wheelForView());
    const auto* start = std::ranges::find(startingZones, ManageEditing::instance().getActiveViewCommand(),
                                          &std::pair<CoreId, HelmdialZone>::first);
    // A wheel started by the pan or orbit command begins with that wedge's zone; with another
    // command, or when switching off, it gets none.
    m_wheel.putAway(enable && start != std::end(startingZones) ? start->second : HelmdialZone::None);
    // Placed at once if the cursor is already over the canvas; otherwise the wheel has to wait for
    // later input. During a replay the real cursor says nothing about the recorded one, so it is
    // not consulted.
    if (const QWidget* widget = m_canvas.widget(); enable && widget && widget->underMouse() && !FYI::filePlaying()) {
        const QPoint cursor = widget->mapFromGlobal(QCursor::pos());
        m_wheel.placeAt({cursor.x(), cursor.y()});
    }
    showWheel();
}

void TalvoKestrixImpl::setWheelVisible(bool visible)
{
    m_wheelVisible = visible;
    if (!visible)
        m_wheel.putAway(m_wheel.activeZone());
    showWheel();
}

void TalvoKestrixImpl::showWheel()
{
    if (!m_wheelWidget)
        return;
    // A drag hides the wheel once the linger timer has stopped, and a wheel with no center yet has
    // no place to be drawn.
    if (m_wheelEnabled && m_wheelVisible && m_wheel.center() && (!m_drag || isHideWheelTimerRunning()))
        m_wheelWidget->display(m_wheel);
    else
        m_wheelWidget->hide();
}

HelmdialAction TalvoKestrixImpl::getCurrentWheelAction() const
{
    if (m_drag)
        return m_drag->action;
    const Helmdial::Wedge* wedge = m_wheelEnabled ? Helmdial::wedgeOf(getWheelActiveZone()) : nullptr;
    return wedge ? wedge->action : HelmdialAction::None;
}

ResourceId TalvoKestrixImpl::getCursor() const
{
    const Helmdial::Wedge* wedge = m_drag ? Helmdial::wedgeOf(getWheelActiveZone()) : nullptr;
    return wedge ? ResourceId(wedge->cursor) : ResourceId();
}

void TalvoKestrixImpl::handleSwitchWheelTypeCommand(CoreId command)
{
    for (const auto& [id, type] : wheelCommands) {
        if (id == command)
            wheelTypeSetting.set(int(type));
    }
    // Asks wheelForView again rather than taking the type from the command, so a view that cannot
    // rotate keeps its flat wheel while the choice is stored for others.
    m_wheel.setType(wheelForView());
}

void TalvoKestrixImpl::onRightMouseDown(ScreenPoint)
{
    if (m_drag)
        return;
    ManageEditing& editing = ManageEditing::instance();
    Arr<PopupMenuItem> items;
    for (const auto& [command, type] : wheelCommands) {
        if (m_wheel.type() != WheelType::Flat)
            items.push_back({.command = command, .checked = type == m_wheel.type()});
    }
    items.push_back(PopupMenuItem::separator());
    for (const CoreId command : wheelMenuCommands) {
        if (editing.isCommandEnabled(command) && (command != Cmd::ViewSlide || m_canvas.camera().crop))
            items.push_back({.command = command});
    }
    if (const std::optional<CoreId> chosen = trackPopupMenu(items))
        editing.postCommand(*chosen);
}

void TalvoKestrixImpl::beginRecordHistory()
{
    // A new step works out the pivot anew and then holds it: a selection changed since the last
    // step counts, yet one orbit turns about one fixed point.
    refreshSceneSelection();
    m_history.begin(m_canvas.camera());
}

void TalvoKestrixImpl::endRecordHistory()
{
    m_history.end(m_canvas.camera());
}

void TalvoKestrixImpl::updateRewindHistoryThumbnails()
{
    // Zero steps go nowhere, but travel first records the given camera when it differs from the
    // present stop.
    m_history.travel(m_canvas.camera(), 0);
}

void TalvoKestrixImpl::rewind(int stops)
{
    m_canvas.noteUnreplayedMove();
    // The history counts forwards, so the sign flips. A view that moved outside a recorded step
    // becomes a stop before the move, and one stop back from there returns to where the history
    // last stood.
    m_canvas.setCamera(m_history.travel(m_canvas.camera(), -stops));
}

bool TalvoKestrixImpl::onCommand(CoreId command)
{
    // The history step is closed even if the move reports failure; a camera that did not change
    // adds no second stop.
    const auto asOneStep = [this](const std::function<bool()>& move) {
        m_canvas.pushPrevView();
        beginRecordHistory();
        const bool moved = move();
        endRecordHistory();
        return moved;
    };

    if (command == Cmd::RewindBack || command == Cmd::RewindForward) {
        rewind(command == Cmd::RewindBack ? 1 : -1);
    } else if (command == Cmd::RestoreCenter) {
        m_center.reset();
        setHelmdialPivotBallVisible(false);
    } else if (command == Cmd::OrbitAboutSelection) {
        // The flag lives with the document, not the engine, so canvases showing the same document
        // share it.
        m_canvas.getADocument()->service<OrientLockToSelection>().isOn ^= true;
    } else if (command == Cmd::CloseWheel) {
        ManageEditing::instance().abortViewEditors();
    } else if (command == Cmd::FitToWindow) {
        return asOneStep([&] { return m_canvas.zoomFit(); });
    } else if (command == Cmd::GoHome) {
        return asOneStep([&] { return m_canvas.setCamera(m_canvas.getDBView()->getCamera()); });
    } else if (command == Cmd::ToPerspective || command == Cmd::ToParallel) {
        return asOneStep([&] { return m_canvas.setPerspective(command == Cmd::ToPerspective); });
    } else {
        // Whatever is left is tried as a view direction, and the result tells the caller whether
        // the command meant anything.
        return asOneStep([&] { return m_canvas.onOrient3dViewToAngle(command); });
    }
    return true;
}

bool TalvoKestrixImpl::getOrientLockToSelection(const ADocument* document)
{
    return document && document->service<OrientLockToSelection>().isOn;
}

void TalvoKestrixImpl::keepCenter()
{
    m_canvas.getADocument()->service<OrientLockToSelection>().isOn = false;
}

void TalvoKestrixImpl::onZoomRectPerspective(const XYZ& min, const XYZ& max)
{
    const GView& view = m_canvas.getGView();
    // The rectangle must fit both ways, so its width is turned into the height it needs. With an
    // aspect of 2, a box 20 wide and 5 high needs max(5, 10) = 10, and a window 40 high zooms by
    // 4. A box without size zooms by 1.
    const double height = std::max(max.y - min.y, (max.x - min.x) / view.aspect());
    const double factor = height > 0 ? view.camera().windowHeight / height : 1;
    const XYZ middle = view.localToPage(view.getTrf().transformPoint((min + max) / 2));
    const ScreenPoint pixel{int(std::lround(middle.x)), int(std::lround(middle.y))};

    // The order matters: the pan carries the middle of the rectangle to the middle of the canvas,
    // and the zoom comes after because the pixel was measured at the old scale.
    m_canvas.focusAt(pixel);
    m_canvas.panViewByScreenCoords(pixel, m_canvas.center());
    m_canvas.zoomByFactor(factor);
}

bool TalvoKestrixImpl::handleSpaceMouseChangeModeCommand(CoreId command)
{
    // An unknown command gives the end of the array and returns false before the profile is
    // touched.
    const CoreId* mode = std::ranges::find(spaceMouseModes, command);
    return mode != std::end(spaceMouseModes) &&
           getOptionsForWrite()->writeProfileInt(navigationSection, spaceMouseModeKey, int(mode - spaceMouseModes));
}

void TalvoKestrixImpl::handleGlidecastCommand(CoreId command)
{
    rewind(command == Cmd::GlidecastPrevious ? 1 : -1);
}

bool TalvoKestrixImpl::getNavBarVisible()
{
    return navigationBarSetting.get() != 0;
}

void TalvoKestrixImpl::setNavBarVisible(bool visible)
{
    navigationBarSetting.set(visible);
}

void TalvoKestrixImpl::setNavBarZoomRegionSelected(bool selected)
{
    if (m_bar)
        m_bar->setSelected(Cmd::ZoomWindow, selected);
}

void TalvoKestrixImpl::setNavBarPanActiveViewSelected(bool selected)
{
    if (m_bar)
        m_bar->setSelected(Cmd::PanActiveView, selected);
}

} // namespace tlv
