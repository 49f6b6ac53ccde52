#include "PickEditorClick.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Journal/BlockTimer.h"
#include "DrawKernel/View/GView.h"
#include "PasteModeEnding.h"
#include "PickJournal.h"
#include "SharedPickState.h"
#include "ShellMFC/Contextual/ContextualUIRefreshScope.h"
#include "ShellMFC/Editing/JournalDataSelection.h"
#include "ShellMFC/Views/CanvasUtil.h"
#include "SnagLib/SnapOverride.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Paste/PasteEditModeMgr.h"
#include "TalvoDB/Picking/PickRules.h"
#include "TalvoDB/Selection/SelectionHistory.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"

#include <algorithm>
#include <utility>

namespace tlv {

namespace {

bool holdsOnlyThePastedGroup(const ADocument* document)
{
    const ModScope* scope = ModScopeUtil::getModScopeOrNull(document);
    return scope && document->getPasteModeState() >= PasteModeState::Editing && scope->size() == 1 &&
           scope->contains(document->getPasteModeGroupId());
}

void clearConstraintAlarms(const DBView* view)
{
    if (view && view->fact(revealConstraintsMode))
        CanvasUtil::clearAlarmHilitingInAllCanvases(view->getDocument());
}

} // namespace

EditorResult withSnapOverrideEnding(EditorResult result)
{
    if (endsEditor(result))
        clearSnapOverride();
    return result;
}

SelectionIncrementMode PickEditor::detectSelectionIncrementMode(const MouseEvent* event)
{
    if (event->has(MouseEvent::Control))
        return event->has(MouseEvent::Shift) ? SelectionIncrementMode::Toggle : SelectionIncrementMode::Add;
    return event->has(MouseEvent::Shift) ? SelectionIncrementMode::Remove : SelectionIncrementMode::Replace;
}

EditorResult PickEditor::processLButtonDown(MouseEvent* event)
{
    m_startSelectionTime = getTickCount();

    // The press takes the candidate that the user sees, unless the document's graphics depend on the exact place.
    const bool needsExactPlace = getADocument() && getADocument()->fact(newStyleFamilyDocument);
    const bool samePlace = m_mousePositionValid && vecAlmostEqual(event->point, m_lastMouse.origin) && getGView() &&
                           getGView()->getTrf() == m_lastViewTransform;
    rememberMouse(*event);
    if (!sharedCandidates().current() || !m_currentPointValid || (needsExactPlace && !samePlace)) {
        if (const EditorResult result = updateCandidates(event); endsEditor(result))
            return result;
    }

    beginPress(*event);
    sharedCandidates().journalComment();
    processSnapForJournaling();

    EditorResult result = EditorResult::Continue;
    if (doControlHandling(ClickType::Press, event, &result))
        return result;
    result = updateSelection(event);
    if (!endsEditor(result)) {
        updatePickForDrag();
        result = onLButtonDown(event);
    }
    return withSnapOverrideEnding(result);
}

EditorResult PickEditor::processLButtonUp(MouseEvent* event)
{
    return withSnapOverrideEnding(finishClick(event, &Editor::onLButtonUp));
}

EditorResult PickEditor::finishClick(MouseEvent* event, EditorResult (Editor::*hook)(MouseEvent*))
{
    sharedCandidates().journalComment();
    EditorResult result = updateSelection(event);
    if (endsEditor(result) || (result = updateCandidates(event)) == EditorResult::Killed)
        return result;
    m_pickForDrag.reset();
    m_buttonDownPending = false;
    return endsEditor(result) ? result : (this->*hook)(event);
}

EditorResult PickEditor::processRButtonDown(MouseEvent* event)
{
    const bool selectsAtPress = m_selectOnRightClick && pressAndDragAllowed(*event);
    if (!selectsAtPress && !selectOnButtonDown()) {
        beginPress(*event);
        const EditorResult result = updateCandidates(event);
        return endsEditor(result) ? result : onRButtonDown(event);
    }

    if (m_selectOnRightClick) {
        event->clear(MouseEvent::Control);
        const EditorResult result = sharedCandidates().current() ? updateSelection(event) : EditorResult::Continue;
        if (endsEditor(result))
            return result;
    }
    m_buttonDownPending = false;
    return onRButtonDown(event);
}

EditorResult PickEditor::processRButtonUp(MouseEvent* event)
{
    if (!m_selectOnRightClick || selectOnButtonDown())
        return onRButtonUp(event);

    // The context menu is for the selection as it stands, when that is what was clicked, or when nothing was.
    event->clear(MouseEvent::Shift | MouseEvent::Control);
    const Pick* pick = getCurrentCandidate();
    if (m_selectionPtr && (pick ? m_selectionPtr->contains(*pick) : !m_selectionPtr->isEmpty()))
        m_buttonDownPending = false;
    return withSnapOverrideEnding(finishClick(event, &Editor::onRButtonUp));
}

void PickEditor::processAbortEditor()
{
    if (m_selectionPtr && !DebugModes::DumpOpt_KeepArrowToolSelection.isSet() &&
        !holdsOnlyThePastedGroup(getADocument())) {
        pushCurrentSelectionToHistory();
        if (auto* scope = dynamic_cast<ModScope*>(m_selectionPtr))
            scope->updateTempElementsForClear();
        hilitingRedrawRequest();
    }
    preHiliteCandidate(sharedCandidates().current(), OnOff::Off);
    sharedCandidates().clear();
    if (std::exchange(m_transactionCommandId, CoreId()).isValid())
        m_transaction.rollBack();
    clearSnapOverride();
    onAbortEditor();
}

void PickEditor::makeSelectionFromCurrentCandidate(Selection* out) const
{
    const GenericCandidate* candidate = getCurrentGenericCandidate();
    Arr<Pick> picks;
    if (candidate)
        picks.assign(candidate->picks().begin(), candidate->picks().end());

    const bool spansElements = std::ranges::any_of(
        picks, [&](const Pick& pick) { return pick.getElementId() != picks.front().getElementId(); });
    if (spansElements) {
        for (Pick& pick : picks)
            pick = Pick(pick.getElementId());
    }
    out->setSelectedPicks(picks);
}

EditorResult PickEditor::updateSelection(MouseEvent* event)
{
    if (!m_selectionPtr || !getADocument())
        return EditorResult::Continue;
    const ContextualUIRefreshScope oneRefresh;
    const ScopedValue frozen = freezeCandidatesUpdateScope(true);
    if (selectOnButtonDown())
        return updateSelectionInOldJournal(event);

    const Click click = describeClick(*event);
    if (!click.buttonDown && !m_buttonDownPending) {
        clearConstraintAlarms(getDBView());
        return EditorResult::Continue;
    }

    const bool byKeys = m_selectionMode == SelectionMode::ByModifierKeys;
    if (!byKeys || click.completed || click.pressAndDrag || click.dragStart)
        makeSelectionFromCurrentCandidate(&m_selectionIncrement);
    if (m_selectionIncrement.isEmpty())
        clearConstraintAlarms(getDBView());
    if (click.buttonDown)
        sharedPickState().lastPickKind = sharedCandidates().currentTarget();
    m_selectionIncrementMode = chooseIncrementMode(*event);
    SelectionChange change = decideChange(click);

    PasteEnd paste;
    const Pick* pressed = sharedCandidates().currentPick();
    const bool pressedElsewhere = click.buttonDown && !(pressed && m_selectionPtr->contains(*pressed));
    if (pressedElsewhere && !survives([&] { paste = endPasteOnClick(); }))
        return EditorResult::Killed;
    if (paste.tried && !paste.ended)
        change = SelectionChange::Unchanged;

    if (m_selectionIncrementMode <= SelectionIncrementMode::Add)
        removePicksOfMissingElements(&m_selectionIncrement, getADocument());
    removePicksOfMissingElements(m_selectionPtr, getADocument());

    const bool mergesAnyway =
        byKeys && click.completed && JournalData::filePlayingIsOlderThan(PickVersion::pressAndDrag);
    std::optional<Pick> firstPick;
    if (succeeded(paste.error) && (change != SelectionChange::Unchanged || mergesAnyway)) {
        if (!m_selectionIncrement.isEmpty())
            firstPick = *m_selectionIncrement.getPick(0);
        if (!survives([&] { mergeIncrementAndJournal(); }))
            return EditorResult::Killed;
    }

    if (!click.buttonDown)
        sharedPickState().lastPickKind = GTarget::None;
    if (paste.ended) {
        updateDialogBarsAfterPaste();
        return announceChange(SelectionChange::Cleared, std::nullopt);
    }
    return change != SelectionChange::Unchanged || paste.tried ? announceChange(change, firstPick)
                                                               : EditorResult::Continue;
}

PickEditor::Click PickEditor::describeClick(const MouseEvent& event) const
{
    const bool down = event.has(MouseEvent::LeftButton) || (m_selectOnRightClick && event.has(MouseEvent::RightButton));
    return {.buttonDown = down,
            .completed = !down && !m_mouseMoved,
            .pressAndDrag = pressAndDragAllowed(event),
            .dragStart = event.isMove()};
}

SelectionIncrementMode PickEditor::chooseIncrementMode(const MouseEvent& event) const
{
    if (m_selectionMode == SelectionMode::ByModifierKeys)
        return detectSelectionIncrementMode(&event);
    if (m_selectionMode == SelectionMode::Single ||
        (m_selectionMode == SelectionMode::ToggleOrClear && m_selectionIncrement.isEmpty()))
        return SelectionIncrementMode::Replace;
    const bool isOneMore = m_selectionIncrement.size() == 1 && !m_selectionPtr->contains(m_selectionIncrement);
    return isOneMore ? SelectionIncrementMode::Add : SelectionIncrementMode::Toggle;
}

SelectionChange PickEditor::decideChange(const Click& click) const
{
    using enum SelectionChange;
    if (m_selectionMode != SelectionMode::ByModifierKeys)
        return click.buttonDown ? changeByIncrementMode() : Unchanged;

    const bool somethingElse = !m_selectionIncrement.isEmpty() && !m_selectionPtr->isEqual(m_selectionIncrement);
    if (!click.pressAndDrag) {
        if (click.completed)
            return changeByIncrementMode();
        return click.buttonDown && click.dragStart && somethingElse ? Reset : Unchanged;
    }

    // A press on one of several selected elements keeps them all for a drag; only a click narrows them down.
    const bool alreadySelected = m_selectionPtr->contains(m_selectionIncrement);
    if (!click.buttonDown)
        return click.completed && somethingElse && alreadySelected ? Reset : Unchanged;
    if (m_selectionIncrement.isEmpty())
        return m_selectionPtr->isEmpty() ? Unchanged : Cleared;
    return alreadySelected ? Unchanged : Reset;
}

SelectionChange PickEditor::changeByIncrementMode() const
{
    using enum SelectionChange;
    const bool nothingPicked = m_selectionIncrement.isEmpty();
    const bool alreadySelected = m_selectionPtr->contains(m_selectionIncrement);
    switch (m_selectionIncrementMode) {
    case SelectionIncrementMode::Replace:
        return m_selectionPtr->isEqual(m_selectionIncrement) ? Unchanged : nothingPicked ? Cleared : Reset;
    case SelectionIncrementMode::Add:
        return alreadySelected ? Unchanged : Added;
    case SelectionIncrementMode::Remove:
        return nothingPicked ? Unchanged : Removed;
    case SelectionIncrementMode::Toggle:
        return nothingPicked ? Unchanged : alreadySelected ? Removed : Added;
    }
    return Unchanged;
}

bool PickEditor::pickEditorShouldEndPasteOnSelChange() const
{
    return !getADocument() || getADocument()->getPasteModeState() != PasteModeState::Editing;
}

PickEditor::PasteEnd PickEditor::endPasteOnClick()
{
    PasteEnd paste;
    paste.tried =
        pickEditorShouldEndPasteOnSelChange() && getADocument()->getPasteModeState() >= PasteModeState::Placed;
    if (paste.tried && survives([&] { PasteEditModeMgr::testPEMOnFinishPaste(getADocument()); }))
        paste.error = tlv::endPasteModeIfApplicable(getADocument(), getDBViewId(), getGView(), &paste.ended);
    return paste;
}

void PickEditor::endPasteModeIfApplicable() const
{
    const std::weak_ptr<const Editor> self = weak_from_this();
    bool ended = false;
    tlv::endPasteModeIfApplicable(getADocument(), getDBViewId(), getGView(), &ended);
    if (ended && !self.expired())
        updateDialogBarsAfterPaste();
}

void PickEditor::mergeIncrement(SelectionIncrementMode mode)
{
    if (mode == SelectionIncrementMode::Replace)
        pushCurrentSelectionToHistory();
    ModScope::mergeSelectionsAndUpdateTempElements(m_selectionPtr, &m_selectionIncrement, mode,
                                                   TempElemUpdateContext(getDBViewId(), getGView()));
}

void PickEditor::mergeIncrementAndJournal()
{
    JournalDataSelection record(m_startSelectionTime, sharedPickState().lastPickKind);
    record.setSelectionIncrement(m_selectionIncrementMode, m_selectionIncrement);
    if (DebugModes::CalculateTabbingAdjustments.isSet())
        adjustTabbingForJournal(sharedCandidates().current<Cand>());
    if (!survives([&] { mergeIncrement(m_selectionIncrementMode); }))
        return;
    record.setResultingSelection(*m_selectionPtr);
    record.recordOrCheck();
}

EditorResult PickEditor::announceChange(SelectionChange change, const std::optional<Pick>& firstPick)
{
    const bool grewInView = (change == SelectionChange::Reset || change == SelectionChange::Added) && firstPick &&
                            getDBView() && getDBView()->isElementVisible(firstPick->getElementId());
    if (grewInView)
        hilitingRedrawRequest();
    else
        getADocument()->updateAllViews();

    if (!survives([&] { onSelectionChanged(change, firstPick ? &*firstPick : nullptr); })) {
        dbgWarn("editor got killed in PickEditor::updateSelection. quitting.");
        return EditorResult::Killed;
    }
    m_pickForDrag.reset();
    return EditorResult::Continue;
}

void PickEditor::pushCurrentSelectionToHistory() const
{
    if (m_storeSelectionHistory && !m_selectionPtr->isEmpty() && getADocument())
        getADocument()->service<SelectionHistory>().acquireLast(m_selectionPtr);
    else
        m_selectionPtr->clearSelected();
}

} // namespace tlv
