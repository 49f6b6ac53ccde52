/*
 * Forwards the calls of the model layer's interface to the scope of the given document or to its
 * controller. Both are looked up anew on each call and not kept, so a document may gain or lose
 * its scope between calls. Without a scope, changes are dropped silently, reads that go through
 * `selectionOf` answer as for an empty selection, and methods that return `Err` give
 * `Err::Failure`. Calls that come in pairs, such as push and pop or freeze and unfreeze, keep
 * their state in the scope or controller, not here.
 */
#include "TalvoDB/Selection/ModScopeProjectionDB.h"

#include "ModScope.h"
#include "ModScopeUtil.h"
#include "SelectionUIController.h"

namespace tlv {

/// Leads the model layer to the scope of a document and to its controller.
class ModScopeProjectionUI final : public ModScopeProjectionDB {
public:
    void addSelected(ADocument* document, const Pick& pick) override
    {
        if (ModScope* scope = ModScopeUtil::getModScope(document))
            scope->addSelected(pick);
    }

    void addSelected(ADocument* document, ElementId element) override
    {
        if (ModScope* scope = ModScopeUtil::getModScope(document))
            scope->addSelected(element);
    }

    void addSelectedElements(ADocument* document, const Set<ElementId>& elements) override
    {
        if (ModScope* scope = ModScopeUtil::getModScope(document))
            scope->addSelectedElements(elements);
    }

    void clearSelected(ADocument* document) override
    {
        if (ModScope* scope = ModScopeUtil::getModScope(document))
            scope->clearSelected();
    }

    bool contains(const ADocument* document, ElementId element) override
    {
        return selectionOf(document).contains(element);
    }

    // Returns nothing, so the caller cannot learn that there was no scope; `updateTempElements`
    // and `forceUpdateTempElements` report that as a failure.
    void forceExpensiveUpdate(ADocument* document, ElementId view, const GView* gView) override
    {
        if (ModScope* scope = ModScopeUtil::getModScope(document))
            scope->forceExpensiveUpdate(view, gView);
    }

    bool isEmpty(const ADocument* document) override { return selectionOf(document).isEmpty(); }

    void getAllPickedElements(const ADocument* document, Set<ElementId>* out) override
    {
        selectionOf(document).getAllPickedElements(out);
    }

    const Pick* getPick(const ADocument* document, int index) override { return selectionOf(document).getPick(index); }

    // Hands on a reference, not a copy. A caller that changes the selection while looping over the
    // picks must copy the list first.
    const Arr<Pick>& getPicks(const ADocument* document) override { return selectionOf(document).getPicks(); }

    void getSelectedElements(const ADocument* document, Set<ElementId>& out) override
    {
        selectionOf(document).getSelectedElements(out);
    }

    void getSelectedElements(const ADocument* document, Arr<ElementId>& out) override
    {
        selectionOf(document).getSelectedElements(out);
    }

    const Set<ElementId>& getServiceElemIds(const ADocument* document) override
    {
        // Static because a reference to it is returned and must outlive the call. It is const and
        // shared by all documents without a scope.
        static const Set<ElementId> none;
        const ModScope* scope = ModScopeUtil::getModScope(document);
        // This is the scope's own set, so it changes as service ids come and go. A loop that calls
        // `removeFromService` must run over a copy, since erasing an id invalidates the iterator
        // to it.
        return scope ? scope->getServiceElemIds() : none;
    }

    void popRestrictExpensiveUpdates(ADocument* document) override
    {
        if (ModScope* scope = ModScopeUtil::getModScope(document))
            scope->popRestrictExpensiveUpdates();
    }

    // The scope appends each value to a list, so a nested restriction does not overwrite the outer
    // one. Each push needs its own `popRestrictExpensiveUpdates` on the same document.
    void pushRestrictExpensiveUpdates(ADocument* document, bool high) override
    {
        if (ModScope* scope = ModScopeUtil::getModScope(document))
            scope->pushRestrictExpensiveUpdates(high);
    }

    int removeFromService(ADocument* document, ElementId element) override
    {
        ModScope* scope = ModScopeUtil::getModScope(document);
        // The bool becomes a count: 1 if the id was a service element and has been taken out, 0 if
        // it was not or there is no scope.
        return scope && scope->removeFromService(element);
    }

    bool removeSelected(ADocument* document, ElementId element) override
    {
        ModScope* scope = ModScopeUtil::getModScope(document);
        // False can mean that there is no scope as well as that the scope itself answered false;
        // the caller cannot tell the two apart.
        return scope && scope->removeSelected(element);
    }

    bool removeSelected(ADocument* document, const Pick& pick) override
    {
        ModScope* scope = ModScopeUtil::getModScope(document);
        return scope && scope->removeSelected(pick);
    }

    void removeSelectedElements(ADocument* document, const Arr<ElementId>& elements) override
    {
        if (ModScope* scope = ModScopeUtil::getModScope(document))
            scope->removeSelectedElements(elements);
    }

    void removeSelectedElements(ADocument* document, const Set<ElementId>& elements) override
    {
        if (ModScope* scope = ModScopeUtil::getModScope(document))
            scope->removeSelectedElements(elements);
    }

    void setSelected(ADocument* document, const Pick& pick) override
    {
        if (ModScope* scope = ModScopeUtil::getModScope(document))
            scope->setSelected(pick);
    }

    void setSelected(ADocument* document, ElementId element) override
    {
        if (ModScope* scope = ModScopeUtil::getModScope(document))
            scope->setSelected(element);
    }

    void setSelectedElements(ADocument* document, const Set<ElementId>& elements) override
    {
        if (ModScope* scope = ModScopeUtil::getModScope(document))
            scope->setSelectedElements(elements);
    }

    void setSelectedElements(ADocument* document, const Arr<ElementId>& elements) override
    {
        if (ModScope* scope = ModScopeUtil::getModScope(document))
            scope->setSelectedElements(elements);
    }

    // Differs from `setSelectedElements` in the view that gets the temporary elements: they are
    // built once, for `context`, after the selection has changed. What the context leaves out is
    // taken from the active view.
    void setSelectedElementsWithCtx(ADocument* document, const Set<ElementId>& elements,
                                    const TempElemUpdateContext& context) override
    {
        if (ModScope* scope = ModScopeUtil::getModScope(document))
            scope->setSelectedElementsWithCtx(elements, context);
    }

    void setSelectedPicks(ADocument* document, const Arr<Pick>& picks) override
    {
        if (ModScope* scope = ModScopeUtil::getModScope(document))
            scope->setSelectedPicks(picks);
    }

    void setSelectedPicksWithCtx(ADocument* document, const Arr<Pick>& picks,
                                 const TempElemUpdateContext& context) override
    {
        // Takes the same path as the element version: the rebuild that the change would cause is
        // held back, and one for `context` follows.
        if (ModScope* scope = ModScopeUtil::getModScope(document))
            scope->setSelectedPicksWithCtx(picks, context);
    }

    int size(const ADocument* document) override { return selectionOf(document).size(); }

    void synchronize(ADocument* document, const Selection& other) override
    {
        // The scope uses this same call on itself to take over a selection that the view has
        // expanded.
        if (ModScope* scope = ModScopeUtil::getModScope(document))
            scope->synchronize(other);
    }

    Err updateTempElements(ADocument* document, ElementId view, const GView* gView,
                           RestrictTempElemCreation restriction) override
    {
        ModScope* scope = ModScopeUtil::getModScope(document);
        // Success does not prove that anything was rebuilt: unless `OldUpdateTempElements` is set,
        // the scope relies on the rebuild made when the selection changed.
        return scope ? scope->updateTempElements(view, gView, restriction) : Err::Failure;
    }

    Err forceUpdateTempElements(ADocument* document, ElementId view, const GView* gView,
                                RestrictTempElemCreation restriction) override
    {
        ModScope* scope = ModScopeUtil::getModScope(document);
        // This method is private in the scope and reached through friendship, as are the two that
        // freeze and unfreeze events.
        return scope ? scope->forceUpdateTempElements(view, gView, restriction) : Err::Failure;
    }

    // Gives the scope itself as its base class, so changes made through the pointer still run the
    // scope's `selectionChanged`. Null is passed on to the caller here, unlike in the reads that
    // fall back to an empty selection.
    Selection* getSelection(ADocument* document) override { return ModScopeUtil::getModScope(document); }

    void pushUpdateDialogBars(ADocument* document, bool offerBars) override
    {
        // The setting lives in the controller, so a push made while there is none is lost, and a
        // later pop has no push to match.
        if (SelectionUIController* controller = SelectionUIUtil::getController(document))
            controller->pushUpdateDialogBars(offerBars);
    }

    void popUpdateDialogBars(ADocument* document) override
    {
        if (SelectionUIController* controller = SelectionUIUtil::getController(document))
            controller->popUpdateDialogBars();
    }

    bool getUpdateDialogBars(ADocument* document) override
    {
        SelectionUIController* controller = SelectionUIUtil::getController(document);
        // Without a controller the answer is false, whatever was pushed before.
        return controller && controller->getUpdateDialogBars();
    }

    Err updateTempElementsForClear(ADocument* document) override
    {
        ModScope* scope = ModScopeUtil::getModScope(document);
        return scope ? scope->updateTempElementsForClear() : Err::Failure;
    }

    void xorSelected(ADocument* document, const Arr<ElementId>& elements) override
    {
        if (ModScope* scope = ModScopeUtil::getModScope(document))
            scope->xorSelected(elements);
    }

    void updateCTRibbon(ADocument* document) override
    {
        if (SelectionUIController* controller = SelectionUIUtil::getController(document))
            controller->updateCTRibbon();
    }

    void requestUpdate(ADocument* document) override
    {
        // A request made without a controller is not kept for later; `consumeUpdate` then answers
        // false.
        if (SelectionUIController* controller = SelectionUIUtil::getController(document))
            controller->requestUpdate();
    }

    bool consumeUpdate(ADocument* document) override
    {
        SelectionUIController* controller = SelectionUIUtil::getController(document);
        return controller && controller->consumeUpdate();
    }

    bool isElementSelected(const ADocument* document, ElementId element, bool scopeOnly) override
    {
        // Does not go through `selectionOf` as `contains` does: the utility receives `scopeOnly`
        // and decides where to look, so the two may answer differently for the same element.
        return ModScopeUtil::isElementSelected(document, element, scopeOnly);
    }

    Err resetSelectionForPaste(ADocument* document, ElementId view, const GView* gView) override
    {
        // The static method finds the scope by itself and gives `Err::Failure` if there is none,
        // so no lookup is needed here.
        return ModScope::resetSelectionForPaste(document, view, gView);
    }

    bool onIdle(ADocument* document) override
    {
        ModScope* scope = ModScopeUtil::getModScope(document);
        if (!scope)
            return false;
        // The event goes out before the controller's idle work, which thus finds it settled. The
        // queued functor calls this same method; whichever comes first raises the event, and the
        // other finds nothing owed.
        scope->onIdle();
        // Only the controller's answer is returned; whether an event was raised is not part of it.
        return scope->getController()->onIdle();
    }

    bool freezeSelectionChangedEvents(ADocument* document) override
    {
        ModScope* scope = ModScopeUtil::getModScopeOrNull(document);
        if (scope)
            scope->freezeSelectionChangedEvents();
        // Tells whether a scope was found, not whether events are now held back: the scope counts
        // freezes only while events are raised at once.
        return scope != nullptr;
    }

    bool unFreezeSelectionChangedEvents(ADocument* document) override
    {
        ModScope* scope = ModScopeUtil::getModScopeOrNull(document);
        // Undoing the last freeze raises an owed event right here, so observers may run before
        // this call returns.
        if (scope)
            scope->unFreezeSelectionChangedEvents();
        return scope != nullptr;
    }

    TransactionStatus deprecatedFinishUndoMgrTransactionGroupMSc(ADocument* document,
                                                                 const TransactionIdentity& identity, EoaType type,
                                                                 bool clearModScope) override
    {
        // Neither scope nor controller is looked up here; the arguments, `clearModScope` among
        // them, go on unchanged.
        return ModScopeDBUtil::deprecatedFinishUndoMgrTransactionGroupMSc(document, identity, type, clearModScope);
    }

    void setModifyEditorOrModScope(ADocument* document, bool modify) override
    {
        if (ModScope* scope = ModScopeUtil::getModScope(document))
            scope->setModifyEditorOrModScope(modify);
    }

    void lockAndSetModifyEditorOrModScope(ADocument* document, bool mayModify) override
    {
        // The scope has room for one saved value only, so `unLockAndRestoreModifyEditorOrModScope`
        // must come before the next lock.
        if (ModScope* scope = ModScopeUtil::getModScope(document))
            scope->lockAndSetModifyEditorOrModScope(mayModify);
    }

    void unLockAndRestoreModifyEditorOrModScope(ADocument* document) override
    {
        if (ModScope* scope = ModScopeUtil::getModScope(document))
            scope->unLockAndRestoreModifyEditorOrModScope();
    }

    void updateDialogBars(ADocument* document) override
    {
        if (SelectionUIController* controller = SelectionUIUtil::getControllerOrNull(document))
            controller->updateDialogBars();
    }

private:
    // The one place where reads deal with a document that has no scope, so that their callers need
    // no null test.
    static const Selection& selectionOf(const ADocument* document)
    {
        // Lives until the program ends, so references handed out from it, such as the list from
        // `getPicks`, do not dangle. Being const, it stays empty.
        static const Selection none;
        const Selection* scope = ModScopeUtil::getModScope(document);
        return scope ? *scope : none;
    }
};

namespace {

// Built during static initialisation, before any document is open. That works because the class
// adds no data of its own and looks up the scope only when called.
ModScopeProjectionUI modScopeProjection;

} // namespace
} // namespace tlv
