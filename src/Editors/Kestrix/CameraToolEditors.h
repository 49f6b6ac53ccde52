/*
 * Declares four interactive camera tools that share one pattern: onLoadEditor begins the work, and
 * the button and move handlers then carry it on. CenterToolEditor, FirstPersonEditor and
 * GlidecastEditor keep a shared pointer to the navigation engine, while FOVEditor works from its
 * own drag state and a Transaction. Ending a tool matters as much as starting it, so the
 * engine-driven ones declare destructors, and FOVEditor gives up the mouse capture when aborted.
 */
#pragma once

#include "ShellMFC/Canvas/Canvas.h"
#include "TalvoUI/Editors/Pick/PickEditor.h"

namespace tlv {

/// Puts the pivot where the user presses on the model, and drags it over the model's faces.
class CenterToolEditor final : public PickEditor {
public:
    CenterToolEditor();
    ~CenterToolEditor() override;

    ResourceId statusPrompt() const override;
    EditorResult onLoadEditor() override;
    EditorResult onLButtonDown(MouseEvent* event) override;
    EditorResult onMouseMove(MouseEvent* event) override;
    EditorResult onLButtonUp(MouseEvent* event) override;

private:
    std::shared_ptr<TalvoKestrixImpl> m_engine;
    ScreenPoint m_lastPosition;
    bool m_pressed = false;
};

/// Slides a perspective's crop, or changes its focal length. Each drag is an undo step.
class FOVEditor final : public Editor {
public:
    enum class Mode { Slide = 0, InOut = 1 };

    // The mode is fixed for the editor's lifetime: KestrixEditor::onCommand makes a new editor
    // with InOut for Cmd::ViewInOut and with Slide for Cmd::ViewSlide.
    explicit FOVEditor(Mode mode) : m_mode(mode) {}

    ResourceId statusPrompt() const override;
    ResourceId getCursorImpl() const override;
    bool isActionForbidden(AString* reason) const override;
    EditorResult onLoadEditor() override;
    EditorResult onLButtonDown(MouseEvent* event) override;
    EditorResult onMouseMove(MouseEvent* event) override;
    EditorResult onLButtonUp(MouseEvent* event) override;
    void onAbortEditor() override { releaseCapture(); }
    bool onCommand(CoreId command, EditorResult* result) override;

private:
    Mode m_mode;
    bool m_dragging = false;
    // The drag is remembered twice, as a screen position here and as a model-space point in
    // m_lastPoint.
    ScreenPoint m_lastPosition;
    XYZ m_lastPoint;
    bool m_outerTransaction = false;
    Transaction m_transaction;
};

/// Hands the mouse and the keys to the engine's first-person mode.
class FirstPersonEditor final : public Editor {
public:
    // Interacting from construction on, not only while a button is down as in KestrixEditor.
    FirstPersonEditor() { setInteracting(true); }
    ~FirstPersonEditor() override;

    ResourceId statusPrompt() const override;
    ResourceId getCursorImpl() const override;
    // Asked afresh each time, so the wheel belongs to this editor only while Shift is held.
    bool usesMouseWheel() const override { return shiftPressed(); }
    EditorResult onLoadEditor() override;
    void onAbortEditor() override;
    EditorResult onLButtonDown(MouseEvent* event) override;
    EditorResult onLButtonUp(MouseEvent* event) override;
    EditorResult onRButtonDown(MouseEvent* event) override;
    EditorResult onRButtonUp(MouseEvent* event) override;
    EditorResult onMouseMove(MouseEvent* event) override;
    EditorResult onMouseWheel(MouseEvent* event) override;
    EditorResult onMetaKey(unsigned key, bool down, MouseEvent* event) override;
    EditorResult onChar(unsigned character, MouseEvent* event, bool* handled) override;

private:
    /// Null unless the mode is on.
    std::shared_ptr<TalvoKestrixImpl> m_engine;
};

/// Lets the engine play camera motions, until a click turns that off.
class GlidecastEditor final : public Editor {
public:
    // The call is qualified because virtual dispatch in a destructor goes no deeper than this
    // class. It also runs after an explicit abort, so onAbortEditor must bear being called twice.
    ~GlidecastEditor() override { GlidecastEditor::onAbortEditor(); }

    ResourceId statusPrompt() const override { return getNoStatusPrompt(); }
    EditorResult onLoadEditor() override;
    void onAbortEditor() override;
    bool onCommand(CoreId command, EditorResult* result) override;
    bool onUpdateCommand(CoreId command, ActionUI* ui) override;
    EditorResult onLButtonDown(MouseEvent* event) override;
    EditorResult onLButtonUp(MouseEvent* event) override;
    EditorResult onMouseMove(MouseEvent* event) override;
    EditorResult onMetaKey(unsigned key, bool down, MouseEvent* event) override;
    EditorResult processRButtonUp(MouseEvent* event) override;

private:
    void onEditorContextMenu();
    bool feedsEngine(const MouseEvent* event) const;

    std::shared_ptr<TalvoKestrixImpl> m_engine;
};

} // namespace tlv
