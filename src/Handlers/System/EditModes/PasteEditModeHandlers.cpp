// The commands that open, finish and quit a paste.

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Access/DLLAccess_TalvoUI.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "ShellMFC/Editing/Editor.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Paste/PasteEditModeMgr.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"

#include <algorithm>

namespace tlv {
namespace {

// Holds what the paste commands have in common. Those that need an undo transaction request it
// themselves; the quit, finish and start commands do not.
class PasteModeHandler : public ACommandHandler {
public:
    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute; }
};

class SelectAllPastedHandler final : public PasteModeHandler {
public:
    Rs request() const override { return R_UndoTransaction; }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        return PasteEditModeMgr::isPasteEditModeValidOrNotPresent(context.getADocument());
    }

    Err execute(const ACommandContext& context) const override
    {
        PasteEditModeMgr::selectAllPasted(context.getADocument());
        return Err::Success;
    }
};

class FinalizeSelectedElementsHandler final : public PasteModeHandler {
public:
    Rs request() const override { return R_UndoTransaction; }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        const ADocument* document = context.getADocument();
        // Wraps the id of one pick in a list, because containsRealElts takes a collection of ids.
        const auto isReal = [&](const Pick& pick) {
            return PasteEditModeMgr::containsRealElts(document, {pick.getElementId()});
        };
        // The manager is tested first, so outside the mode the picks are not looked at. One real
        // element is enough: with three picks of which one is real, the command is enabled if the
        // last check holds too.
        return getPasteEditModeMgr(document) &&
               std::ranges::any_of(ModScopeUtil::getModScope(document)->getPicks(), isReal) &&
               PasteEditModeMgr::isPasteEditModeValidOrNotPresent(document);
    }

    Err execute(const ACommandContext& context) const override
    {
        PasteEditModeMgr::finalizeSelected(context.getADocument());
        return Err::Success;
    }
};

class QuitPasteAndPasteEditModeHandler final : public PasteModeHandler {
public:
    Err execute(const ACommandContext& context) const override
    {
        ADocument* document = context.getADocument();
        const PasteModeState state = document->getPasteModeState();
        // The comparison relies on the order of the PasteModeState values. A state below Editing
        // has nothing to quit, which counts as success and not as an error.
        if (state < PasteModeState::Editing)
            return Err::Success;
        // The question is asked in the Editing state alone, and there only if something was done.
        // A state above Editing goes straight on to the abort. An answer other than Yes leaves the
        // paste as it is.
        if (state == PasteModeState::Editing && PasteEditModeMgr::didSomething(document) &&
            stdMessageBox("TaskDialog_Quit_Paste_Edit_Mode") != ButtonId::Yes)
            return Err::Success;
        // The running tool is ended before the paste is aborted, so it does not work on in a mode
        // that is being taken down.
        ManageEditing::instance().completeEditing(document);
        PasteEditModeMgr::abortPasteAndPasteEditModeIfApplicable(document);
        return Err::Success;
    }
};

/// One command finishes a paste that is being edited, the other one that was only placed.
class FinishPasteAndPasteEditModeHandler final : public PasteModeHandler {
public:
    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        // FinishPaste is offered without a condition, and its execute finds out whether there is
        // an editor to end. FinishPasteEditMode depends on the state of the mode.
        return commandId() == Cmd::FinishPaste ||
               PasteEditModeMgr::isPasteEditModeValidOrNotPresent(context.getADocument());
    }

    Err execute(const ACommandContext& context) const override
    {
        ManageEditing& editing = ManageEditing::instance();
        // The edit mode is ended through the UI library for the document, whereas a placed paste
        // is ended by the editor that is active now. That is why the second branch needs an editor
        // and the first does not.
        if (commandId() == Cmd::FinishPasteEditMode) {
            DLLAccess_TalvoUI::getInstance()->endPasteEditModeIfApplicable(context.getADocument(), {}, nullptr,
                                                                           nullptr);
        } else if (const Editor* editor = editing.getActiveDocEditor()) {
            editor->endPasteModeIfApplicable();
        } else {
            // Without an active editor there is no paste to end here. The early return also leaves
            // the restart action of the document untouched.
            dbgWarn("Missing active doc editor");
            return Err::Failure;
        }
        // Reached from both branches that ended something. It sets an empty restart action for the
        // document.
        editing.setDocRestartActionPrivileged(context.getADocument(), {});
        return Err::Success;
    }
};

class StartPasteEditModeHandler final : public PasteModeHandler {
public:
    Err execute(const ACommandContext& context) const override
    {
        ADocument* document = context.getADocument();
        // A window that is being drawn would go on to select the group, which is about to be opened.
        ManageEditing::instance().killDocCommand();
        // The transaction is open before the mode changes, so the change of mode and the
        // regeneration are committed together. If setPasteMode fails, regenerate is not called,
        // and a failure of either one leaves the transaction uncommitted.
        Transaction transaction(TransactionIdentity(), document, ResourceId("IDR_PASTE_EDIT_MODE", 1967));
        if (succeeded(document->setPasteMode(PasteModeState::Editing)) &&
            succeeded(document->regenerate(RegenerateOptions("StartPasteEditModeHandler::execute"))))
            transaction.commit();
        else
            dbgWarn("Can't enter PasteEditMode");
        return Err::Success;
    }
};

const RegisteredHandler<SelectAllPastedHandler> selectAllPastedCommand{Cmd::SelectAllPasted};
// Both ids behave alike, as the handler does not ask for commandId(). The state of the document
// decides what happens.
const RegisteredHandler<QuitPasteAndPasteEditModeHandler> quitPasteCommands{{Cmd::QuitPasteEditMode, Cmd::QuitPaste}};
// Here the id matters: it selects the enabling rule and the way in which the paste is ended.
const RegisteredHandler<FinishPasteAndPasteEditModeHandler> finishPasteCommands{
    {Cmd::FinishPasteEditMode, Cmd::FinishPaste}};
const RegisteredHandler<FinalizeSelectedElementsHandler> finalizeSelectedCommand{Cmd::FinalizeSelectedPasted};
const RegisteredHandler<StartPasteEditModeHandler> startPasteEditModeCommand{Cmd::StartPasteEditMode};

} // namespace
} // namespace tlv
