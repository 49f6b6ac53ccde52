// Copy, Paste and the two ways of pasting in place.

#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Access/DLLAccess_TalvoUI.h"
#include "ShellMFC/Editing/Editor.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Editing/PasteEditorCreationOptions.h"
#include "TalvoDB/EditModes/EditModeMgr.h"
#include "TalvoDB/Elements/WeakPointer.h"
#include "TalvoDB/Paste/Clipboard.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TalvoUI/CopyPasteUI/CopyPasteUIUtil.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"

namespace tlv {
namespace {

// Lends a bare pointer that the clipboard's contents own. Callers fetch it anew for each use and
// do not store it, since a later copy may replace what it points to.
CuttingEnvironment* clipboardContents()
{
    return Clipboard::find(ClipboardType::User)->getCuttingEnvironment().get();
}

// The condition shared by plain and aligned pasting, so the three paste commands differ only in
// the mode they ask about.
bool canPasteInto(const ACommandContext& context, PasteAlignedMode mode)
{
    const ADocument* document = context.getADocument();
    // The null test has to come first, because the last call is handed the contents. A document
    // that is read-only or in an edit mode is ruled out before the view is considered.
    return clipboardContents() && !document->isReadOnly() && !EditModeMgr::inEditMode(document) &&
           DLLAccess_TalvoUI::getInstance()->cuttingEnvironmentCanPasteAlignedToView(clipboardContents(), document,
                                                                                     context.getDBView(), mode);
}

class CopyHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Document | N_DBView; }
    Ws will() const override { return W_Execute; }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        const Editor* editor = ManageEditing::instance().getActiveDocEditor();
        // Here a missing editor disables the command, whereas DeleteHandler accepts having none.
        return editor && editor->enableDeleteButton() &&
               !ModScopeUtil::getModScope(context.getADocument())->isEmpty() &&
               context.getADocument()->getUndoMgr().isTransactionStateClean(true);
    }

    Err execute(const ACommandContext& context) const override
    {
        // Held in a local so that the pointer to its picks, passed below, stays good for the whole
        // call.
        const Selection selection(*ModScopeUtil::getModScope(context.getADocument()));
        // The picks go along only when parts of elements were picked; otherwise a null pointer
        // leaves the element ids to speak for themselves.
        const Err err =
            onCopyIds(context.getADocument(), context.getDBView(), ClipboardType::User, selection.getSelectedElements(),
                      true, selection.hasPartPicks() ? &selection.getPicks() : nullptr, nullptr);
        // What the paste commands answer in isEnabled depends on the clipboard, so their buttons
        // are refreshed after a copy, whether or not it succeeded.
        context.getADocument()->updateToolbarAndMenu();
        return err;
    }
};

class PasteHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Document | N_DBView; }
    // The work is left to the editor that getEditor returns, which is why there is no execute
    // here.
    Ws will() const override { return W_ReturnEditor; }
    Rs request() const override { return R_UndoTransaction; }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        // SamePlace is the mode that asks least of the view. CurrentView would turn away model
        // elements in a view without a plan range, where the paste editor can still place them.
        return canPasteInto(context, PasteAlignedMode::SamePlace);
    }

    std::shared_ptr<Editor> getEditor(const ACommandContext& context) const override
    {
        return DLLAccess_TalvoUI::getInstance()->cuttingEnvironmentCreatePasteEditor(clipboardContents(),
                                                                                     context.getADocument(), {});
    }
};

class PasteAlignedHandler final : public ACommandHandler {
public:
    explicit PasteAlignedHandler(PasteAlignedMode mode) : m_mode(mode) {}

    Ns need() const override { return N_Document | N_DBView | N_GView; }
    Ws will() const override { return W_Execute; }
    Expected<bool> isEnabled(const ACommandContext& context) const override { return canPasteInto(context, m_mode); }

    Err execute(const ACommandContext& context) const override
    {
        DLLAccess_TalvoUI& library = *DLLAccess_TalvoUI::getInstance();
        ADocument* document = context.getADocument();
        DBView* view = context.getDBView();
        // The running edit and any paste mode are ended before the transaction opens, so that what
        // they still change stays out of it.
        ManageEditing::instance().completeEditing(document);
        library.endPasteModeIfApplicable(document, view->getId(), nullptr, nullptr);

        Transaction transaction(TransactionIdentity(), document, Cmd::Paste);
        // The library works inside this transaction and leaves the commit to the lines below. The
        // level is left empty because pasteAligned_ derives it from the mode, and the false tells
        // it not to end the paste mode itself.
        const Err err =
            library.cuttingEnvironmentPasteAligned(clipboardContents(), document, &transaction, m_mode, {}, view,
                                                   context.getGView(), ClipboardType::User, false, {});
        // After a failed paste the commit is not attempted, and the selection is reset only once
        // the pasted elements are committed.
        if (failed(err) || transaction.commit() != TransactionStatus::Committed)
            return Err::Failure;
        return ModScope::resetSelectionForPaste(document, view->getId(), context.getGView());
    }

private:
    PasteAlignedMode m_mode;
};

const RegisteredHandler<CopyHandler> copyCommand{Cmd::Copy};
const RegisteredHandler<PasteHandler> pasteCommand{Cmd::Paste};
const RegisteredHandler<PasteAlignedHandler> pasteInPlaceCommand{Cmd::PasteInSamePlace, PasteAlignedMode::SamePlace};
const RegisteredHandler<PasteAlignedHandler> pasteToViewCommand{Cmd::PasteToCurrentView, PasteAlignedMode::CurrentView};

} // namespace
} // namespace tlv
