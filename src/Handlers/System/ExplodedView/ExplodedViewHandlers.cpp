// The commands of exploded views: the view's mode, the displacement sets' edit mode and its tools, paths and reset.

#include "Bedrock/Resources/CommandIds.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/EditModes/DisplacementEditModeMgr.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/Displacement.h"
#include "TalvoDB/Views/RejectedViewRules.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TalvoUI/Editors/Displacement/DisplacementEditors.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"

#include <algorithm>

namespace tlv {
namespace {

constexpr ResourceId explodedViewStepName("String_Talvo_ExplodedViewMode", 8190);
constexpr ResourceId resetStepName("ID_DISPLACEMENT_RESET", 54036);

constexpr auto tempElementsRestriction = RestrictTempElemCreation::Default;

// A document without a manager counts as not being in the mode, so callers need no null test of
// their own.
bool inDisplacementEditMode(const ADocument* document)
{
    const DisplacementEditModeMgr* manager = getDisplacementEditModeMgr(document);
    return manager && manager->inDisplacementEditMode();
}

/// The handlers of this file work in assembly views too, but for the view's mode.
class DisplacementHandler : public ACommandHandler {
public:
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }
};

// Switches the exploded mode of the current 3D view inside one transaction. It derives from
// ACommandHandler directly and so does not take on the assembly view rule of DisplacementHandler.
class ExplodedViewToggleHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Document | N_DBView; }
    Ws will() const override { return W_Execute; }

    RejectedViewRules getRejectedViewRules(const ACommandContext&) const override
    {
        return RejectedViewRules::allowOnly({ViewType::ThreeD});
    }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        return !context.getADocument()->isFamilyOwned();
    }

    Err execute(const ACommandContext& context) const override
    {
        ADocument* document = context.getADocument();
        DBView* view = context.getDBView();
        // An edit in progress is finished before the transaction below opens; its result is
        // ignored, so the toggle goes ahead either way.
        if (EditModeMgr::inEditMode(document))
            std::ignore = DisplacementEditModeMgr::finishEditing(document, view);
        document->clearRegenSteps();
        Transaction transaction(TransactionIdentity(), document, explodedViewStepName);
        view->toggleExplodedViewMode();
        // The regeneration belongs to the transaction: when it fails, the rollback takes the
        // toggle back too, and the caller gets the regeneration's own error.
        if (const Err err = document->regenerate(RegenerateOptions("ExplodedViewToggleHandler::execute"));
            failed(err)) {
            std::ignore = transaction.rollBack();
            return err;
        }
        // The outcome is kept so that the views are refreshed whether or not the commit went
        // through, before success or failure is reported.
        const bool committed = transaction.commit() == TransactionStatus::Committed;
        document->updateAllViews(ViewUpdate::Everything);
        return committed ? Err::Success : Err::Failure;
    }
};

/// The one element selected, or an invalid id.
ElementId selectedAlone(const ADocument* document)
{
    // Without a ModScope the list is empty, which gives the same invalid id as no selection or a
    // selection of two or more.
    const ModScope* scope = ModScopeUtil::getModScopeOrNull(document);
    const Arr<ElementId> ids = scope ? scope->getSelectedElements() : Arr<ElementId>();
    return ids.size() == 1 ? ids.front() : ElementId();
}

class DisplacementEditHandler final : public DisplacementHandler {
public:
    Ns need() const override { return N_Document | N_DBView; }
    Ws will() const override { return W_Execute; }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        const ADocument* document = context.getADocument();
        // The typed lookup makes the command available only when the lone selected element is a
        // DisplacementElement.
        return document->getElement<DisplacementElement>(selectedAlone(document)) != nullptr;
    }

    Err execute(const ACommandContext& context) const override
    {
        ADocument* document = context.getADocument();
        const ElementId set = selectedAlone(document);
        // A valid id means that exactly one element is selected; its kind is tested in isEnabled.
        if (!ModScopeUtil::getModScopeOrNull(document) || !set.isValid())
            return Err::Failure;
        const Err result = DisplacementEditModeMgr::startEditing(document, context.getDBView(), set);
        // The toolbar and menu are refreshed even when editing did not start, and the result of
        // the start is returned unchanged.
        document->updateToolbarAndMenu();
        return result;
    }
};

// Works in two passes within one transaction: the selected sets first lose their displacement and
// the document regenerates, then the sets are deleted and it regenerates again. After the commit
// the selection passes from the deleted sets to the elements they had displaced.
class DisplacementResetHandler final : public DisplacementHandler {
public:
    Ns need() const override { return N_Document | N_DBView; }
    Ws will() const override { return W_Execute; }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        const ADocument* document = context.getADocument();
        const ModScope* scope = ModScopeUtil::getModScopeOrNull(document);
        if (!scope || scope->isEmpty())
            return false;
        const Arr<ElementId> ids = scope->getSelectedElements();
        // all_of is true for an empty list, so an empty selection has to be turned away before
        // this test.
        return std::ranges::all_of(ids, [&](ElementId id) { return document->getElement<DisplacementElement>(id); });
    }

    Err execute(const ACommandContext& context) const override
    {
        ADocument* document = context.getADocument();
        ModScope* scope = ModScopeUtil::getModScopeOrNull(document);
        if (!scope)
            return Err::Failure;
        // The ids are held in a list of their own, because the loops below delete elements and the
        // selection is replaced at the end.
        const Arr<ElementId> selected = scope->getSelectedElements();
        Transaction transaction(TransactionIdentity(), document, resetStepName);
        // Shared by both failed regenerations: the rollback restores displacements and sets alike,
        // and the selection is left empty.
        const auto fail = [&] {
            scope->clearSelected();
            std::ignore = transaction.rollBack();
            return Err::Failure;
        };
        for (const ElementId id : selected) {
            // An id that is not a displacement set is passed over, here and in the deleting loop.
            if (auto* set = document->getElement<DisplacementElement>(id))
                set->setRelativeDisplacement({});
        }
        if (failed(document->regenerate(RegenerateOptions("DisplacementResetHandler::execute"))))
            return fail();
        Set<ElementId> released;
        for (const ElementId id : selected) {
            // A child set goes with its parent: each set is looked up again before it is deleted.
            if (const auto* set = document->getElement<DisplacementElement>(id)) {
                // The displaced ids must be read before the deletion, since the set cannot be
                // asked afterwards. If a parent P and then its child C are selected, deleting P
                // removes C as well, and the lookup of C gives null and skips it.
                released.merge(set->getDisplacedElementIdsFromAllChildren());
                document->deleteElementAndChildren(id);
            }
        }
        if (failed(document->regenerate(RegenerateOptions("DisplacementResetHandler::execute"))))
            return fail();
        if (transaction.commit() != TransactionStatus::Committed) {
            scope->clearSelected();
            return Err::Failure;
        }
        // Elements that no longer exist after the commit are dropped, so that the new selection
        // names only what the document still holds.
        std::erase_if(released, [&](ElementId id) { return !document->getElement(id); });
        scope->setSelectedElements(Arr<ElementId>(released.begin(), released.end()));
        // The reset is already committed here, so a failure to update the temporary elements does
        // not make the command fail.
        std::ignore = scope->updateTempElements(context.getDBView()->getId(), nullptr, tempElementsRestriction);
        return Err::Success;
    }
};

// Hands back an editor instead of executing. It asks for one selected element in a model view and
// does not test the element's kind.
class DisplacementPathHandler final : public DisplacementHandler {
public:
    Ns need() const override { return N_Document | N_DBView; }
    Ws will() const override { return W_ReturnEditor; }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        return selectedAlone(context.getADocument()).isValid() && isModelViewType(context.getDBView()->getViewType());
    }

    std::shared_ptr<Editor> getEditor(const ACommandContext& context) const override
    {
        ADocument* document = context.getADocument();
        ModScope* scope = ModScopeUtil::getModScopeOrNull(document);
        if (!scope)
            return nullptr;
        // The count must be taken before the selection is cleared. The selection is cleared even
        // when the count is not one and no editor is returned.
        const bool one = scope->getSelectedElements().size() == 1;
        scope->clearSelected();
        return one ? makeDisplacementPathPlacer(document) : nullptr;
    }
};

// Serves both the add and the remove command, telling them apart by commandId(); the two are
// available only while displacement editing is on.
class DisplacementEditModeToolHandler final : public DisplacementHandler {
public:
    Ns need() const override
    {
        // Removing needs no view because its editor is built from the document alone, while the
        // adding editor takes the view's id in getEditor. The two choices must stay in step.
        return commandId() == Cmd::DisplacementEditModeRemove ? N_Document : N_Document | N_DBView;
    }
    Ws will() const override { return W_ReturnEditor; }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        return inDisplacementEditMode(context.getADocument());
    }

    std::shared_ptr<Editor> getEditor(const ACommandContext& context) const override
    {
        ADocument* document = context.getADocument();
        if (commandId() == Cmd::DisplacementEditModeRemove)
            return std::make_shared<RemoveFromDisplacementEditor>(document);
        return std::make_shared<AddToDisplacementEditor>(document, context.getDBView()->getId());
    }
};

// Ends the edit mode and leaves the edited set selected, so that the user can go on working with
// it. Once there is a ModScope the command reports success, even when no editing was under way.
class DisplacementEditModeFinishHandler final : public DisplacementHandler {
public:
    Ns need() const override { return N_Document | N_DBView; }
    Ws will() const override { return W_Execute; }

    Err execute(const ACommandContext& context) const override
    {
        ADocument* document = context.getADocument();
        ModScope* scope = ModScopeUtil::getModScopeOrNull(document);
        if (!scope)
            return Err::Failure;
        ElementId finished;
        if (const DisplacementEditModeMgr* manager = getDisplacementEditModeMgr(document);
            manager && manager->inDisplacementEditMode()) {
            // The id is read while the mode is still on, since it is needed after finishing.
            const ElementId edited = manager->getEditedElemId();
            // The set is looked up again because it may not exist after finishing; in that case,
            // or when finishing fails, the id stays invalid and the selection below becomes empty.
            if (succeeded(DisplacementEditModeMgr::finishEditing(document, context.getDBView())) &&
                document->getElement<DisplacementElement>(edited))
                finished = edited;
        }
        scope->setSelectedElements(finished.isValid() ? Arr<ElementId>{finished} : Arr<ElementId>());
        std::ignore = scope->updateTempElements(context.getDBView()->getId(), nullptr, tempElementsRestriction);
        document->updateToolbarAndMenu();
        return Err::Success;
    }
};

// Unlike the finish command, this one leaves nothing selected and returns the result of the edit
// mode manager.
class DisplacementEditModeCancelHandler final : public DisplacementHandler {
public:
    Ns need() const override { return N_Document | N_DBView; }
    Ws will() const override { return W_Execute; }

    Err execute(const ACommandContext& context) const override
    {
        ADocument* document = context.getADocument();
        ModScope* scope = ModScopeUtil::getModScopeOrNull(document);
        if (!scope)
            return Err::Failure;
        scope->clearSelected();
        // Cancelling outside the mode counts as success, though the selection has been cleared by
        // then.
        if (!inDisplacementEditMode(document))
            return Err::Success;
        const Err result = DisplacementEditModeMgr::cancelEditing(document, context.getDBView());
        document->updateToolbarAndMenu();
        return result;
    }
};

// Both commands act alike, as the handler does not look at commandId().
const RegisteredHandler<ExplodedViewToggleHandler> explodedViewToggle{{Cmd::ToggleExplodedView, Cmd::ExplodedViewMode}};
const RegisteredHandler<DisplacementEditHandler, DisplacementElement> displacementEdit{Cmd::EditDisplacement};
const RegisteredHandler<DisplacementResetHandler> displacementReset{Cmd::ResetDisplacement};
const RegisteredHandler<DisplacementPathHandler> displacementPath{Cmd::DisplacementPath};
const RegisteredHandler<DisplacementEditModeToolHandler> displacementTools{
    {Cmd::DisplacementEditModeAdd, Cmd::DisplacementEditModeRemove}};
const RegisteredHandler<DisplacementEditModeFinishHandler> displacementFinish{Cmd::DisplacementEditModeFinish};
const RegisteredHandler<DisplacementEditModeCancelHandler> displacementCancel{Cmd::DisplacementEditModeCancel};

} // namespace
} // namespace tlv
