#include "ACommandRouter.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Diagnostics/DiagnosticAntecedentSetter.h"
#include "Bedrock/Progress/ProgressNotifierManager.h"
#include "ShellMFC/Editing/ActionUI.h"
#include "ShellMFC/Editing/EditingEvents.h"
#include "ShellMFC/Editing/Editor.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Editing/StartEditorScope.h"
#include "TalvoDB/Document/DocumentScopes.h"
#include "TalvoDB/Document/ProjectRef.h"
#include "TalvoDB/Elements/WeakPointer.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoDB/Transactions/TransactionDebug.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoUI/ModScope/ModScopeTempElemUpdate.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"

namespace tlv {
namespace {

const AString editorTransactionName = registerTransaction("ACommandRouter_1");
const AString executeTransactionName = registerTransaction("ACommandRouter_2");
const AString batchTransactionName = registerTransaction("ACommandRouter_3");

/// A command that has found its handler and is enabled.
struct Routing {
    const ACommandHandler& handler;
    const ACommandContext& context; ///< The caller's.
    const ACommandContext& trimmed; ///< The handler's.
    CoreId transactionId;
    bool usesCallersTransaction;
    const WeakPointer<Element> element = trimmed.getElement();
    const WeakPointer<DBView> view = trimmed.getDBView();

    /// Ending the running tool takes back what it has added, which may be the very thing that the command is for.
    bool subjectsRemain() const { return element.get() == trimmed.getElement() && view.get() == trimmed.getDBView(); }
    bool requests(ACommandHandler::Rs request) const { return (handler.request() & request) != 0; }
};

ElementId viewIdOf(const ACommandContext& context)
{
    return context.getDBView() ? context.getDBView()->getId() : ElementId();
}

void refreshTempElements(ADocument* document, ElementId viewId, const GView* gView)
{
    if (ModScope* scope = ModScopeUtil::getModScopeOrNull(document))
        ModScopeTempElemUpdate::forceUpdateTempElements(scope, viewId, gView, RestrictTempElemCreation::Default);
}

void obtainEditor(const Routing& routing, const ACommandRouter::TransactionArgs& args, std::shared_ptr<Editor>& editor)
{
    const ACommandHandler::Ws will = routing.handler.will();
    // An editor that changes the document only inside the caller's transaction is not begun when that transaction
    // cannot be, as in a document that is read only.
    if (routing.usesCallersTransaction) {
        args.transaction->start(TransactionIdentity(editorTransactionName), routing.context.getADocument(),
                                routing.transactionId);
        if (!args.transaction->hasStarted()) {
            editor = nullptr;
            return;
        }
    }
    {
        const StartEditorScope starting((will & ACommandHandler::W_ReturnEditor) != 0);
        editor = routing.subjectsRemain() ? routing.handler.getEditor(routing.trimmed) : nullptr;
    }

    if (!editor && routing.usesCallersTransaction)
        args.transaction->rollBack();
    if (editor && (will & ACommandHandler::W_ReturnViewEditor))
        editor->setViewEditor();
    if (editor && DebugModes::TransactionDebug.isSet()) {
        constexpr int noTransaction = -1;
        editor->initTransactionOwnerSerialNumber(args.transaction ? args.transaction->getId() : noTransaction,
                                                 routing.usesCallersTransaction);
    }
    if (args.editorWithoutUndoTransaction)
        *args.editorWithoutUndoTransaction = !routing.requests(ACommandHandler::R_UndoTransaction);
}

bool wantsOwnTransaction(const Routing& routing)
{
    using H = ACommandHandler;
    return routing.requests(H::R_UndoTransaction) && routing.context.getADocument() &&
           (routing.handler.need() & (H::N_Document | H::N_DBView | H::N_Element));
}

Err executeBlocked(const Routing& routing)
{
    const TAUtils::BlockExecuteScope executing;
    return routing.handler.execute(routing.trimmed);
}

void executeWithRequests(const Routing& routing)
{
    // The handler may close its view, or the whole document.
    const ProjectRef project(routing.context.getADocument());
    const ElementId viewId = viewIdOf(routing.context);

    const bool ownsTransaction = wantsOwnTransaction(routing) && killDocCommand(routing.transactionId);
    if (!routing.subjectsRemain())
        return;
    const NewProgressNotifierScopeWithoutRangeWithEmptyLabel progress;
    Transaction transaction;
    // A handler that changes the document only inside this transaction does not run when it cannot be begun, as in a
    // document that is read only.
    if (ownsTransaction && transaction.start(TransactionIdentity(executeTransactionName), project.get(),
                                             routing.transactionId) != TransactionStatus::Started)
        return;
    RestrictRegenerationContext restriction(project.isValidProject() ? project->getRegenStepRepository() : nullptr,
                                            "Command handler requested regeneration by framework.",
                                            routing.requests(ACommandHandler::R_Regenerate));

    if (failed(executeBlocked(routing)) || !project.isValidProject())
        return;

    restriction.setActive(false);
    if ((routing.requests(ACommandHandler::R_Regenerate) || routing.usesCallersTransaction) &&
        failed(project->regenerate(RegenerateOptions("ACommandRouter::onCommand"))))
        return;
    if (routing.requests(ACommandHandler::R_UpdateTempElements))
        refreshTempElements(project.get(), viewId, routing.context.getGView());
    if (ownsTransaction)
        transaction.commit();
    if (routing.requests(ACommandHandler::R_UpdateAllViews))
        project->updateAllViews();
}

Err warned(Err result, const char* warning, std::source_location where = std::source_location::current())
{
    dbgWarn(warning, DbgWarnSeverity::Warn, where);
    return result;
}

Err executeOnElement(ACommand command, const ACommandContext& context, ElementId id)
{
    if (!id.isValid())
        return warned(Err::BadInput, "Missing element id!");
    ACommandContext trimmed = context;
    trimmed.getPick().pushElementId(id);
    if (failed(ACommandRouter::lookupElement(trimmed)))
        return warned(Err::NoHandler, "Missing element!");

    const ACommandHandler* handler = nullptr;
    ACommandRouter::VisitedElements visited;
    if (const Err result = ACommandRouter::lookupHandler(trimmed, command, handler, visited); failed(result))
        return warned(result, "Missing or invalid handler!");
    if (!(handler->will() & ACommandHandler::W_Execute))
        return warned(Err::ContextMismatch, "Element Command Handler cannot execute");
    if (const Err result = ACommandRouter::isEnabled(*handler, context, trimmed, true, false); failed(result))
        return warned(result, "Element Command Handler disabled");
    if (const Err result = handler->execute(trimmed); failed(result))
        return warned(result, "Element Command Handler failed");

    if (handler->request() & ACommandHandler::R_UpdateTempElements)
        refreshTempElements(context.getADocument(), viewIdOf(context), context.getGView());
    return Err::Success;
}

} // namespace

Err ACommandRouter::onCommand(const ACommandContext& context, const TransactionArgs& args, bool allowEditor,
                              std::shared_ptr<Editor>* editorOut)
{
    ElementEvaluatorForWrite evaluator;
    evaluator.setAsRoot();
    const DiagnosticAntecedentSetter antecedent("onCommand " + args.command.transactionId().getCoreString());
    if (args.editorWithoutUndoTransaction)
        *args.editorWithoutUndoTransaction = false;

    ACommandContext trimmed = context;
    const ACommandHandler* handler = nullptr;
    VisitedElements visited;
    if (const Err result = lookupHandler(trimmed, args.command, handler, visited); failed(result))
        return result;
    if (handler->returnsEditor() && !editorOut)
        return warned(Err::ContextMismatch, "Handler returns editor but caller is not prepared to accept.");

    const bool usesCallersTransaction = args.transaction && (handler->request() & ACommandHandler::R_UndoTransaction);
    if (const Err result = isEnabled(*handler, context, trimmed, allowEditor, usesCallersTransaction); failed(result))
        return result;

    CommandTaken(args.command.transactionId()).raise();
    const CoreId transactionId = args.transactionId ? *args.transactionId : args.command.transactionId();
    const Routing routing{*handler, context, trimmed, transactionId, usesCallersTransaction};
    if (handler->returnsEditor())
        obtainEditor(routing, args, *editorOut);
    else if (handler->will() & ACommandHandler::W_Execute)
        executeWithRequests(routing);
    else
        return Err::Failure;
    return Err::Success;
}

Err ACommandRouter::onUpdateCommand(ACommand command, const ACommandContext& context, ActionUI* ui, bool allowEditor)
{
    ACommandContext trimmed = context;
    const ACommandHandler* handler = nullptr;
    VisitedElements visited;
    if (const Err result = lookupHandler(trimmed, command, handler, visited); failed(result))
        return result;
    const Err enabled = isEnabled(*handler, context, trimmed, allowEditor, false);
    if (failed(enabled) && enabled != Err::Disabled)
        return enabled;

    ui->enable(succeeded(enabled));
    if (handler->will() & ACommandHandler::W_ReturnChecked)
        ui->setCheck(handler->isChecked(trimmed));
    else if (handler->returnsEditor())
        ui->setCheck(context.isActiveCommand());
    if (handler->will() & ACommandHandler::W_ReturnCaption) {
        if (const AString caption = handler->getCaption(trimmed); !caption.empty())
            ui->modifyMenu(caption);
    }
    return Err::Success;
}

Err ACommandRouter::onMultiElementCommand(ACommand command, const ACommandContext& context, const Arr<ElementId>& ids)
{
    ADocument* document = context.getADocument();
    if (!document)
        return warned(Err::NoHandler, "Missing element!");

    Transaction transaction(TransactionIdentity(batchTransactionName), document, command.transactionId());
    for (const ElementId id : ids) {
        if (const Err result = executeOnElement(command, context, id); failed(result))
            return result;
    }
    if (const Err result = document->regenerate(RegenerateOptions("ACommandRouter::onMultiElementCommand"));
        failed(result))
        return result;
    return transaction.commit() == TransactionStatus::Committed ? Err::Success : Err::Failure;
}

bool ACommandRouter::onElementCommand(CanvasInterface* canvas, const Pick* pick, const TransactionArgs& args,
                                      const IKillEditorCheck&, std::shared_ptr<Editor>* editorOut)
{
    ACommandContext context = contextOf(canvas, pick);
    return succeeded(lookupElement(context)) && err2handled(onCommand(context, args, true, editorOut));
}

bool ACommandRouter::err2handled(Err result)
{
    return result != Err::NoHandler && result != Err::ContextMismatch;
}

} // namespace tlv
