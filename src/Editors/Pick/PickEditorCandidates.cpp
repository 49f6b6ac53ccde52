/*
 * Finds what lies under the cursor and keeps the shared candidate list and the pre-highlight in
 * step with it. A move runs updateCandidates: rebuildCandidates empties the list and sets the ray,
 * getPicksAtMousePosition runs the picker, and createCandidatesFromGPicker turns its picks into
 * sorted candidates. The pre-highlight then passes from the old current candidate to the new one.
 * A tool's hooks run inside survives; when that answers false, the editor is gone and Killed must
 * be returned without touching a member. The list is shared between editors, so changes of the
 * model reach it through static functions.
 */
#include "PickEditor.h"

#include "Bedrock/Journal/BlockTimer.h"
#include "Bedrock/Journal/FYI.h"
#include "DrawKernel/View/GView.h"
#include "PickJournal.h"
#include "SharedPickState.h"
#include "SnagLib/DBPicker.h"
#include "SnagLib/SnapOverride.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/EditModes/EditModeMgr.h"
#include "TalvoDB/Picking/PickRules.h"
#include "TalvoDB/Views/DBView.h"

#include <algorithm>

namespace tlv {

namespace {

constexpr double slowPickSeconds = 0.1;

/// A control is out of reach while the user adds to or takes from the selection, and while a button is down.
bool hidesControls(const MouseEvent& event)
{
    // With Shift or Control held the answer is true whatever the buttons do. A held button alone
    // hides controls only when selectOnButtonDown() is false.
    return event.hasAny(MouseEvent::Shift | MouseEvent::Control) ||
           (event.hasAny(MouseEvent::LeftButton | MouseEvent::RightButton) && !selectOnButtonDown());
}

bool isControlCandidate(const GenericCandidate* candidate)
{
    const Cand* found = kindCast<Cand>(candidate);
    return found && found->isControl();
}

} // namespace

EditorResult PickEditor::processMouseMove(MouseEvent* event)
{
    // A repeat at the same point is skipped, even if the modifier keys differ. Code that needs a
    // rebuild without movement has to invalidate the position first, as adoptChild does.
    if (m_mousePositionValid && event->point == m_lastMouse.origin)
        return EditorResult::Continue;

    // Set before the candidates are rebuilt, so that hooks asking for the mode get the one that
    // belongs to this event.
    m_selectionIncrementMode = detectSelectionIncrementMode(event);
    // With m_keepCandidatesWhilePressed set, a pending press leaves the list alone, so what was
    // pressed stays current while the cursor moves off it.
    if (!m_keepCandidatesWhilePressed || !m_buttonDownPending) {
        if (const EditorResult result = updateCandidates(event); endsEditor(result))
            return result;
    }

    // What the hook answers is held back until the position is recorded and the drag test has run.
    // Only a killed editor leaves at once, because its members are gone.
    EditorResult result = EditorResult::Continue;
    if (!survives([&] { result = onMouseMove(event); }))
        return EditorResult::Killed;
    rememberMouse(*event);
    m_lastMouseX = event->x;
    m_lastMouseY = event->y;
    if (!startDragIfDue(event))
        return EditorResult::Killed;
    m_mousePositionValid = true;
    return result;
}

EditorResult PickEditor::processMouseLeave()
{
    if (getADocument() && getADocument()->fact(drawingImproper))
        return EditorResult::Continue;
    sharedCandidates().clear();
    sharedCandidates().forgetPassed();
    // Makes the next move count even if the cursor comes back at the very same point.
    m_mousePositionValid = false;
    if (Selection* preHilite = getSelectionToPreHilite()) {
        // Walks its own array of the picks, so a change to the pre-highlight during the calls
        // cannot upset the loop. This has to precede clearSelected, after which the selection no
        // longer tells which external picks were lit.
        for (const Pick& pick : Arr<Pick>(preHilite->getPicks())) {
            if (!pick.isWholeElement())
                preHiliteExternalCandidate(pick, OnOff::Off);
        }
        preHilite->clearSelected();
        hilitingRedrawRequest();
    }
    return EditorResult::Continue;
}

// Keeps the direction as the event gave it, whereas rebuildCandidates may reverse it for m_cursor.
// Without a view the previous transform stays.
void PickEditor::rememberMouse(const MouseEvent& event)
{
    m_lastMouse = {event.point, event.direction};
    if (const GView* view = getGView())
        m_lastViewTransform = view->getTrf();
}

// A null event, as endChildTransaction passes, looks again along the last cursor ray and journals
// nothing.
EditorResult PickEditor::updateCandidates(MouseEvent* event)
{
    Candidates& candidates = sharedCandidates();
    // Has to be a copy: the rebuild clears the list, and the old candidate is still needed
    // afterwards, both for the comparison and to turn its highlight off.
    const Owner<GenericCandidate> before =
        candidates.current() ? candidates.current()->copyGenericCandidate() : nullptr;

    EditorResult result = EditorResult::Continue;
    // The hook runs first, so a tool can still change its targets for this very search. If it
    // destroys the editor, the rebuild is not started.
    if (!survives([&] { preUpdateCandidates(event); }) || !survives([&] { result = rebuildCandidates(event); }))
        return EditorResult::Killed;

    bool tabbingChanged = false;
    // A result that already ends the editor is kept out of reset's reach by the null, so it cannot
    // be overwritten.
    if (!survives([&] { tabbingChanged = candidates.reset(*this, endsEditor(result) ? nullptr : &result); }))
        return EditorResult::Killed;
    if (event && (tabbingChanged || endsEditor(result)))
        event->journal();

    const GenericCandidate* current = candidates.current();
    if (current)
        setFocus();
    // A candidate that another editor left behind is current without being highlighted.
    if (!before || !current || !before->isEqual(*current) || sharedPickState().preHilite.isEmpty()) {
        // Off has to come before On, since the two may share picks. Going from {A, B} to {B}, this
        // order gives {} and then {B}; the reverse would add B and then remove both, leaving
        // nothing lit.
        preHiliteCandidate(before.get(), OnOff::Off);
        preHiliteCandidate(current, OnOff::On);
    }
    return result;
}

EditorResult PickEditor::rebuildCandidates(MouseEvent* event)
{
    sharedCandidates().clear();
    if (event) {
        // Such a view gets the opposite ray: a direction of (0, 0, -1) is searched as (0, 0, 1).
        const bool flipped = getDBView() && getDBView()->fact(flipsViewDirection);
        m_cursor = {event->point, flipped ? -event->direction : event->direction};
        m_currentPointValid = true;
    }
    const GView* view = getGView();
    // Before the first event there is no ray to search along, so a rebuild with a null event then
    // just leaves the list empty.
    if (!m_currentPointValid || !view || !getDBView())
        return EditorResult::Continue;
    sharedCandidates().buildIn(view);

    // The Control bit is dropped for this search only. m_target keeps it, so controls are found
    // again at the first update without the keys or buttons. A null event tells of no keys and
    // searches the full target.
    const GTarget target = event && hidesControls(*event) ? m_target & ~GTarget::Control : m_target;
    EditorResult result = EditorResult::Continue;
    if (DebugModes::CalculateTabbingAdjustments.isSet() && !survives([&] { rebuildAlternateCandidates(target); }))
        return EditorResult::Killed;
    if (!survives([&] { result = getPicksAtMousePosition(target); }))
        return EditorResult::Killed;
    if (event && hasAll(target, GTarget::Element | GTarget::ExternalData))
        updateExternalCandidates(*event);
    return result;
}

// Makes a complete extra pick with a comparator that ignores cut edges and moves the outcome to
// alternateCandidates, which leaves the shared list free for the usual pick that follows. The
// target searched is the same; only the ranking differs.
void PickEditor::rebuildAlternateCandidates(GTarget target)
{
    const PickComparator usual = m_comparator;
    GTarget a, b, c, d;
    m_comparator.getTargets(a, b, c, d);
    // Clears one bit in each ranked target: Element | CutEdge becomes Element, and CutEdge alone
    // becomes a target with no bits set.
    constexpr GTarget uncut = ~GTarget::CutEdge;
    m_comparator.setTargets(a & uncut, b & uncut, c & uncut, d & uncut);
    m_comparator.deferCutEdges = false;
    // The comparator is a member, so it is put back only if the editor still exists. The line
    // after it touches shared state alone and may run either way.
    if (survives([&] { getPicksAtMousePosition(target); }))
        m_comparator = usual;
    *sharedPickState().alternateCandidates.allForWrite() = sharedCandidates().takeAll();
}

// Only AsOptionsSay consults the user's setting. Of the other modes, Never turns interiors off and
// the rest turn them on; EveryFace also admits faces that otherwise disable face selection.
void PickEditor::applyFaceInteriorMode(GPicker& picker) const
{
    const bool asOptionsSay = m_pickFaceInterior == SelectFaceInteriors::AsOptionsSay;
    picker.setPickFaceInterior(asOptionsSay ? usePickFaceInterior() : m_pickFaceInterior != SelectFaceInteriors::Never);
    picker.setPickFacesThatDisableFaceSelection(m_pickFaceInterior == SelectFaceInteriors::EveryFace);
}

EditorResult PickEditor::getPicksAtMousePosition(GTarget target)
{
    const BlockTimer timer("PickEditor::getPicksAtMousePosition", DebugModes::TimeSnapping, slowPickSeconds);
    GPicker picker(*getGView(), m_cursor.origin);
    picker.setTarget(target);
    picker.setPickFilter(m_pickFilter);
    picker.setAllowDisplacedElements(m_allowDisplacedElements);
    picker.setAllowCompletePickingInTlxLinks(m_allowCompletePickingInTlxLinks);
    applyFaceInteriorMode(picker);
    // The picker has to be fully set up by now, as the traversal fills it according to these
    // settings.
    DBPicker(getADocument()).traverse(picker);
    return createCandidatesFromGPicker(picker);
}

// The list is filled in a fixed order: the picker's own candidates, sorted; the tool's additions;
// those that follow the current one; and last, after suppressed snaps are removed, the cut edges.
EditorResult PickEditor::createCandidatesFromGPicker(GPicker& picker)
{
    const BlockTimer timer("PickEditor::getPicksAtMousePosition -- candidate creation", DebugModes::TimeSnapping,
                           slowPickSeconds);
    // View and tolerance have to be set before the first candidate is added, because adding and
    // sorting both go through the comparator.
    m_comparator.setView(getDBView());
    m_comparator.localPickEps = picker.getGView().getGlobalPickEps_NON_PERSPECTIVE();
    GPicker cutEdgePicker(picker.getGView());
    PickComparator::separateCutEdgePicks(picker, cutEdgePicker);

    Candidates& candidates = sharedCandidates();
    addCandidatesOf(picker, candidates);

    EditorResult result = EditorResult::Continue;
    // The tool writes straight into the list that has just been sorted, and this method does not
    // sort that list again.
    if (!survives(
            [&] { result = addGenericCandidates(m_cursor.origin, m_cursor.direction, candidates.allForWrite()); }))
        return EditorResult::Killed;
    // A result that ends the editor skips the followers and leaves a note in the journal. The rest
    // of the list is still completed below.
    if (endsEditor(result))
        FYI::fyiComment(AString::format("Candidates: did not run addAfterCurrent, %d", static_cast<int>(result)));
    else if (!survives([&] { candidates.addAfterCurrent(*this); }))
        return EditorResult::Killed;
    removeSuppressedSnaps(candidates.allForWrite());

    // Cut edges are sorted among themselves in a list of their own, then placed one by one into
    // the main list by the comparator.
    Candidates cutEdges;
    addCandidatesOf(cutEdgePicker, cutEdges);
    for (Owner<GenericCandidate>& cutEdge : cutEdges.takeAll())
        candidates.add(std::move(cutEdge), m_comparator);
    return result;
}

void PickEditor::addCandidatesOf(const GPicker& picker, Candidates& list) const
{
    // What the running edit mode edits is no candidate as a whole, whatever this editor's filter says: the selection
    // would only drop it again.
    const Arr<ElementId> edited = EditModeMgr::getAllEditedElements(getADocument());
    // The loop counts because picks and GPicks run in parallel: the entries at one index describe
    // the same hit.
    for (std::size_t index = 0; index < picker.getPicks().size(); ++index) {
        const Pick& pick = picker.getPicks()[index];
        // Only the edited element as a whole is barred; picks on its parts stay candidates. The
        // creation may answer null, so add has to cope with an empty Owner.
        if (!pick.isWholeElement() || !contains(edited, pick.getElementId()))
            list.add(createCandidateFromPickAndGPick(picker.getGPicks().at(index), pick), m_comparator);
    }
    list.sort(m_comparator);
}

// Answers null when the element no longer exists, or when the pick is the whole of an element that
// declines to be picked so. Parts of such an element still become candidates.
Owner<Cand> PickEditor::createCandidateFromPickAndGPick(const GPick& gpick, const Pick& pick) const
{
    const Element* element = getADocument()->getElement(pick.getElementId());
    if (!element || (pick.isWholeElement() && element->fact(notPickedAsElement)))
        return nullptr;

    auto candidate = std::make_unique<Cand>(pick, gpick);
    if (m_pickClassifier)
        candidate->classifierRank = m_pickClassifier->classify(pick, *element);
    // The rank affects the order of candidates, so while an older journal plays it is left at its
    // default and the replay sees the order that was recorded.
    if (!JournalData::filePlayingIsOlderThan(PickVersion::elementRank))
        candidate->elementRank = element->fact(elementPickRank);
    return candidate;
}

void PickEditor::preHiliteCandidate(const GenericCandidate* candidate, OnOff onOff)
{
    if (!candidate || candidate->picks().empty() || (!m_preHiliteEnabled && !isControlCandidate(candidate)))
        return;
    const std::span<const Pick> picks = candidate->picks();
    const DBView* view = getDBView();
    // Visibility matters only for On. An element hidden since it was lit must still have its
    // highlight taken off.
    if (onOff == OnOff::On && isKind<Cand>(candidate) && !(view && view->isElementVisible(picks[0].getElementId())))
        return;

    Selection increment;
    increment.setSelectedPicks({picks.begin(), picks.end()});
    // Merging changes just this candidate's picks and leaves others in the shared pre-highlight
    // alone.
    sharedPickState().preHilite.mergeOtherIntoThis(&increment, onOff == OnOff::On ? SelectionIncrementMode::Add
                                                                                  : SelectionIncrementMode::Remove);
    if (const auto* external = kindCast<NonGeometricPickCand>(candidate); external && external->getServerId().isValid())
        preHiliteExternalCandidate(*increment.getPick(0), onOff);
    hilitingRedrawRequest();
}

void PickEditor::onElementsChanged(const Arr<ElementId>& ids, bool mayWait)
{
    SharedPickState& shared = sharedPickState();
    // All three conditions must hold for the change to be passed over; a caller with mayWait false
    // gets through even during a freeze.
    if (mayWait && shared.frozen && !PickDirective::dontFreezeCandidatesWhileSelecting.isInForce())
        return;

    const auto hasChanged = [&](const Pick& pick) { return contains(ids, pick.getElementId()); };
    // Runs backwards so that removeAt shifts only entries already visited. With three candidates
    // the body sees 2, 1 and 0; the index ends at -1, hence a signed type.
    for (int index = shared.candidates.size(); index-- > 0;) {
        const std::span<const Pick> picks = shared.candidates.all()[static_cast<std::size_t>(index)]->picks();
        if (std::ranges::none_of(picks, hasChanged))
            continue;
        // Has to happen before removeAt, because `picks` is a view into the candidate that is
        // removed there.
        if (!shared.preHilite.isEmpty() && *shared.preHilite.getPick(0) == picks.front())
            shared.preHilite.clearSelected();
        shared.candidates.removeAt(index);
    }
}

// Takes no notice of a freeze, unlike onElementsChanged.
void PickEditor::onAllElementsChanged()
{
    sharedCandidates().clear();
    sharedPickState().preHilite.clearSelected();
}

void PickEditor::clearCandidates(FriendOf<ImportInstanceQueryEditor>)
{
    sharedCandidates().clear();
}

ScopedValue<bool> PickEditor::freezeCandidatesUpdateScope(bool frozen) const
{
    // The flag lies in the shared state, so a freeze by one editor also holds for the static
    // onElementsChanged.
    return {sharedPickState().frozen, frozen};
}

const Pick* PickEditor::getCurrentCandidate() const
{
    return currentCandidateIsControl() ? nullptr : sharedCandidates().currentPick();
}

// The copy belongs to the caller and outlives the next rebuild of the list.
Owner<Pick> PickEditor::getCurrentCandidateCopy() const
{
    const Pick* pick = getCurrentCandidate();
    return pick ? pick->copy() : nullptr;
}

const GenericCandidate* PickEditor::getCurrentGenericCandidate() const
{
    return currentCandidateIsControl() ? nullptr : sharedCandidates().current();
}

bool PickEditor::currentCandidateIsControl() const
{
    return sharedCandidates().currentControl() != nullptr;
}

// Candidates that are no Cand are left out even when controls are wanted, so `out` can be shorter
// than the list.
void PickEditor::getCandidates(Arr<const Pick*>* out, bool skipControls) const
{
    out->clear();
    for (const auto& listed : sharedCandidates().all()) {
        const Cand* candidate = kindCast<Cand>(listed.get());
        if (candidate && !(skipControls && candidate->isControl()))
            out->push_back(&candidate->getPick());
    }
}

// Takes candidates of every kind, unlike getCandidates, but leaves controls out unconditionally.
void PickEditor::getAllGenericCandidates(Arr<const GenericCandidate*>* out) const
{
    out->clear();
    for (const auto& listed : sharedCandidates().all()) {
        if (!isControlCandidate(listed.get()))
            out->push_back(listed.get());
    }
}

} // namespace tlv
