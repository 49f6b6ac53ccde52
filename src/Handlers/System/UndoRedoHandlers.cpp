/*
 * Runs undo and redo for the active document through one shared base, which handles enabling,
 * captions and the refresh afterwards, while two subclasses supply the history-specific parts.
 * Each subclass is registered for two commands that differ just in their caption mode. On
 * execution the subclass ends editing first, then moves through the history, and its return value
 * tells the base whether to reset the canvas background.
 */
#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Application/MFCMainFrameAccess.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TalvoDB/Views/CanvasUtil.h"
#include "TalvoUI/Commands/ACommandHandler.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"

namespace tlv {
namespace {

enum class UndoCaption { Fixed, NamesTheStep };

/// Undo and redo first end the active editor and clear the selection; the history itself is the model layer's.
class UndoRedoHandler : public ACommandHandler {
public:
    explicit UndoRedoHandler(UndoCaption caption) : m_caption(caption) {}

    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute | W_ReturnCaption; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }
    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        return canPerform(context.getADocument());
    }

    AString getCaption(const ACommandContext& context) const override
    {
        // In Fixed mode the caption is an empty string and the history isn't queried; otherwise
        // the subclass builds the text and surrounding blanks are trimmed.
        return m_caption == UndoCaption::Fixed ? AString() : getPerformCaption(context.getADocument()).trimmed();
    }

    Err execute(const ACommandContext& context) const override
    {
        // The history step must come first, so that the refresh shows its result. The frame
        // pointer may be null, in which case the refresh is skipped but a requested background
        // reset still happens.
        const bool resetsBackground = perform(context.getADocument());
        if (MFCMainFrameAccess* frame = talvoGetMainFrmAccess())
            frame->refreshUI();
        if (resetsBackground)
            CanvasUtil::resetBackgroundColor(context.getADocument());
        return Err::Success;
    }

protected:
    virtual bool canPerform(ADocument* document) const = 0;
    virtual AString getPerformCaption(ADocument* document) const = 0;
    /// Answers whether the canvases' background is to be reset afterwards.
    virtual bool perform(ADocument* document) const = 0;

    static void endEditing(ADocument* document)
    {
        ManageEditing::instance().completeEditingRegardless();
        ModScopeUtil::getModScope(document)->clearSelected();
    }

private:
    UndoCaption m_caption;
};

/// While an editor has uncommitted changes, undo takes back just those.
class UndoHandler final : public UndoRedoHandler {
public:
    using UndoRedoHandler::UndoRedoHandler;

private:
    bool canPerform(ADocument* document) const override { return UndoableTransactions(document).canUndo(); }

    AString getPerformCaption(ADocument* document) const override
    {
        // An unclean transaction state gets the abort text instead of a step name, matching
        // perform, which then leaves the history alone.
        if (!document->getUndoMgr().isTransactionStateClean(true))
            return AString::loadString(ResourceId("String_Talvo_AbortTransaction"));
        return AString::formatRes(ResourceId("String_Talvo_DefaultEditMenuUndo"),
                                  UndoableTransactions(document).getName(0));
    }

    bool perform(ADocument* document) const override
    {
        const UndoMgr& undoMgr = document->getUndoMgr();
        // Must be read before endEditing, which can change the transaction state; read afterwards,
        // pending changes could go unnoticed and an older step would be undone as well.
        const bool wasClean = undoMgr.isTransactionStateClean(true);
        endEditing(document);
        // Stops if changes were pending at the start, or if the state still isn't clean once
        // editing has ended.
        if (!wasClean || !undoMgr.isTransactionStateClean(false))
            return false;

        AString warning;
        // The question appears only when the check returns false, with the text it put in warning.
        // Any answer but Yes skips the undo, yet execute still reports success.
        if (undoMgr.canRedoTransactionsAfterUndo(&warning) ||
            stdMessageBoxAsIs(warning, MessageStyle::YesNo) == ButtonId::Yes)
            UndoableTransactions(document).undo(1);
        return false;
    }
};

class RedoHandler final : public UndoRedoHandler {
public:
    using UndoRedoHandler::UndoRedoHandler;

private:
    bool canPerform(ADocument* document) const override { return RedoableTransactions(document).canRedo(); }

    AString getPerformCaption(ADocument* document) const override
    {
        return AString::formatRes(ResourceId("String_Talvo_DefaultEditMenuRedo"),
                                  RedoableTransactions(document).getName(0));
    }

    bool perform(ADocument* document) const override
    {
        endEditing(document);
        RedoableTransactions(document).redo(1);
        // Makes execute reset the background, which undo never requests.
        return true;
    }
};

const RegisteredHandler<UndoHandler> undoCommand{Cmd::Undo, UndoCaption::Fixed};
const RegisteredHandler<UndoHandler> editUndoCommand{Cmd::EditUndo, UndoCaption::NamesTheStep};
const RegisteredHandler<RedoHandler> redoCommand{Cmd::Redo, UndoCaption::Fixed};
const RegisteredHandler<RedoHandler> editRedoCommand{Cmd::EditRedo, UndoCaption::NamesTheStep};

} // namespace
} // namespace tlv
