/*
 * Sets up a pick editor and keeps its settings in step with its comparator. `setTarget` and
 * `setSelectionPtr` pass on what they store, so that the order of candidates follows the editor.
 * The pre-highlight and the candidates are shared state, which is why the destructor clears the
 * one and a refresh of the active view drops the other.
 */
#include "PickEditor.h"

#include "Bedrock/Api/Exceptions.h"
#include "Bedrock/Diagnostics/ADumpContext.h"
#include "Bedrock/Journal/FYI.h"
#include "PickJournal.h"
#include "SharedPickState.h"
#include "ShellMFC/Canvas/Canvas.h"
#include "ShellMFC/Editing/ListenDimHpr.h"
#include "ShellMFC/Views/CanvasInterface.h"
#include "TalvoDB/EditModes/EditModeMgr.h"
#include "TalvoDB/Picking/InPlaceFamily.h"
#include "TalvoDB/Views/DBViewRefreshEvent.h"
#include "TalvoUI/Commands/KillEditorCheck.h"
#include "TalvoUI/ModScope/SelectionUIOptions.h"
#include "TalvoUI/UIHelpers/EditModeMgrUI.h"

#include <tuple>
#include <utility>

namespace tlv {

namespace {

void dropCandidatesOfRefreshedView(const DBViewRefreshEvent& event)
{
    const CanvasInterface* active = CanvasInterface::getActiveCanvasInterface();
    // Without an active canvas the event's view is compared with a default `ElementId`.
    if (event.getDBViewId() == (active ? active->getDBViewId() : ElementId()))
        PickEditor::onAllElementsChanged();
}

void journalPressAndDragOnce()
{
    // The flag is not touched while a journal is playing, because the exchange is then not
    // reached. Once it is set, later editors return here.
    if (FYI::filePlaying() || std::exchange(sharedPickState().pressAndDragDirectiveSeen, true))
        return;
    const SelectionUIOptions* options = SelectionUIOptions::getSelectionUIOptions();
    PickDirective::allowPressAndDrag.drop(options && options->getDragOnSelection());
}

void dumpCandidate(const GenericCandidate* candidate, ADumpContext& context)
{
    // Filled by `appendDebugStr` inside the last test below, for candidates that are not a `Cand`.
    AString text;
    if (const Cand* found = kindCast<Cand>(candidate)) {
        found->getPick().dump(context);
        found->getGPick().dump(context);
    } else if (!candidate) {
        context.write(" -- NULL\n");
    } else if (candidate->appendDebugStr(&text).empty()) {
        context.write(" -- not a Pick\n");
    } else {
        context.printf(" %s\n", text);
    }
}

} // namespace

PickEditor::PickEditor(PickFilter* filter)
    : m_pickFilter(filter), m_viewRefreshObserver(observe<const DBViewRefreshEvent>(dropCandidatesOfRefreshedView))
{
    setTarget(GTarget::Control, GTarget::Element);
    // Taking back a drag is no reason to give up what was dragged.
    m_transaction.setEndOptions({.keepSelection = true});
    journalPressAndDragOnce();
}

PickEditor::~PickEditor()
{
    // The pre-highlight is shared and outlives this editor, so its contents would otherwise stay
    // behind.
    sharedPickState().preHilite.clearSelected();
}

const PickFilter* PickEditor::getDefaultPickFilterForCurrentADocState(const ADocument* document)
{
    if (!document)
        return nullptr;
    // Edit mode is asked first and wins over an in-place family. Null means that neither is active
    // or that the active one has no filter.
    if (EditModeMgr::inEditMode(document))
        return EditModeMgrUI::getActivePickFilter(document);
    return InPlaceFamily::isEditing(*document) ? InPlaceFamily::getPickFilter() : nullptr;
}

Selection* PickEditor::getSelectionToPreHilite()
{
    return &sharedPickState().preHilite;
}

void PickEditor::setTarget(GTarget a, GTarget b, GTarget c, GTarget d)
{
    // The union loses the order of preference, so the comparator keeps the targets one by one.
    m_target = a | b | c | d;
    m_comparator.setTargets(a, b, c, d);
}

GTarget PickEditor::getTarget(GTarget& a, GTarget& b, GTarget& c, GTarget& d) const
{
    m_comparator.getTargets(a, b, c, d);
    return m_target;
}

void PickEditor::setSelectionPtr(Selection* selection, SelectionMode mode)
{
    // Kept as a plain pointer here and in the comparator, so the selection must stay alive until
    // another one or null is set.
    m_selectionPtr = selection;
    m_selectionMode = mode;
    m_comparator.selection = selection;
}

void PickEditor::setListenDimHpr(Owner<ListenDimHpr> helper)
{
    if (helper && helper == m_listenDimHpr) {
        // Lets go of the object before throwing. `helper` would otherwise delete it on the way out
        // while `m_listenDimHpr` still holds it.
        std::ignore = helper.release();
        throw InvalidOperationException(FunctionId(), "An object cannot have two owners.");
    }
    m_listenDimHpr = std::move(helper);
}

void PickEditor::hilitingRedrawRequest()
{
    if (Canvas* canvas = getCanvas())
        canvas->redrawRequest(Redraw::Overlays);
}

void PickEditor::invalidateMousePosition()
{
    m_mousePositionValid = false;
    m_currentPointValid = false;
}

bool PickEditor::survives(const std::function<void()>& call)
{
    // Must be made before the call, which may destroy this editor. Afterwards only this local is
    // read, and on false the caller must not touch the editor again.
    const KillEditorCheck check(validateShared());
    call();
    return !check.wasKilled();
}

void PickEditor::dump(ADumpContext& context) const
{
    const Candidates& candidates = sharedCandidates();
    context.write("PickEditor:\n");
    context.printf("GTarget: 0x%x\n", static_cast<std::uint32_t>(m_target));
    context.printf("Candidates (curIdx: %d):\n", candidates.currentIndex());
    for (int index = 0; const auto& candidate : candidates.all()) {
        context.printf("candidate[%d]:\n", index++);
        dumpCandidate(candidate.get(), context);
    }
    if (!m_selectionPtr)
        return;
    context.write("Selection:\n");
    for (int index = 0; const Pick& pick : m_selectionPtr->getPicks()) {
        context.printf("pick[%d]:\n", index++);
        pick.dump(context);
    }
}

} // namespace tlv
