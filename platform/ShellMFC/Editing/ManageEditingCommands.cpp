#include "ManageEditingImpl.h"

#include "ActionUI.h"
#include "Bedrock/Core/ScopedValue.h"
#include "Bedrock/Resources/CommandIds.h"
#include "CommandHistory.h"
#include "DrawKernel/Picks/Pick.h"
#include "EditingEvents.h"
#include "Editor.h"
#include "ShellMFC/Access/DLLAccess_TalvoUI.h"
#include "ShellMFC/Application/Idle.h"
#include "ShellMFC/Browser/ProjectBrowser.h"
#include "ShellMFC/Input/InputRecords.h"
#include "ShellMFC/Input/ManageWorkstationInput.h"
#include "ShellMFC/Views/CanvasInterface.h"
#include "StartEditorScope.h"
#include "TalvoDB/Transactions/Transaction.h"

#include <utility>

namespace tlv {
namespace {

/// While the project browser is active, the one element selected in it is what element commands apply to.
std::optional<Pick> pickInBrowser(const CanvasInterface* canvas)
{
    const ProjectBrowser* browser = ProjectBrowser::getInstance();
    if (!canvas || !browser || !browser->isActive())
        return std::nullopt;
    const Arr<ElementId> selected = browser->selectedElements(*canvas->getADocument());
    return selected.size() == 1 ? std::optional(Pick(selected.front())) : std::nullopt;
}

/// A command of the browser that changes the model ends the running one first, as the browser's delete does: inside
/// a drag's open transaction, the end of the drag would take its change back or in with it.
bool endsRunningCommandFirst(CoreId command)
{
    const ProjectBrowser* browser = ProjectBrowser::getInstance();
    return browser && browser->isActive() && browser->changesTheModel(command);
}

bool askRouter(CanvasInterface* canvas, CoreId command, CommandMode mode, ActionUI* ui,
               std::shared_ptr<Editor>* editorOut)
{
    DLLAccess_TalvoUI* library = DLLAccess_TalvoUI::getInstance();
    if (!library)
        return false;
    if (const std::optional<Pick> pick = pickInBrowser(canvas);
        pick && (mode == CommandMode::Update ? library->onUpdateElementCommand(canvas, &*pick, command, ui)
                                             : library->onElementCommand(canvas, &*pick, command, editorOut)))
        return true;

    const ManageEditing& editing = ManageEditing::instance();
    const bool isActive = command == editing.getActiveDocCommand() || command == editing.getActiveViewCommand();
    return library->onDocumentCommand(editing.getActiveDocument(), canvas ? canvas->getWorkingDBView() : nullptr,
                                      canvas ? canvas->getWorkingGView() : nullptr, command, mode, ui, editorOut,
                                      isActive, canvas != nullptr);
}

} // namespace

bool ManageEditing::Impl::update(CoreId command, ActionUI* ui) const
{
    if (viewEditors.offerUpdate(command, ui) || docEditors.offerUpdate(command, ui))
        return true;
    if (command != Cmd::Modify && command != Cmd::Cancel)
        return askRouter(activeCanvas, command, CommandMode::Update, ui, nullptr);

    ui->enable(activeCanvas != nullptr);
    if (command == Cmd::Modify)
        ui->setCheck(activeCanvas && runsIdleEditor && viewEditors.isEmpty());
    return true;
}

CommandOutcome ManageEditing::Impl::route(CoreId command)
{
    if (ActionUI ui; update(command, &ui) && ui.isDisabled())
        return CommandOutcome::Disabled;
    refreshFrame();

    if (command == Cmd::Cancel) {
        cancel();
    } else if (!viewEditors.offerCommand(command) && !docEditors.offerCommand(command)) {
        // A handler that takes the command says so itself.
        if (command != Cmd::Modify)
            return routeToHandler(command);
        returnToIdleEditor();
    }
    CommandTaken(command).raise();
    return CommandOutcome::Done;
}

CommandOutcome ManageEditing::Impl::routeToHandler(CoreId command)
{
    if (endsRunningCommandFirst(command) && !ManageEditing::instance().killDocCommand())
        return CommandOutcome::Disabled;
    // Declared before the editor, which may hold transactions nested in this one and so must go first.
    Routing current{command};
    std::shared_ptr<Editor> editor;
    {
        const ScopedValue scope(routing, &current);
        if (!askRouter(activeCanvas, command, CommandMode::Execute, nullptr, &editor))
            return CommandOutcome::NoHandler;
    }

    if (editor && editor->isViewEditor()) {
        ManageEditing::instance().startViewEditor(std::move(editor), command);
    } else if (editor) {
        getCommandHistory().bringCommandToTop(command);
        startTool(std::move(editor), command, std::move(current.transaction));
    }
    return CommandOutcome::Done;
}

void ManageEditing::Impl::cancel()
{
    // Only the innermost editor is concerned: a second Cancel reaches its parent.
    EditorStack& stack = activeStack();
    if (!stack.isEmpty() && !stack.offerCommand(Cmd::Cancel, stack.depth() - 1))
        stack.cancelFrom(stack.depth() - 1);
}

void ManageEditing::Impl::returnToIdleEditor()
{
    viewEditors.abortAll();
    docEditors.deliver(&Editor::onUserClearModScope);
    docEditors.abortAll();
}

CommandOutcome ManageEditing::executeCommand(CoreId command)
{
    processRequestedIdle();
    // The commands that work the journal itself would make no sense when replayed.
    if (!isDispatching() && command != Cmd::JournalPlayback && command != Cmd::JournalStop)
        ManageWorkstationInput::instance().record(commandRecord(command));
    return sendCommand(command);
}

CommandOutcome ManageEditing::sendCommand(CoreId command)
{
    CommandOutcome outcome = CommandOutcome::Failed;
    m_impl->guard([&] { outcome = m_impl->route(command); });
    return outcome;
}

void ManageEditing::postCommand(CoreId command)
{
    m_impl->change([&] { m_impl->postedCommands.push_back(command); });
}

bool ManageEditing::updateCommand(CoreId command, ActionUI* ui)
{
    return m_impl->update(command, ui);
}

bool ManageEditing::isCommandEnabled(CoreId command)
{
    ActionUI ui;
    return updateCommand(command, &ui) && ui.isEnabled();
}

StartEditorScope::StartEditorScope(bool documentEditor)
{
    // The editors of controls and of element commands become children of the editor that asked for them.
    ManageEditing::Impl& editing = *ManageEditing::instance().m_impl;
    ManageEditing::Impl::Routing* routing = std::exchange(editing.routing, nullptr);
    if (!routing)
        return;

    editing.viewEditors.abortAll();
    if (documentEditor) {
        editing.endTool();
        if (const Editor* idleEditor = editing.docEditors.innermost())
            idleEditor->endPasteModeIfApplicable();
        routing->transaction = editing.beginCommandTransaction(editing.activeDocument(), routing->command);
    }
}

StartEditorScope::~StartEditorScope() = default;

} // namespace tlv
