/*
 * Provides two commands, one that deletes and one that unhides everything hidden in the view. Each
 * handler first says whether its command is available and then, in execute, does the work through
 * the browser utilities or the TalvoUI library. The handlers keep no state between the two calls:
 * document, view, editor and selection are looked up anew each time.
 */
#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Access/DLLAccess_TalvoUI.h"
#include "ShellMFC/Browser/ProjectBrowserUtils.h"
#include "ShellMFC/Editing/Editor.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"

namespace tlv {
namespace {

/// Deletes what is selected in the view or, while that is active, in the project browser.
class DeleteHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        ADocument& document = *context.getADocument();
        // May be null, which the condition below allows for before it calls the editor.
        const Editor* editor = ManageEditing::instance().getActiveDocEditor();
        // Deletion is refused only by an editor that is at work and disallows it: being idle or
        // having no editor passes, while a busy editor whose enableDeleteButton() is false
        // disables the command.
        if (document.isReadOnly() || !document.getUndoMgr().isTransactionStateClean(true) ||
            !(ManageEditing::instance().isIdle() || !editor || editor->enableDeleteButton()))
            return false;
        // The browser judges its own selection; elsewhere one selected thing is enough.
        return ProjectBrowserUtils::isBrowserActive() ? ProjectBrowserUtils::updateDelete(document)
                                                      : !ModScopeUtil::getModScope(&document)->isEmpty();
    }

    Err execute(const ACommandContext& context) const override
    {
        ADocument& document = *context.getADocument();
        // The same question as in isEnabled, so that the command acts on the selection it was
        // enabled for.
        if (ProjectBrowserUtils::isBrowserActive()) {
            ProjectBrowserUtils::deleteNode(document);
            return Err::Success;
        }
        return DLLAccess_TalvoUI::getInstance()->deleteElementsAndOrPostWarnings(&document, true) ? Err::Success
                                                                                                  : Err::Failure;
    }
};

/// A hidden element cannot be picked, so this is how the command that unhides one is reached.
class UnhideAllHandler final : public ACommandHandler {
public:
    // Both methods below use the view without testing it for null, and so rely on N_DBView.
    Ns need() const override { return N_Document | N_DBView; }
    Ws will() const override { return W_Execute; }
    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        return !context.getDBView()->getHiddenElements().empty();
    }

    Err execute(const ACommandContext& context) const override
    {
        DBView* view = context.getDBView();
        // The view's hidden elements stand where a selection would, and the command passed on is
        // UnhideElement, not UnhideAll.
        const bool handled = DLLAccess_TalvoUI::getInstance()->onMultiElementCommand(
            context.getADocument(), view, nullptr, Cmd::UnhideElement, view->getHiddenElements());
        return handled ? Err::Success : Err::Failure;
    }
};

const RegisteredHandler<DeleteHandler> deleteSelection{Cmd::Delete};
const RegisteredHandler<UnhideAllHandler> unhideAll{Cmd::UnhideAll};

} // namespace
} // namespace tlv
