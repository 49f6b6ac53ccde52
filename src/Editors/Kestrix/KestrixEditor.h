#pragma once

#include "ShellMFC/Navigation/JournalDynViewHints.h"
#include "TalvoUI/Editors/Pick/PickEditor.h"

namespace tlv {

/// Hosts the navigation wheel. The engine draws the wheel and does what its wedges say; this editor feeds it the mouse,
/// navigates by itself while the middle button is down, and runs the tools that the wheel leads to.
///
/// A replay sends the engine nothing: there the journal's cameras stand for what the wheel did.
class KestrixEditor final : public PickEditor {
public:
    KestrixEditor();
    ~KestrixEditor() override;

    ResourceId statusPrompt() const override;
    void getStatusPrompt(AString* prompt) override { Editor::getStatusPrompt(prompt); }
    void getTooltipIndependentOfStatusPrompt(TooltipDef*) override {}
    ResourceId getCursorImpl() const override;

    EditorResult onLoadEditor() override;
    void onAbortEditor() override;
    bool onCommand(CoreId command, EditorResult* result) override;
    EditorResult processLButtonDown(MouseEvent* event) override;
    EditorResult processMetaKey(unsigned key, bool down, MouseEvent* event) override;
    EditorResult onMouseMove(MouseEvent* event) override;
    EditorResult onLButtonDown(MouseEvent* event) override;
    /// Quick clicks on a wedge are each a click.
    EditorResult processLButtonDblClk(MouseEvent* event) override { return processLButtonDown(event); }
    EditorResult onLButtonUp(MouseEvent* event) override;
    EditorResult onMButtonDown(MouseEvent* event) override;
    EditorResult onMButtonUp(MouseEvent* event) override;
    EditorResult onRButtonDown(MouseEvent* event) override;
    EditorResult onChar(unsigned character, MouseEvent* event, bool* handled) override;
    EditorResult onMetaKey(unsigned key, bool down, MouseEvent* event) override;
    EditorResult onChildFinished(EditorResult childResult) override;

private:
    /// What the middle button is doing.
    enum class Mode { Orbit = 0, Pan = 1, Zoom = 2, Wheel = 3 };

    bool feedsEngine() const;
    bool startToolOfWedge();
    void runSubEditor(std::shared_ptr<Editor> editor);
    void hideWheel();
    void showWheel();
    void closeWheel();

    void chooseMode();
    void navigateTo(ScreenPoint to);
    EditorResult lookAtPlane();

    bool pivotBallFollowsCursor() const;
    void drawPivotBall(bool followsCursor);

    std::shared_ptr<TalvoKestrixImpl> m_engine;
    Mode m_mode = Mode::Wheel;
    bool m_middleButtonDown = false;
    // The modifier keys as they were when a sub-editor began.
    bool m_savedShift = false;
    bool m_savedControl = false;
    /// The engine has had a press and not yet its release.
    bool m_leftButtonPending = false;
    ScreenPoint m_lastPosition;
    JournalDynViewHints m_hints;
    /// What the look-at editor has picked; the normal is zero while there is nothing.
    Plane m_lookAt{{}, {}};
};

/// Has `editor` show the engine's pivot ball as its temporary graphics, or nothing while the ball is hidden.
void drawPivotBallOf(TalvoKestrixImpl& engine, Editor& editor);

} // namespace tlv
