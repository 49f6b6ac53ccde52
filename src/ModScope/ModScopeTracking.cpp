// How a scope follows its document: undo and rollback, deleted elements, another active view, and the end.

#include "ModScope.h"

#include "Bedrock/Core/ScopedValue.h"
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "ModScopeDebugModes.h"
#include "ModScopeUtil.h"
#include "SelectionUIController.h"
#include "ShellMFC/Editing/EditingEvents.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/DocumentEvents.h"
#include "TalvoDB/Selection/ModScopeTransients.h"
#include "TalvoDB/Selection/SubelementsChangedEvent.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TalvoUI/UIHelpers/EditModeMgrUI.h"

#include <utility>

namespace tlv {
namespace {

// Leaves editing alone when another document is active; with no active document it still completes
// it.
void completeEditingUnlessElsewhere(const ADocument* document)
{
    ManageEditing& editing = ManageEditing::instance();
    if (const ADocument* active = editing.getActiveDocument(); !active || active == document)
        editing.completeEditing(document);
}

} // namespace

// Undo and redo always clear the selection. A rolled-back transaction follows the event's
// clearModScope, and a rolled-back group follows the scope's own flag. Other operations return
// early, before the toolbar, dialog bars or regeneration steps are touched.
void ModScope::onDocumentChanged(ADocument* document, const DocumentChangedEventArgs& change)
{
    if (!document || change.ignoredByModScope)
        return;

    bool clear = true;
    switch (change.operation) {
    case UndoOperation::TransactionRolledBack:
        clear = change.clearModScope;
        break;
    case UndoOperation::TransactionGroupRolledBack:
        clear = m_mayModifyEditorOrModScopeMSc;
        // A disagreement is only reported; the scope's own flag still decides.
        if (clear != change.clearModScope)
            dbgWarn("(UndoOperation::TransactionGroupRolledBack: clearModScope != m_mayModifyEditorOrModScopeMScPar)");
        if (clear)
            completeEditingUnlessElsewhere(document);
        break;
    case UndoOperation::TransactionUndone:
        break;
    case UndoOperation::TransactionRedone:
        completeEditingUnlessElsewhere(document);
        break;
    default:
        return;
    }

    if (clear)
        clearAfterUndo();
    // Toolbar and dialog bars are brought up to date only for the active document, while the
    // regeneration steps below are handled for any.
    if (ManageEditing::instance().getActiveDocument() == document) {
        document->updateToolbarAndMenu();
        EditModeMgrUI::reconcileAllDBars(document);
    }
    clearRegenSteps();
}

// Keeps the selection if it consists of the pasted group alone, so that an undo during paste mode
// does not deselect what is being pasted. With the group and one more element selected, size is 2
// and everything is cleared. The views are updated in either case.
void ModScope::clearAfterUndo()
{
    const PasteModeState paste = m_document->getPasteModeState();
    const bool holdsPastedGroup =
        paste != PasteModeState::None && size() == 1 && contains(m_document->getPasteModeGroupId());
    if (!holdsPastedGroup)
        clearSelected();
    else if (paste == PasteModeState::Editing)
        dbgWarn("Paste mode group in modscope during undo in paste edit mode");
    m_document->updateAllViews();
}

void ModScope::clearRegenSteps()
{
    // What an outer transaction has changed must still be regenerated.
    if (!m_document->getUndoMgr().isaNonEmptyTransactionPending())
        m_document->clearRegenSteps();
}

void ModScope::onElementsDeletion(const Arr<ElementId>& deleted)
{
    const ScopedValue deleting(m_inElementsDeletion, true);
    // The result is kept so that the refresh below runs only when this deletion emptied the
    // selection. Deleting unselected elements while nothing is selected triggers none.
    const bool selectionShrank = removeSelectedElements(deleted);
    for (const ElementId id : deleted) {
        m_serviceElemIds.erase(id);
        m_alwaysSelected.erase(id);
    }
    // Transients are tested against the document instead of the list of deleted ids.
    m_transients->dropElements(BogusElementPredicate(m_document));
    if (selectionShrank && isEmpty())
        refreshAfterClear();
}

// There is room for one saved value, so locks do not nest: each call needs its
// unLockAndRestoreModifyEditorOrModScope before the next lock. The warning reports a second lock
// but does not stop it.
void ModScope::lockAndSetModifyEditorOrModScope(bool mayModify)
{
    if (std::exchange(m_mayModifyLocked, true))
        dbgWarn("m_mayModifyEditorOrModScopeMSc  IS locked ###");
    m_savedMayModify = std::exchange(m_mayModifyEditorOrModScopeMSc, mayModify);
}

void ModScope::unLockAndRestoreModifyEditorOrModScope()
{
    if (!std::exchange(m_mayModifyLocked, false))
        dbgWarn("m_mayModifyEditorOrModScopeMSc NOT locked ###");
    m_mayModifyEditorOrModScopeMSc = m_savedMayModify;
}

void ModScope::setModifyEditorOrModScope(bool modify)
{
    if (m_mayModifyLocked)
        dbgWarn("m_mayModifyEditorOrModScopeMSc locked");
    m_modifyEditorOrModScope = modify;
}

/// Hands the events of each document to its scope.
class ModScopeObservers {
    template <class Event>
    static Connection onEvent(void (*handle)(ModScope&, const Event&))
    {
        // An event without a document is dropped. Otherwise getModScope makes the scope if the
        // document has none yet, so the dereference is sound.
        return observe<const Event>([handle](const Event& event) {
            if (ADocument* document = event.getDocument())
                handle(*ModScopeUtil::getModScope(document), event);
        });
    }

    // Empty on purpose: onEvent has already fetched the scope, and so made it, by the time this is
    // called.
    static void constructed(ModScope&, const DocumentConstructed&) {}

    /// The scope itself ends with the document's other services.
    static void destroyed(ModScope& scope, const DocumentDestroyed&)
    {
        // A pending selection change is raised first, while the dialog bars still exist.
        scope.raiseSelectionChangedIfNeeded();
        scope.m_controller->destroyDialogBars();
    }

    static void changed(ModScope& scope, const DocumentChangedEventArgs& event)
    {
        scope.onDocumentChanged(event.getDocument(), event);
    }

    static void elementsAdded(ModScope& scope, const DocumentElementsAddedEvent& event)
    {
        // The flag is true only during the transients' rebuild, so elements added by ordinary
        // commands are ignored.
        if (scope.m_captureAddedElements)
            scope.appendAdditionalServiceIds(event.ids);
    }

    static void elementsDeleted(ModScope& scope, const DocumentElementsDeletedEvent& event)
    {
        scope.onElementsDeletion(event.ids);
    }

    static void subelementsChanged(ModScope& scope, const DocumentSubelementsChangedEvent& event)
    {
        event.cleanupSelection(scope);
    }

    static void viewActivated(ModScope& scope, const ViewActivatedEventArgs& event)
    {
        if (DebugModes::OldUpdateTempElements.isSet())
            return;
        // The lookup that creates nothing is used because the previous document may be null or
        // have no scope. Switching between two views of one document gives the same scope, which
        // is then not cleared but only updated below.
        ModScope* previous = ModScopeUtil::getModScopeOrNull(event.previousDocument);
        if (previous && previous != &scope)
            previous->updateTempElementsForClear();
        // The context names no view, so updateTempElementsImpl takes the view and GView from the
        // active canvas.
        scope.updateTempElementsImpl(TempElemUpdateContext(RestrictTempElemCreation::KeepStored));
    }

    // A further handler needs a larger array size as well as its entry here.
    Connection m_connections[7] = {onEvent(constructed),   onEvent(destroyed),       onEvent(changed),
                                   onEvent(elementsAdded), onEvent(elementsDeleted), onEvent(subelementsChanged),
                                   onEvent(viewActivated)};
};

namespace {

// Constructing this object during static initialization is what subscribes the handlers. Nothing
// refers to it by name, yet without it the scopes would hear of no document event.
const ModScopeObservers modScopeObservers;

} // namespace
} // namespace tlv
