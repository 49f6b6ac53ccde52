// The commands that save, load and edit selection filters.

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Editing/Editor.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/SelectionFilters/SelectionFilterDialogs.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Filters/SFilterEditModeMgr.h"
#include "TalvoDB/Filters/SelectionFilterElement.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TalvoUI/Commands/DocCommandHandler.h"
#include "TalvoUI/Editors/SFilter/SFilterEditModeEditor.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeTempElemUpdate.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"

#include <algorithm>

namespace tlv {
namespace {

// Registered once, while the constants of the namespace are initialized, and then used as the
// identity of the transaction that starts the editing of a filter.
const AString editFilterTransactionName = registerTransaction("MFCDocCommands_1");

class FinishOrCancelSFilterEditModeHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute; }

    Err execute(const ACommandContext& context) const override
    {
        ADocument* document = context.getADocument();
        // A tool that still ran would roll the end of the mode back with its own group.
        ManageEditing::instance().completeEditing(document);
        // Cancel is the tested case, so another id registered for this class would finish the
        // mode.
        if (commandId() == Cmd::CancelSFilterEditMode)
            SFilterEditModeMgr::cancelEditing(document);
        else
            SFilterEditModeMgr::onFinishSFilterEditMode(document);
        document->updateToolbarAndMenu();
        // Posted after both finishing and cancelling, once the mode has ended, so what responds to
        // this command need not know which of the two it was.
        Editor::postCommand(Cmd::SFilterEditModeEnded);
        return Err::Success;
    }
};

// Base of the tools that work inside the filter edit mode. They change nothing themselves but
// return an editor, which does the work.
class SFilterToolHandler : public ACommandHandler {
public:
    Ns need() const override { return N_Document; }
    Ws will() const override { return W_ReturnEditor; }
    Rs request() const override { return R_UndoTransaction; }
};

class AddToFilterHandler final : public SFilterToolHandler {
public:
    std::shared_ptr<Editor> getEditor(const ACommandContext& context) const override
    {
        return makeSFilterAddEditor(context.getADocument());
    }
};

class RemoveFromFilterHandler final : public SFilterToolHandler {
public:
    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        const SFilterEditModeMgr* manager = sFilterEditModeMgr(context.getADocument());
        // Without a manager there is no edited filter, so the pointer stays null and the command
        // is disabled. Removing also needs a filter with content, a condition that adding does not
        // have.
        const SelectionFilterElement* filter = manager ? manager->getEditedFilter() : nullptr;
        return filter && !filter->isEmpty();
    }

    std::shared_ptr<Editor> getEditor(const ACommandContext& context) const override
    {
        return makeSFilterRemoveEditor(context.getADocument());
    }
};

class SFilterController final : public Controller {
public:
    using Controller::Controller;

    // The document must have a mod scope, because the pointer is dereferenced as it comes.
    ModScope& scope() const { return *ModScopeUtil::getModScope(getADocument()); }

    /// Ending the selection tool would clear the selection.
    void endEditingButKeepSelection() const
    {
        // Declared first and therefore destroyed last: the suppression covers the ending of the
        // tool and the return of the selection, up to the end of the function.
        const SuppressUpdateTempElements suppressed(&scope());
        // The copy has to be taken before the editing is completed, since that step is what would
        // empty the scope.
        Selection kept(scope());
        ManageEditing::instance().completeEditing(getADocument());
        // Picks that match the predicate leave the copy before it goes back, so the scope is not
        // given entries that became stale while the tool ended.
        removeStalePicksFromSelection(&kept, BogusElementPredicate(getADocument()));
        scope().synchronize(kept);
    }
};

// Base of the commands that work on the selection through a controller. The using declaration
// keeps the inherited isEnabled overloads visible, which the override with the controller
// parameter would otherwise hide.
class SFilterHandler : public DocCommandHandler<SFilterController> {
public:
    using DocCommandHandler::isEnabled;

    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }
    // The default for commands without a condition. Saving and loading replace it with their own
    // test.
    bool isEnabled(SFilterController&) const override { return true; }
};

class OnSelectionFilterEdit final : public SFilterHandler {
    Err execute(SFilterController& controller) const override
    {
        ADocument* document = controller.getADocument();
        // The ids are copied before the editing is completed, because ending the selection tool
        // would clear them. This command needs no more than the ids, so it does not restore the
        // selection.
        const Arr<ElementId> ids = controller.scope().getSelectedElements();
        ManageEditing::instance().completeEditing(document);

        // The pointer is null for no selected element, for two or more, and for a single one of
        // another type. These cases end in the warning below, before a transaction is opened.
        const auto* filter = ids.size() == 1 ? document->getElement<SelectionFilterElement>(ids.front()) : nullptr;
        if (!filter) {
            dbgWarn("ModScope does not contain a SelectionFilterElem or contains more than one element");
            return Err::Success;
        }
        Transaction transaction(TransactionIdentity(editFilterTransactionName), document,
                                ResourceId("String_Talvo_SfilterEdit", 9717));
        // An empty filter opens with the add command, as it holds nothing to modify yet; a filter
        // with content opens with Modify. The transaction is committed if the mode was started.
        if (succeeded(
                SFilterEditModeMgr::startEditing(document, ids, filter->isEmpty() ? Cmd::AddToSFilter : Cmd::Modify)))
            transaction.commit();
        return Err::Success;
    }
};

class OnSaveSFilter final : public SFilterHandler {
    bool isEnabled(SFilterController& controller) const override
    {
        // One pick of a whole element is enough. A selection made up of other picks alone leaves
        // the command disabled.
        return std::ranges::any_of(controller.scope().getPicks(), &Pick::isWholeElement);
    }

    Err execute(SFilterController& controller) const override
    {
        ADocument* document = controller.getADocument();
        // saveSelectionAsFilter receives the document and no selection, so the selection must
        // still be in place after the running tool has ended.
        controller.endEditingButKeepSelection();
        TransactionGroup group(TransactionIdentity(), document);
        Transaction transaction(TransactionIdentity(), document, ResourceId("String_Talvo_SfilterSave", 9815));
        // The transaction lies inside the group, so it is committed before the group is
        // assimilated. If it did not start, or nothing was saved, neither call is made.
        if (transaction.hasStarted() && saveSelectionAsFilter(*document)) {
            transaction.commit();
            group.assimilate();
        }
        return Err::Success;
    }
};

class OnRetrieveFilters final : public SFilterHandler {
    bool isEnabled(SFilterController& controller) const override
    {
        // The first filter found answers the question, so the others need not be visited.
        return controller.getADocument()->findFirst<SelectionFilterElement>() != nullptr;
    }

    Err execute(SFilterController& controller) const override
    {
        controller.endEditingButKeepSelection();
        // Opens a group and no transaction of its own. What loadSelectionFilter commits is joined
        // into one step, provided that it reports success.
        TransactionGroup group(TransactionIdentity(), controller.getADocument());
        if (loadSelectionFilter(*controller.getADocument()))
            group.assimilate();
        return Err::Success;
    }
};

// Finish and cancel share one class, which reads commandId() to choose between them.
const RegisteredHandler<FinishOrCancelSFilterEditModeHandler> leaveSFilterCommands{
    {Cmd::FinishSFilterEditMode, Cmd::CancelSFilterEditMode}};
const RegisteredHandler<RemoveFromFilterHandler> removeFromSFilterCommand{Cmd::RemoveFromSFilter};
const RegisteredHandler<AddToFilterHandler> addToSFilterCommand{Cmd::AddToSFilter};
const RegisteredHandler<OnSelectionFilterEdit> editSelectedSFilterCommand{Cmd::EditSelectedSFilter};
const RegisteredHandler<OnSaveSFilter> saveSelectionCommand{Cmd::SaveSelection};
const RegisteredHandler<OnRetrieveFilters> loadSelectionCommand{Cmd::LoadSelection};

} // namespace
} // namespace tlv
