// The scope's side of the temporary elements: when they are rebuilt, for which view, and what is refreshed then.

#include "ModScope.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Journal/JournalTimer.h"
#include "ModScopeDebugModes.h"
#include "ModScopeTempElemUpdate.h"
#include "SelectionUIController.h"
#include "ShellMFC/Dialogs/WaitCursorScope.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Views/CanvasInterface.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/DocumentScopes.h"
#include "TalvoDB/EditModes/EditModeMgr.h"
#include "TalvoDB/ExternalData/ExternalDataTypeManager.h"
#include "TalvoDB/ExternalData/SubelementHelper.h"
#include "TalvoDB/Selection/ModScopeTransients.h"

namespace tlv {

// While this is set, updateTempElements rebuilds at once and the activation of a view does not;
// while it is unset, it is the other way round.
DebugModes::DebugMode DebugModes::OldUpdateTempElements{"OldUpdateTempElements", Category::General,
                                                        "activates old update for temp elements"};

namespace {

JournalTimer tempElementsTimer{
    "Journal Timer: Update temp elements used %f seconds averaging %f seconds/hit for %d hits."};

// Fills only what the caller left open. The GView is taken from the canvas only if the context's
// view is the one shown: with view 12 requested and 15 on screen, gView stays null rather than
// belonging to another view.
void completeFromActiveView(TempElemUpdateContext& context, const ADocument& document)
{
    const CanvasInterface* canvas = ManageEditing::instance().getCanvasOf(&document);
    const ElementId shownView = canvas ? canvas->getWorkingDBViewId() : ElementId();
    if (!context.viewId)
        context.viewId = shownView;
    if (!context.gView && canvas && context.viewId == shownView)
        context.gView = canvas->getWorkingGView();
}

Arr<int> selectedSubelements(const Selection& selection, const Element* element)
{
    Arr<int> indices;
    if (const auto helper = SubelementHelper::createHelper(element)) {
        for (const Pick& pick : selection.getPicksForElement(element->getId())) {
            // Index 0 is a valid subelement; a negative one means that the pick yields none and is
            // left out.
            if (const int index = helper->getSubelementIndex(pick); index >= 0)
                indices.push_back(index);
        }
    }
    return indices;
}

} // namespace

Selection* ModScope::getSelectionToHilite()
{
    Selection* more = m_transients->getSelectionToHilite();
    // The transients' selection takes precedence only while it holds something; otherwise the
    // scope itself is returned, so the result is never null.
    return more && !more->isEmpty() ? more : this;
}

void ModScope::setSelfDimWholeSel(bool whole)
{
    m_transients->setSelfDimWholeSel(whole);
}

void ModScope::clearAdditionalTransients()
{
    m_transients->clearAdditionalTransients();
}

void ModScope::popRestrictExpensiveUpdates()
{
    // Popping an empty stack does nothing.
    if (!m_restrictExpensiveUpdates.empty())
        m_restrictExpensiveUpdates.pop_back();
}

// Only the innermost entry counts. After pushes of true and then false the level is None; after
// one pop it is High again, and with the stack empty it is Low.
ExpensiveUpdatesRestriction ModScope::getExpensiveUpdatesRestrictionLevel() const
{
    if (m_restrictExpensiveUpdates.empty())
        return ExpensiveUpdatesRestriction::Low;
    return m_restrictExpensiveUpdates.back() ? ExpensiveUpdatesRestriction::High : ExpensiveUpdatesRestriction::None;
}

void ModScope::forceExpensiveUpdate(ElementId view, const GView* gView)
{
    const WaitCursorScope waitCursor;
    // Pushing false lifts the restriction for this rebuild even inside a guard that pushed true.
    // The guard must exist before the rebuild, which reads the level when it calls the transients.
    const RestrictExpensiveUpdatesScope unrestricted(m_document, false);
    rebuildTempElements(TempElemUpdateContext(view, gView));
    m_controller->updateDialogBars();
}

Err ModScope::updateTempElements(ElementId view, const GView* gView, RestrictTempElemCreation restriction)
{
    // Success here does not mean that a rebuild took place: without the debug mode the request is
    // simply skipped.
    return DebugModes::OldUpdateTempElements.isSet() ? forceUpdateTempElements(view, gView, restriction) : Err::Success;
}

Err ModScope::forceUpdateTempElements(ElementId view, const GView* gView, RestrictTempElemCreation restriction)
{
    // The view and GView are used as given; only updateTempElementsImpl completes them from the
    // active view.
    rebuildTempElements({view, gView, restriction});
    return Err::Success;
}

void ModScope::updateTempElementsImpl(TempElemUpdateContext context)
{
    completeFromActiveView(context, *m_document);
    rebuildTempElements(context);
}

void ModScope::rebuildTempElements(TempElemUpdateContext context)
{
    const JournalTimer::Scope timed(tempElementsTimer);
    ElementEvaluatorForRead reading;
    reading.setAsRoot();
    // Must precede the rebuild, so that no temporary elements are made for picks that are about to
    // go.
    removeUnselectablePicks();

    const bool combine = hasAny(context.restriction, RestrictTempElemCreation::Combine);
    // Decided from the incoming restriction, before the masking below can alter it. Combine
    // updates the bars even if NoDialogBars is set too.
    const bool updateBars = combine || !hasAny(context.restriction, RestrictTempElemCreation::NoDialogBars);
    // Combining keeps only the flags that the previous rebuild stored as well: stored A and B with
    // a request for Combine and A leaves A. Without Combine the request replaces the stored value.
    if (combine)
        context.restriction &= m_tempElemCreation;
    m_tempElemCreation = context.restriction;
    {
        // While this flag is set, the observer of added elements hands their ids to the scope as
        // service ids. The block ends it right after the rebuild, so that elements added later are
        // not taken for temporary ones.
        const ScopedValue capturing(m_captureAddedElements, true);
        m_transients->rebuild(*this, context, getExpensiveUpdatesRestrictionLevel());
    }

    const bool externalGraphicsChanged = updateExternalDataInstancesGraphics(false);
    m_document->updateAllViews();
    if (externalGraphicsChanged)
        ManageEditing::instance().refreshActiveView(m_document);
    if (updateBars)
        m_controller->updateDialogBars();
}

void ModScope::removeUnselectablePicks()
{
    // Removing picks changes the selection, which would otherwise start a rebuild from within the
    // one now running.
    const SuppressUpdateTempElements rebuildFollows(this);
    if (removePicksOfMissingElements(this, m_document))
        dbgWarn("ModScope contained ids of non-existing elements");

    const Arr<ElementId> edited = EditModeMgr::getAllEditedElements(m_document);
    const auto isEdited = [&](ElementId id) { return tlv::contains(edited, id); };
    // With nothing being edited, the pass over the picks is skipped.
    if (!edited.empty() && removeStalePicksFromSelection(this, isEdited, StalePicks::WholeElementsOnly))
        dbgWarn("Selecting elements being edited is not allowed. Removing from selection...");
}

// Used for the scope being left when a view of another document is activated. It drops the
// transients and tells the external servers that nothing is selected, but does not itself empty
// the selection.
Err ModScope::updateTempElementsForClear()
{
    ElementEvaluatorForRead reading;
    reading.setAsRoot();
    m_controller->updateDialogBars();

    const bool externalGraphicsChanged = updateExternalDataInstancesGraphics(true);
    m_transients->clear();
    if (externalGraphicsChanged)
        ManageEditing::instance().refreshActiveView(m_document);
    return Err::Success;
}

bool ModScope::updateExternalDataInstancesGraphics(bool forClear)
{
    bool changed = false;
    for (IExternalDataTypeServer* server : ExternalDataTypeManager::getExternalDataTypeServers()) {
        for (const auto& [instance, type] :
             ExternalDataTypeManager::getExternalDataTypeInstances(*m_document, server->getServerId())) {
            // Each instance is first reported as unselected, so that no old subelement lingers. If
            // 0 and 2 were selected and now only 2 is, the server gets false with no indices, then
            // true with 2. The compound assignment matters: a short-circuiting "or" would skip
            // calls once changed is true.
            changed |= server->selected(false, *m_document, type, instance, {});
            if (forClear || !hasPicksForElement(instance))
                continue;
            // An instance that has picks but no subelement index among them stays reported as
            // unselected.
            if (const Arr<int> indices = selectedSubelements(*this, m_document->getElement(instance)); !indices.empty())
                changed |= server->selected(true, *m_document, type, instance, indices);
        }
    }
    return changed;
}

} // namespace tlv
