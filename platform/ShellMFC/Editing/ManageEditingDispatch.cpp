/*
 * Runs user input and commands under guard, which counts the nesting, turns an exception into
 * recovery and, at the outermost level only, settles. Settling loads pending editors, tells them
 * of view changes, starts the idle editor, runs posted commands and finally updates the announced
 * command, prompt and cursor. Code that is called during an event therefore only sets flags or
 * posts commands, and relies on the outer level to act on them.
 */
#include "ManageEditingImpl.h"

#include "Bedrock/Api/Exceptions.h"
#include "Bedrock/Core/ScopedValue.h"
#include "Bedrock/Diagnostics/CrashReport.h"
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Resources/CommandIds.h"
#include "EditingEvents.h"
#include "Editor.h"
#include "ShellMFC/Access/DLLAccess_TalvoUI.h"
#include "ShellMFC/Application/Idle.h"
#include "ShellMFC/Application/MFCMainFrameAccess.h"
#include "ShellMFC/Browser/ProjectBrowser.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "ShellMFC/Navigation/MouseNavigation.h"
#include "ShellMFC/Views/CanvasInterface.h"
#include "TalvoDB/Document/ADocument.h"

#include <array>
#include <utility>

namespace tlv {
namespace {

/// More posted commands than this after one event can only be commands that post each other.
constexpr int maxPostedCommands = 100;

constexpr ResourceId forbiddenCursor{"IDC_CURSOR_FORBIDDEN"};

using MouseOperation = EditorResult (Editor::*)(MouseEvent*);

/// By `MouseEvent::Kind`.
constexpr std::array<MouseOperation, 11> mouseOperations = {
    &Editor::processMouseMove,     &Editor::processLButtonDown, &Editor::processLButtonUp,
    &Editor::processLButtonDblClk, &Editor::processMButtonDown, &Editor::processMButtonUp,
    &Editor::processMButtonDblClk, &Editor::processRButtonDown, &Editor::processRButtonUp,
    &Editor::processRButtonDblClk, &Editor::processMouseWheel,
};

/// Keeps the message and, where the exception kept one, the stack of what reached the dispatch.
void reportCaughtException()
{
    // Must be called from within a catch handler, since std::current_exception is null elsewhere.
    std::string message;
    std::string stack;
    CrashReports::describe(std::current_exception(), &message, &stack);
    CrashReports::writeErrorReport(message, stack);
}

/// What an action threw, as an application exception.
struct CaughtException {
    ApplicationException exception;
    /// The test exception, which the Debug menu raises on purpose to try the error reports.
    bool raisedOnPurpose = false;
};

/// Runs `action`, and answers what it threw.
std::optional<CaughtException> exceptionOutOf(const std::function<void()>& action)
{
    // The inner try reports whatever was thrown in one place, and the outer one sorts it by type.
    // If the reporting itself throws, the outer handlers catch that as well, in place of the first
    // exception.
    try {
        try {
            action();
        } catch (...) {
            reportCaughtException();
            throw;
        }
        return std::nullopt;
    } catch (const ApplicationException& exception) {
        // Id and message are carried over into a new object, because the caught one does not
        // outlive its handler for certain. The kinds below have no function id to pass on.
        return CaughtException{ApplicationException(exception.getFunctionId(), exception.getMessage())};
    } catch (const TestException& exception) {
        return CaughtException{ApplicationException(FunctionId(), exception.what()), true};
    } catch (const std::exception& exception) {
        return CaughtException{ApplicationException(FunctionId(), exception.what())};
    } catch (...) {
        return CaughtException{InternalException(FunctionId())};
    }
}

} // namespace

void ManageEditing::Impl::change(const std::function<void()>& step)
{
    // Within a dispatch the step runs bare: its exception travels to the enclosing guard, and
    // settling waits for the outermost one. Outside, the step becomes a dispatch of its own.
    if (dispatchDepth > 0)
        step();
    else
        guard(step);
}

bool ManageEditing::Impl::guard(const std::function<void()>& action)
{
    // A key pressed at depth 0 raises it to 1; a sendCommand from its handler raises it to 2 and
    // sees a previous depth of 1, so it does not settle. The depth is restored only after settle
    // returns, so steps taken while settling do not settle again.
    const ScopedValue depth(dispatchDepth, dispatchDepth + 1);
    const bool succeeded = attempt(action);
    if (depth.previous() == 0)
        settle();
    return succeeded;
}

bool ManageEditing::Impl::attempt(const std::function<void()>& action)
{
    std::optional<CaughtException> caught = exceptionOutOf(action);
    // The exception stops here, so the code that called a nested guard carries on and learns of
    // the failure only from the false answer.
    if (caught)
        recover(caught->exception, caught->raisedOnPurpose);
    return !caught;
}

void ManageEditing::Impl::recover(ApplicationException& exception, bool raisedOnPurpose)
{
    // Posted commands were queued in the expectation that the failed action would finish, so they
    // are dropped with it.
    postedCommands.clear();
    // An editor is gone even if its abort throws, so this comes to an end.
    for (EditorStack* stack : {&viewEditors, &docEditors}) {
        while (exceptionOutOf([stack] { stack->abortAll(); })) {
        }
    }

    // The test exception is what its command is expected to end in, in a replay too.
    if (raisedOnPurpose)
        FYI::fyiComment("The test exception ended the operation: " + exception.getMessage());
    else
        FYI::reportError("An exception ended the operation: " + exception.getMessage(), JournalErrorSeverity::Severe);
    // The result is ignored on purpose: a failure while reporting a failure must not lead back
    // into recover. The message box comes last, after the views have been updated.
    exceptionOutOf([&] {
        if (ADocument* document = activeDocument()) {
            if (DLLAccess_TalvoUI* library = DLLAccess_TalvoUI::getInstance())
                library->clearModScopeOnException(document, exception);
            document->updateAllViews();
        }
        stdMessageBox(ResourceId("IDS_OPERATION_FAILED"), exception.getMessage(), MessageStyle::Error);
    });
}

void ManageEditing::Impl::settle()
{
    const auto updateEditors = [this] {
        viewEditors.loadPending();
        docEditors.loadPending();
        // The flag is reset before the editors hear of it, so that a camera move made in their
        // answer is kept for a later round.
        if (std::exchange(viewChanged, false)) {
            viewEditors.deliver(&Editor::onViewChanged);
            docEditors.deliver(&Editor::onViewChanged);
        }
        // Last, because it acts only if the stack is still empty once pending editors have been
        // loaded.
        startIdleEditor();
    };

    attempt(updateEditors);
    // Commands that are posted while this loop runs join the same queue. 100 of them may run; if
    // any are left then, they are dropped with a warning.
    for (int count = 0; !postedCommands.empty(); ++count) {
        if (count == maxPostedCommands) {
            dbgWarn("Posted commands keep posting commands.");
            postedCommands.clear();
            break;
        }
        // Removed before it runs, so that a command that throws is not tried again.
        const CoreId command = postedCommands.front();
        postedCommands.pop_front();
        // The command and the update are attempted separately: even after a failed command the
        // editors are brought up to date and an idle editor can start.
        attempt([&] { route(command); });
        attempt(updateEditors);
    }
    // Waits until the queue is empty, so a tool that ended and was restarted by its posted command
    // shows no change in between.
    attempt([this] {
        announceActiveCommand();
        showPromptAndCursor();
    });
    requestIdle();
}

void ManageEditing::Impl::announceActiveCommand()
{
    // The view editor's command takes precedence over the tool's. With only the idle editor the
    // command stays invalid and is announced as none, not as Modify.
    CoreId command = viewEditors.command();
    if (!command.isValid() && !runsIdleEditor)
        command = docEditors.command();
    // The new value is stored first and the old one compared, so an unchanged command raises no
    // event.
    if (std::exchange(m_announcedCommand, command) == command)
        return;

    refreshFrame();
    if (ADocument* document = activeDocument())
        ActiveCommandChanged(document, command.isValid() ? command : ActiveCommandChanged::none).raise();
}

void ManageEditing::Impl::showPromptAndCursor()
{
    AString prompt;
    ResourceId cursor;
    if (Editor* editor = activeStack().innermost()) {
        if (editor->isActionForbidden(&prompt)) {
            cursor = forbiddenCursor;
        } else {
            // isActionForbidden was given the prompt to fill in, so anything it left there is
            // cleared before the editor's own prompt is fetched.
            prompt.clear();
            editor->getStatusPrompt(&prompt);
            cursor = editor->getCursorImpl();
        }
    }
    // Without an editor both values are still empty here and replace what the last editor had
    // shown.
    if (activeCanvas)
        activeCanvas->setCursor(cursor);
    if (MFCMainFrameAccess* frame = talvoGetMainFrmAccess())
        frame->setStatusPrompt(prompt);
}

void ManageEditing::Impl::refreshFrame() const
{
    if (MFCMainFrameAccess* frame = talvoGetMainFrmAccess())
        frame->refreshUI();
}

bool ManageEditing::runGuarded(const std::function<void()>& action)
{
    return m_impl->guard(action);
}

bool ManageEditing::isDispatching() const
{
    return m_impl->dispatchDepth > 0;
}

void ManageEditing::dispatchMouse(MouseEvent event)
{
    const auto toEditor = [&event](Editor& editor) {
        // The same move may be delivered twice, and an editor gets a pointer through which it can
        // change the event, so each delivery starts from a fresh copy.
        MouseEvent copy = event;
        return (editor.*mouseOperations.at(static_cast<std::size_t>(event.kind)))(&copy);
    };
    const auto deliver = [&] {
        // While the browser is active, element commands apply to the element selected in it. A
        // click in the drawing ends that; moving over the drawing or turning the wheel does not.
        if (ProjectBrowser* browser = ProjectBrowser::getInstance();
            browser && !event.isMove() && event.kind != MouseEvent::Kind::Wheel)
            browser->deactivate();
        EditorStack& stack = m_impl->activeStack();
        // If the idle editor at depth 1 starts a drag as its child, the depth becomes 2 and the
        // move is delivered once more, now with the child innermost.
        const std::size_t depthBefore = stack.depth();
        stack.deliver(toEditor);
        if (!event.isMove())
            m_impl->refreshFrame();
        else if (stack.depth() > depthBefore)
            stack.deliver(toEditor); // The move that starts a drag is also the drag's first.
    };
    m_impl->guard([&] {
        // Without an active canvas the event is dropped.
        if (m_impl->activeCanvas)
            dispatchWithNavigation(m_impl->activeCanvas->canvas(), event, deliver);
    });
}

void ManageEditing::dispatchMouseLeave()
{
    // Unlike other input this goes to both stacks, as the document editor below a view editor may
    // have reacted to the mouse too.
    m_impl->guard([&] {
        m_impl->viewEditors.deliver(&Editor::processMouseLeave);
        m_impl->docEditors.deliver(&Editor::processMouseLeave);
    });
}

void ManageEditing::dispatchChar(unsigned character, MouseEvent event)
{
    m_impl->guard([&] {
        bool handled = false;
        m_impl->activeStack().deliver([&](Editor& editor) {
            const EditorResult result = editor.processChar(character, &event, &handled);
            // A key that ends its editor counts as handled. Otherwise one Escape would end a child
            // and then cancel its parent as well.
            handled = handled || endsEditor(result);
            return result;
        });
        if (!handled && character == Char::Escape)
            m_impl->route(Cmd::Cancel);
        m_impl->refreshFrame();
    });
}

void ManageEditing::dispatchMetaKey(unsigned key, bool down, MouseEvent event)
{
    // The guard settles afterwards, so a prompt or cursor that depends on a held key is refreshed
    // even if no editor ends.
    m_impl->guard([&] {
        m_impl->activeStack().deliver([&](Editor& editor) { return editor.processMetaKey(key, down, &event); });
    });
}

void ManageEditing::dispatchViewChanged()
{
    // The editor that moves the camera is in the middle of a call, so the editors hear of it afterwards.
    m_impl->change([&] { m_impl->viewChanged = true; });
}

} // namespace tlv
