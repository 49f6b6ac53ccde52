#pragma once

#include "ShellMFC/Editing/Editor.h"
#include "ShellMFC/Navigation/DynViewDialog.h"
#include "ShellMFC/Navigation/JournalDynViewHints.h"
#include "TalvoDB/Transactions/Transaction.h"

#include <functional>

namespace tlv {

/// The dynamic view tool: dragging pans, zooms, orbits, dollies or turns the view, and keys, the mouse's wheel and the
/// dialog's buttons do the same in single steps.
///
/// With its dialog it stays until it is closed. Mouse-driven, it lasts for one drag of the middle button and takes its
/// mode from the modifier keys. Its changes are temporary, but for those to a crop, a focal length or a walkthrough,
/// which are undo steps.
class ViewManipEditor : public Editor, public DynViewDialog::Listener {
public:
    ViewManipEditor(bool withDialog, bool mouseDriven);
    ~ViewManipEditor() override;

    DynViewMode getMode() const { return m_mode; }
    void setMode(DynViewMode mode) override;
    /// The mode that sums up the current drag, or the last one.
    DynViewMode getCompiledDynViewMode() const { return m_compiledDynViewMode; }
    /// Folds `mode` into the compiled mode.
    void setCompiledDynViewMode(DynViewMode mode);

    /// Whether a drag is in progress.
    bool getActive() const { return m_active; }
    void setActive(bool active) { m_active = active; }
    bool getNeedRegen() const { return m_needRegen; }
    void setNeedRegen(bool need) { m_needRegen = need; }
    bool getShiftDown() const { return m_shiftDown; }
    void setShiftDown(bool down) { m_shiftDown = down; }
    bool getControlDown() const { return m_controlDown; }
    void setControlDown(bool down) { m_controlDown = down; }
    JournalDynViewHints& hints() { return m_hints; }

    EditorResult onEitherButtonDown(MouseEvent* event);
    EditorResult onEitherButtonUp(MouseEvent* event);
    void onDlgDirectionButton(DynViewDirection direction) override;
    void onDlgCancelled() override;
    void orientViewerToDirectionId(CoreId direction);
    void forceCursorAndStatusPromptUpdate();

    void saveTempDBViewChanges() override;
    void resetTempDBViewChanges() override;
    /// Does nothing without a canvas.
    static void resetTempDBViewChanges(Canvas* canvas);
    static bool isRotationAllowed(const Canvas* canvas);

    ResourceId statusPrompt() const override;
    bool isActionForbidden(AString* reason) const override;
    ResourceId getCursorImpl() const override;
    bool usesMouseWheel() const override { return true; }
    EditorResult onMouseMove(MouseEvent* event) override;
    EditorResult onLButtonDown(MouseEvent* event) override;
    EditorResult onLButtonUp(MouseEvent* event) override;
    EditorResult onMButtonDown(MouseEvent* event) override { return onEitherButtonDown(event); }
    EditorResult onMButtonUp(MouseEvent* event) override { return onEitherButtonUp(event); }
    EditorResult onMouseWheel(MouseEvent* event) override;
    EditorResult onChar(unsigned character, MouseEvent* event, bool* handled) override;
    EditorResult onMetaKey(unsigned key, bool down, MouseEvent* event) override;
    EditorResult onLoadEditor() override;
    void onAbortEditor() override;

private:
    void openDialog();
    void chooseInitialMode();
    void cycle();
    void onArrowKey(unsigned key);
    DynViewDialog::ModifierModes modifierModes() const;

    /// False when the mode moves nothing.
    bool dragTo(const MouseEvent& event);
    void zoomByDragging(ScreenPoint to);
    void orbitByDragging(ScreenPoint to);
    void startDragTransaction(CoreId name);
    void endDragTransaction();

    CoreId getActionName() const;
    Canvas& canvas() const;
    Viewer& getViewer() const;
    bool isPerspective() const;
    bool isInTransactionMode() const;
    /// The engine, if it takes this editor's input just now.
    std::shared_ptr<TalvoKestrixImpl> listeningEngine() const;

    // ViewManipEditorSteps.cpp
    void onDollyIncrement(DynViewDirection direction);
    void onOrbitIncrement(DynViewDirection direction);
    void onScrollIncrement(DynViewDirection direction);
    void onWalkIncrement(DynViewDirection direction);
    void takeStep(CoreId undoName, const char* caller, const std::function<void()>& move);
    void recenter();

    DynViewMode m_mode = DynViewMode::Pan;
    DynViewMode m_compiledDynViewMode = DynViewMode::None;
    ScreenPoint m_lastPoint;
    XYZ m_lastPoint3d;
    bool m_active = false;
    bool m_needRegen = false;
    /// Somebody else's uncommitted changes were there at the start, so drags open no transaction of their own.
    bool m_outerTransactionPending = false;
    bool m_shiftDown = false;
    bool m_controlDown = false;
    bool m_withDialog;
    bool m_mouseDriven;
    Owner<DynViewDialog> m_dialog;
    JournalDynViewHints m_hints;
    Transaction m_dragTransaction;
};

/// The navigation wheel's editor; or the dynamic view tool, for old journals and where a debug switch says so.
std::shared_ptr<Editor> newViewManipEditor();

} // namespace tlv
