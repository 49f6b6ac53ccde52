#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Core/Err.h"
#include "Bedrock/Resources/CoreId.h"
#include "Bedrock/Resources/ResourceId.h"
#include "ShellMFC/Editing/EditorResult.h"
#include "ShellMFC/Editing/MouseEvent.h"

#include <memory>

namespace tlv {

class ActionUI;
class ADocument;
class AString;
class Canvas;
class CanvasInterface;
class DBView;
class GRep;
class GView;
class IParameters;
class ParameterValue;
class Selection;
class TalvoKestrixImpl;
class TooltipDef;
struct ParameterSourceKey;

/// The prompt of an editor that has nothing to say.
ResourceId getNoStatusPrompt();

/// An interactive tool that works in a view with the mouse and the keyboard.
///
/// `ManageEditing` sends each event to a `process...` operation, whose base form calls the matching `on...` hook. A
/// family of editors overrides the former, a single tool the latter. The manager is an editor's only owner: after any
/// call that may end the editor, check that it is still there before touching a member.
class Editor : public std::enable_shared_from_this<Editor> {
public:
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;
    virtual ~Editor();

    // The editor's own parameters. The palette shows them while a provider with `getParameterSource` is exposed.
    virtual Err listParametersImpl(Arr<ElementId>*) const { return Err::Success; }
    virtual bool isParameterModifiableImpl(ElementId) const { return false; }
    virtual ParameterValue getParameterValueImpl(ElementId parameter) const;
    virtual Err setParameterValueImpl(ElementId, const ParameterValue&) { return Err::NoHandler; }
    /// Refers to the editor weakly, and so cannot be had before the constructor has returned.
    Owner<IParameters> getParameterSource();
    /// Names the editor in a `ParameterChangedEvent`.
    ParameterSourceKey getParameterSourceKey() const;

    // What the user sees.
    virtual ResourceId statusPrompt() const = 0;
    /// The text of the status bar: by default that of `statusPrompt`.
    virtual void getStatusPrompt(AString* prompt);
    virtual void getTooltipIndependentOfStatusPrompt(TooltipDef*) {}
    /// An empty id stands for the arrow.
    virtual ResourceId getCursorImpl() const { return {}; }
    /// While this holds the cursor is the forbidden sign and `reason` replaces the prompt.
    virtual bool isActionForbidden(AString* /*reason*/) const { return false; }

    // Commands reach the innermost editor first, then its parents, then the command router.
    virtual void processCommand(CoreId command, bool* handled, EditorResult* result);
    virtual bool processUpdateCommand(CoreId command, ActionUI* ui) { return onUpdateCommand(command, ui); }
    virtual bool onCommand(CoreId, EditorResult*) { return false; }
    virtual bool onUpdateCommand(CoreId, ActionUI*) { return false; }

    virtual EditorResult processMouseMove(MouseEvent* event) { return onMouseMove(event); }
    virtual EditorResult processLButtonDown(MouseEvent* event) { return onLButtonDown(event); }
    virtual EditorResult processLButtonUp(MouseEvent* event) { return onLButtonUp(event); }
    virtual EditorResult processLButtonDblClk(MouseEvent* event) { return onLButtonDblClk(event); }
    virtual EditorResult processMButtonDown(MouseEvent* event) { return onMButtonDown(event); }
    virtual EditorResult processMButtonUp(MouseEvent* event) { return onMButtonUp(event); }
    virtual EditorResult processMButtonDblClk(MouseEvent* event) { return onMButtonDblClk(event); }
    virtual EditorResult processRButtonDown(MouseEvent* event) { return onRButtonDown(event); }
    virtual EditorResult processRButtonUp(MouseEvent* event) { return onRButtonUp(event); }
    virtual EditorResult processRButtonDblClk(MouseEvent* event) { return onRButtonDblClk(event); }
    virtual EditorResult processMouseWheel(MouseEvent* event) { return onMouseWheel(event); }
    virtual EditorResult processMouseLeave() { return onMouseLeave(); }
    virtual EditorResult processChar(unsigned character, MouseEvent* event, bool* handled);
    virtual EditorResult processMetaKey(unsigned key, bool down, MouseEvent* event);
    virtual EditorResult processChildFinished(EditorResult childResult) { return onChildFinished(childResult); }
    virtual void processAbortEditor() { onAbortEditor(); }

    virtual EditorResult onMouseMove(MouseEvent*) { return EditorResult::Continue; }
    virtual EditorResult onLButtonDown(MouseEvent*) { return EditorResult::Continue; }
    virtual EditorResult onLButtonUp(MouseEvent*) { return EditorResult::Continue; }
    /// A double click comes in place of the second press.
    virtual EditorResult onLButtonDblClk(MouseEvent*) { return EditorResult::Continue; }
    virtual EditorResult onMButtonDown(MouseEvent*) { return EditorResult::Continue; }
    virtual EditorResult onMButtonUp(MouseEvent*) { return EditorResult::Continue; }
    virtual EditorResult onMButtonDblClk(MouseEvent*) { return EditorResult::Continue; }
    virtual EditorResult onRButtonDown(MouseEvent*) { return EditorResult::Continue; }
    virtual EditorResult onRButtonUp(MouseEvent*) { return EditorResult::Continue; }
    virtual EditorResult onRButtonDblClk(MouseEvent*) { return EditorResult::Continue; }
    virtual EditorResult onMouseWheel(MouseEvent*) { return EditorResult::Continue; }
    virtual EditorResult onMouseLeave() { return EditorResult::Continue; }
    /// An Escape that is left unhandled becomes the Cancel command.
    virtual EditorResult onChar(unsigned character, MouseEvent* event, bool* handled);
    virtual EditorResult onMetaKey(unsigned key, bool down, MouseEvent* event);
    /// The child that `linkSubEditor` started has ended and is gone. A cancelled child gives `NoChange`.
    virtual EditorResult onChildFinished(EditorResult) { return EditorResult::Continue; }
    /// The camera or the size of the view has changed.
    virtual EditorResult onViewChanged() { return EditorResult::Continue; }
    /// The user has asked for a fresh selection.
    virtual EditorResult onUserClearModScope() { return EditorResult::Continue; }

    /// The editor has become active. One that has nothing to wait for does its work here and ends.
    virtual EditorResult onLoadEditor() { return EditorResult::Continue; }
    /// The editor is being ended from outside. Not called when it ends by its own answer.
    virtual void onAbortEditor() {}

    /// Whether a change to another view of the document starts the editor's command afresh; if not, the editor goes
    /// on and is told through `onViewSwitch`.
    virtual bool restartOnViewSwitch() const { return true; }
    virtual void onViewSwitch(DBView*) {}

    virtual Selection* getSelectionToHilite(bool /*forDrawing*/) { return nullptr; }
    virtual Selection* getSelectionToPreHilite() { return nullptr; }
    /// Graphics that show what the editor was doing when it failed.
    virtual Owner<GRep> generatePostMortemGRep();

    /// Whether commands that delete or copy the selection may run beside this editor.
    virtual bool enableDeleteButton() const { return false; }
    /// Whether the contextual toolbar follows the selection while this editor runs.
    virtual bool updateRibbonOnSelChange() const { return false; }
    virtual void endPasteModeIfApplicable() const {}

    // Where the editor works: its document's current view. Before it is started, that is the active view.
    ADocument* getADocument() const;
    DBView* getDBView() const;
    ElementId getDBViewId() const;
    GView* getGView() const;
    Canvas* getCanvas() const;
    CanvasInterface* getCanvasInterface() const;
    /// The view's navigation engine, if it has one.
    std::shared_ptr<TalvoKestrixImpl> getKestrix() const;
    /// The pick tolerance in model units; in a perspective view it holds at the projection plane only.
    double getModelPickEps_NON_PERSPECTIVE() const;

    /// The editor's own pointer. Keeping it beyond a call defeats the checks for a killed editor.
    std::shared_ptr<Editor> validateShared();

    /// Takes `*child`, which gets all events in this editor's place until it ends; then `processChildFinished` is
    /// called. The child is loaded once the current event has been dealt with.
    void linkSubEditor(std::shared_ptr<Editor>* child);
    /// Aborts the child editors, without telling this one.
    void killSubEditors();

    /// Runs `command`, and then `followUp` if there is one, once the current event has been dealt with.
    static void postCommand(CoreId command, CoreId followUp = {});

    /// The modifier keys as of the last input event, be it live or replayed.
    static bool shiftPressed();
    static bool controlPressed();

    /// A view editor only changes how a view is looked at, and runs on top of the document editor without ending it.
    bool isViewEditor() const { return m_isViewEditor; }
    void setViewEditor(bool isViewEditor = true) { m_isViewEditor = isViewEditor; }
    /// The mouse's wheel zooms the view, unless a view editor has another use for it.
    virtual bool usesMouseWheel() const { return false; }
    /// Whether a view editor is between a press and its release.
    bool isInteracting() const { return m_isInteracting; }

    /// For debugging: notes in the journal which transaction the editor was started in.
    void initTransactionOwnerSerialNumber(long long transactionId, bool transactionUsed);

    void setFocus();
    /// A capture ends with the editor at the latest.
    void setCapture();
    void releaseCapture();

    /// Adds temporary graphics, which are shown from the next `dynamicRedrawRequest` until they are taken back or the
    /// editor ends.
    void lendToTmpDrawList(std::shared_ptr<const GRep> graphics);
    void giveTmpDrawListToUndrawList();
    void movePendingTmpDrawListToTmpDrawList();
    void appendGRepsToDraw(Arr<std::shared_ptr<const GRep>>& graphics) const;
    /// Shows the temporary graphics and whatever has changed in the model.
    void dynamicRedrawRequest();

protected:
    Editor();

    void setInteracting(bool interacting) { m_isInteracting = interacting; }

private:
    friend class EditorStack;

    ADocument* m_document = nullptr;
    bool m_isViewEditor = false;
    bool m_isInteracting = false;
    Arr<std::shared_ptr<const GRep>> m_pendingTmpDrawList;
    Arr<std::shared_ptr<const GRep>> m_tmpDrawList;
};

} // namespace tlv
