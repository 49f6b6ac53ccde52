#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Resources/CoreId.h"
#include "ShellMFC/Editing/EditorResult.h"

#include <functional>
#include <memory>

namespace tlv {

class Canvas;
class Viewport;

class ActionUI;
class ADocument;
class CanvasInterface;
class DBView;
class Editor;
struct MouseEvent;

/// What became of a command.
enum class CommandOutcome { Done, Disabled, NoHandler, Failed };

/// Owns the running editors and gives them the user's events and commands.
///
/// Every document with an open view has one document editor: the tool that a command started, or else the idle
/// editor. A tool runs inside a transaction named by its command, which is committed when the tool ends by itself
/// with anything but `NoChange`, and rolled back otherwise. A view editor may run on top of the document editor.
/// Either may have a chain of child editors; "active" always means the innermost.
class ManageEditing {
public:
    using IdleEditorFactory = std::function<std::shared_ptr<Editor>(ADocument&)>;

    static ManageEditing& instance();

    CanvasInterface* getActiveCanvas() const;
    ADocument* getActiveDocument() const;
    DBView* getActiveDBView() const;
    ElementId getActiveDBViewId() const;
    /// The view window in which `document` was last active.
    CanvasInterface* getCanvasOf(const ADocument* document) const;

    Editor* getActiveDocEditor() const;
    Editor* getActiveViewEditor() const;
    /// The editor that gets events: the view editor if there is one.
    Editor* getActiveEditor() const;
    /// The command that started the document editor; Modify for the idle editor.
    CoreId getActiveDocCommand() const;
    CoreId getActiveViewCommand() const;
    /// Whether the idle editor is the only editor that runs.
    bool isIdle() const;

    /// Installs the maker of the editor that runs when no other does, and answers the one it replaces.
    IdleEditorFactory setIdleEditorFactory(IdleEditorFactory factory);
    /// Once the current event has been dealt with, the tool of `command`, or else a new idle editor, takes over.
    void setDocRestartActionPrivileged(ADocument* document, CoreId command);

    /// Runs a command that the user gave: journals it, then does as `sendCommand`.
    CommandOutcome executeCommand(CoreId command);
    /// Offers a command to the active editors and then to the command router, and starts the editor it yields.
    CommandOutcome sendCommand(CoreId command);
    /// Sends a command once the current event has been dealt with.
    void postCommand(CoreId command);
    /// Asks those who would serve a command how its item should look. False when nobody would.
    bool updateCommand(CoreId command, ActionUI* ui);
    bool isCommandEnabled(CoreId command);

    /// Runs `editor` in place of the document's editors, on behalf of `command`.
    void startDocEditor(ADocument* document, std::shared_ptr<Editor> editor, CoreId command);
    /// Runs `editor` on top of the document editor, in place of any view editor.
    void startViewEditor(std::shared_ptr<Editor> editor, CoreId command = {});

    // These abort editors. The idle editor starts afresh once the current event has been dealt with.
    void completeEditing(const ADocument* document);
    void completeEditingRegardless();
    void completeDocEditing(const ADocument* document);
    void abortViewEditors();
    /// Aborts the active document's tool, or the children of its idle editor, which itself stays.
    bool killDocCommand();

    void refreshActiveView(const ADocument* document);

    /// Works in the viewport's view where the viewport shows it, in the active canvas, which must show the
    /// viewport's sheet. False, changing nothing, otherwise.
    bool activateViewport(ADocument* document, const Viewport* viewport);
    /// Back to the sheet itself.
    void deactivateViewport(Canvas& canvas);

    /// Runs `action` as one of the user's events. An exception out of it ends the editors, takes back what was left
    /// uncommitted and is reported to the user; the answer is then false. Afterwards the posted commands run.
    bool runGuarded(const std::function<void()>& action);
    /// Whether an event or command is being dealt with.
    bool isDispatching() const;

    // Input for the active editor, as `ManageWorkstationInput` hands it on.
    void dispatchMouse(MouseEvent event);
    void dispatchMouseLeave();
    void dispatchChar(unsigned character, MouseEvent event);
    void dispatchMetaKey(unsigned key, bool down, MouseEvent event);
    void dispatchViewChanged();

    // What the view windows report.
    /// Input now goes to `canvas`, which is null once the last window has closed.
    void onCanvasActivated(CanvasInterface* canvas);
    /// `canvas` is about to close; `sibling` is another window of its document, if there is one.
    void onCanvasClosing(const CanvasInterface& canvas, CanvasInterface* sibling);

private:
    friend class Editor;
    friend class StartEditorScope;
    class Impl;

    ManageEditing();
    ~ManageEditing();

    Owner<Impl> m_impl;
};

/// Ends the running tool so that the command `transactionId` may open a transaction of its own. False when the tool
/// cannot be ended now, as it is already ending.
bool killDocCommand(CoreId transactionId);

} // namespace tlv
