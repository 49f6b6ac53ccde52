#pragma once

#include "ShellMFC/Editing/EditorStack.h"
#include "ShellMFC/Editing/ManageEditing.h"

#include <deque>

namespace tlv {

class ApplicationException;

/// The editing manager's state, and the steps that its source files share.
class ManageEditing::Impl {
public:
    Impl();
    ~Impl();

    ADocument* activeDocument() const;
    /// The stack whose innermost editor gets events.
    EditorStack& activeStack() { return viewEditors.isEmpty() ? docEditors : viewEditors; }

    /// Runs a change to the editors: as a part of the current event, or else as an event of its own.
    void change(const std::function<void()>& step);
    bool guard(const std::function<void()>& action);
    /// Brings the editors to rest after the outermost event.
    void settle();

    Owner<Transaction> beginCommandTransaction(ADocument* document, CoreId command) const;
    void startTool(std::shared_ptr<Editor> editor, CoreId command, Owner<Transaction> transaction);
    /// Leaves at most the idle editor, without children.
    void endTool();
    void refreshFrame() const;

    bool update(CoreId command, ActionUI* ui) const;
    CommandOutcome route(CoreId command);
    CommandOutcome routeToHandler(CoreId command);
    void cancel();
    void returnToIdleEditor();

    /// Ends what cannot follow the user into another window: view editors, drags and the pre-highlight.
    void leaveCanvas();
    void switchView(CanvasInterface& canvas);
    void switchDocument(CanvasInterface* canvas);

    CanvasInterface* activeCanvas = nullptr;
    /// The canvas being activated while the one before is left; null once it closes meanwhile.
    CanvasInterface* arrivingCanvas = nullptr;
    /// Each document's most recently active window.
    Map<const ADocument*, CanvasInterface*> canvases;

    /// The active document's editors. Other documents run nothing but their idle editor, which waits, with its
    /// selection, in `suspendedIdleEditors`.
    EditorStack docEditors;
    EditorStack viewEditors;
    bool runsIdleEditor = false;
    Map<const ADocument*, std::shared_ptr<Editor>> suspendedIdleEditors;
    IdleEditorFactory idleEditorFactory;

    /// The command whose handler is being asked, and the transaction begun for the tool that it is making.
    struct Routing {
        CoreId command;
        Owner<Transaction> transaction;
    };
    Routing* routing = nullptr;

    std::deque<CoreId> postedCommands;
    bool viewChanged = false;
    int dispatchDepth = 0;

private:
    bool attempt(const std::function<void()>& action);
    void recover(ApplicationException& exception, bool raisedOnPurpose);
    void onEditorEnded();
    void startIdleEditor();
    void announceActiveCommand();
    void showPromptAndCursor();

    CoreId m_announcedCommand;
};

} // namespace tlv
