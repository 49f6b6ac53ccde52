#pragma once

#include "Bedrock/Diagnostics/DebugModes.h"
#include "Bedrock/Resources/ResourceId.h"
#include "ShellMFC/Application/TimerWindowClass.h"
#include "ShellMFC/Navigation/DynViewMode.h"
#include "ShellMFC/Navigation/Helmdial.h"
#include "ShellMFC/Navigation/RewindHistory.h"

namespace tlv {

class HelmdialWidget;
class NavigationBar;

namespace DebugModes {
extern DebugMode DisableKestrix;
extern DebugMode EnableGlidecast;
extern DebugMode UseDynView;
} // namespace DebugModes

/// Which tool may feed the engine.
enum class MessageOrigin { DynamicView = 0, Helmdial = 1, Glidecast = 2 };

/// The navigation engine of one canvas: the wheel, the navigation bar, the pivot, the rewind history and first-person
/// walking. Editors feed it the mouse and the keys; it moves the canvas's camera.
///
/// The canvas owns its engine, and the editors that share it end before the canvas does.
class TalvoKestrixImpl : NonCopyable {
public:
    enum class ToolState { None = 0, Center = 38 };

    explicit TalvoKestrixImpl(Canvas& canvas);
    ~TalvoKestrixImpl();

    /// Null while no view is open.
    static std::shared_ptr<TalvoKestrixImpl> getActiveKestrix();

    /// Puts the wheel and the navigation bar over the canvas's widget, which then owns them.
    void createWidgets(QWidget& canvasWidget);

    // Input

    MessageOrigin receiveMessagesFrom() const;
    /// While the user navigates, the status bar says how, rather than what lies under the cursor.
    bool hasStatusPrompt() const { return m_wheelEnabled || m_firstPerson || m_toolState != ToolState::None; }
    void onLeftMouseDown(ScreenPoint at);
    void onLeftMouseUp(ScreenPoint at);
    /// Offers the wheel's menu.
    void onRightMouseDown(ScreenPoint at);
    void onMouseMove(ScreenPoint at);
    void onMetaKey(unsigned key, bool down);
    void OnMiddleMouseDown(ScreenPoint at);
    /// Whether the camera has changed since the press.
    bool OnMiddleMouseUp(ScreenPoint at);
    /// One small step of a zoom by dragging, towards the place of the press.
    void OnMouseWheel(ScreenPoint at, int delta);

    /// The dynamic view tool leaves panning and orbiting an uncropped perspective to the engine.
    void beginDynamicDrag(ScreenPoint at);
    void followDynamicDrag(DynViewMode mode, ScreenPoint to);
    /// What the mouse's wheel does where no tool has a use for it.
    void zoomByWheel(ScreenPoint at, int delta);

    // The wheel

    bool getEnableWheel() const { return m_wheelEnabled; }
    void setEnableWheel(bool enable);
    void setHelmdialEditorActive(bool active) { m_helmdialEditorActive = active; }
    void setWheelVisible(bool visible);
    /// The wheel lingers for a moment after a press, so that a mere click does not make it blink.
    bool isHideWheelTimerRunning() const { return m_hideWheelTimer.isRunning(); }
    void stopTimedHideWheel() { m_hideWheelTimer.Stop(); }
    const Helmdial& wheel() const { return m_wheel; }
    HelmdialZone getWheelActiveZone() const { return m_wheel.activeZone(); }
    WheelType getActiveWheel() const { return m_wheel.type(); }
    /// What is being done, or else what a press would start.
    HelmdialAction getCurrentWheelAction() const;
    ResourceId getCursor() const;
    void handleSwitchWheelTypeCommand(CoreId command);

    // The pivot

    /// The center that the user has set; else the middle of the selection; else what lies in the middle of the window.
    XYZ getPivotBallPosition();
    /// A model length.
    double getHelmdialPivotBallSize();
    bool isHelmdialPivotBallVisible() const { return m_ballVisible; }
    void setHelmdialPivotBallVisible(bool visible);
    /// While this holds an editor draws the ball, and the engine does not.
    void setHelmdialNoPivotBall(bool editorDrawsBall);
    void attachHelmdialPivotBallGRep();
    void detachHelmdialPivotBallGRep();
    /// Brings the wheel and the ball up to date with the input so far.
    void performOperations();
    /// Has the pivot worked out afresh.
    void refreshSceneSelection() { m_pivot.reset(); }
    void setToolState(ToolState state);
    /// Makes the center that was just placed hold against the selection.
    void keepCenter();
    /// Whether the selection takes precedence over a center that the user has set.
    static bool getOrientLockToSelection(const ADocument* document);
    bool isLockToSelectionEnabled() const;

    // History

    void beginRecordHistory();
    void endRecordHistory();
    /// Makes sure that the present view is a stop of the history.
    void updateRewindHistoryThumbnails();

    // Commands

    /// False for a command that means nothing to the engine, or that the view does not allow.
    bool onCommand(CoreId command);
    /// The corners are in projection coordinates.
    void onZoomRectPerspective(const XYZ& min, const XYZ& max);
    /// The mode is kept in the profile; no such device is read.
    bool handleSpaceMouseChangeModeCommand(CoreId command);

    /// Camera-motion playback steps through the history, until a click ends it.
    bool getEnableGlidecast() const { return m_glidecastEnabled; }
    void setEnableGlidecast(bool enable) { m_glidecastEnabled = enable; }
    void handleGlidecastCommand(CoreId command);
    /// Whether a right click offers the commands of the playback.
    bool getOpenGLCContextMenu() const { return m_glidecastEnabled; }

    // First person: dragging turns the head, or with the right button steps aside, and the arrow keys walk.

    /// Whether walking keeps to the ground rather than follow the line of sight.
    bool firstPersonSetting() const { return m_walksLevel; }
    void beginFirstPersonMode(bool level);
    void endFirstPersonMode();
    void setRightButton(bool isRight) { m_rightButton = isRight; }
    void adjustWalkSpeedFactor(bool faster);

    // The navigation bar

    static bool getNavBarVisible();
    static void setNavBarVisible(bool visible);
    void setNavBarZoomRegionSelected(bool selected);
    void setNavBarPanActiveViewSelected(bool selected);

private:
    class Tick final : public ITimerAnimationCallback {
    public:
        explicit Tick(std::function<void()> action) : m_action(std::move(action)) {}
        void onAnimationTimer() override { m_action(); }

    private:
        std::function<void()> m_action;
    };

    /// What the left button is doing.
    struct Drag {
        HelmdialAction action = HelmdialAction::None;
        ScreenPoint start;
        ScreenPoint last;
        int stopsRewound = 0;
    };

    void beginDrag(HelmdialAction action, ScreenPoint at);
    void dragTo(ScreenPoint to);
    void endDrag(ScreenPoint at);
    void click(const Drag& drag);
    void walk();
    /// Walks a step at each tick of a timer while a key or the button is held.
    void walkByTheClock();
    void walkATick();
    void rewind(int stops);

    WheelType wheelForView() const;
    void showWheel();
    void placeCenterAt(ScreenPoint at);
    std::optional<XYZ> middleOfSelection();
    XYZ middleOfWindow();
    void showBall();

    Canvas& m_canvas;
    Connection m_viewChanged;
    RewindHistory m_history;
    std::optional<Drag> m_drag;
    ScreenPoint m_dynamicDragStart, m_dynamicDragLast;
    Camera m_cameraAtPress;
    ScreenPoint m_wheelZoomPlace;
    Camera m_cameraAfterWheel;
    bool m_controlDown = false;
    bool m_glidecastEnabled = false;

    Helmdial m_wheel;
    HelmdialWidget* m_wheelWidget = nullptr;
    NavigationBar* m_bar = nullptr;
    bool m_wheelEnabled = false;
    bool m_wheelVisible = true;
    bool m_helmdialEditorActive = false;
    Tick m_hideWheel;
    TimerWindowClass m_hideWheelTimer;

    ToolState m_toolState = ToolState::None;
    std::optional<XYZ> m_center;
    bool m_hasHadCenter = false;
    std::optional<XYZ> m_pivot;
    bool m_ballVisible = false;
    bool m_ballAttached = false;
    bool m_editorDrawsBall = false;

    bool m_firstPerson = false;
    bool m_walksLevel = true;
    bool m_rightButton = false;
    double m_walkSpeedFactor = 1;
    Set<unsigned> m_arrowsDown;
    Tick m_walk;
    TimerWindowClass m_walkTimer;
};

} // namespace tlv
