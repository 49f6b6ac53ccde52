// Journals from before version 1.555 were recorded when the press, not the click, selected. They are played that way.

#include "PickEditorClick.h"

#include "PickJournal.h"
#include "SharedPickState.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementType.h"
#include "TalvoDB/Naming/NamingHelper.h"
#include "TalvoDB/Picking/PickRules.h"

namespace tlv {

namespace {

struct OldGesture {
    bool buttonDown = false;
    bool completed = false;
    bool adding = false;
    bool clearsWhileAdding = false;
    bool onOnePick = false;
    bool onSeveralPicks = false;
    bool onSelected = false;
    /// The release belongs to the very press that selected the pick.
    bool justSelected = false;
    int selectedCount = 0;
};

std::pair<SelectionChange, SelectionIncrementMode> decideOldChange(const OldGesture& gesture)
{
    using Change = SelectionChange;
    using Mode = SelectionIncrementMode;
    if (gesture.buttonDown && gesture.onOnePick && !gesture.onSelected) {
        if (gesture.adding || gesture.selectedCount == 0)
            return {Change::Added, Mode::Add};
        return {Change::Reset, Mode::Replace};
    }
    if (gesture.completed && gesture.onSelected) {
        if (gesture.adding && !gesture.justSelected)
            return {Change::Removed, Mode::Remove};
        if (!gesture.adding && gesture.selectedCount > 1)
            return {Change::Reset, Mode::Replace};
    }
    if (gesture.buttonDown && gesture.onSeveralPicks)
        return {Change::Xored, gesture.adding ? Mode::Toggle : Mode::Replace};
    if (gesture.buttonDown && !gesture.onOnePick && gesture.selectedCount > 0 &&
        (!gesture.adding || gesture.clearsWhileAdding))
        return {Change::Cleared, Mode::Replace};
    return {Change::Unchanged, Mode::Replace};
}

void nameElementInRecord(ElementSelection& record, const Element* element, GTarget kind)
{
    if (!element)
        return;
    record.elementName = getStatusPromptName(*element, kind);
    record.viewTypeMatch = element->getType() && element->getType()->fact(isViewType);
}

} // namespace

EditorResult PickEditor::updateSelectionInOldJournal(MouseEvent* event)
{
    SharedPickState& shared = sharedPickState();
    const Click click = describeClick(*event);
    const Pick* pick = shared.candidates.currentPick();
    const bool onSelected = pick && m_selectionPtr->contains(*pick);
    auto [change, mode] = decideOldChange(
        {.buttonDown = click.buttonDown,
         .completed = click.completed,
         .adding = m_selectionMode < SelectionMode::ByModifierKeys ||
                   (m_selectionMode == SelectionMode::ByModifierKeys && event->has(MouseEvent::Control)),
         .clearsWhileAdding = m_selectionMode == SelectionMode::ToggleOrClear,
         .onOnePick = pick != nullptr,
         .onSeveralPicks = shared.candidates.current<MultiPickCand>() != nullptr,
         .onSelected = onSelected,
         .justSelected = onSelected && m_lastSelectedPick == *pick,
         .selectedCount = m_selectionPtr->size()});

    ElementSelection record(click.buttonDown);
    const GenericCandidate* candidate = shared.candidates.current();
    const bool onElement = candidate && !candidate->picks().empty();
    const GTarget kind = shared.candidates.currentTarget();
    if (onElement)
        nameElementInRecord(record, getADocument()->getElement(candidate->picks().front().getElementId()), kind);
    makeSelectionFromCurrentCandidate(&m_selectionIncrement);

    PasteEnd paste;
    std::optional<Pick> firstPick;
    if (change != SelectionChange::Unchanged) {
        if (!survives([&] { paste = endPasteOnClick(); }))
            return EditorResult::Killed;
        if (succeeded(paste.error) && !m_selectionIncrement.isEmpty() && !paste.ended)
            firstPick = *m_selectionIncrement.getPick(0);
        if (succeeded(paste.error) && !survives([this, mode = mode] { mergeIncrement(mode); }))
            return EditorResult::Killed;
    }
    if (paste.ended)
        updateDialogBarsAfterPaste();
    if (paste.tried)
        change = paste.ended ? SelectionChange::Cleared : SelectionChange::Unchanged;

    record.change = change;
    if (click.completed && !onElement && change == SelectionChange::Unchanged && m_lastSelectedPick)
        nameElementInRecord(record, getADocument()->getElement(m_lastSelectedPick->getElementId()),
                            shared.lastPickKind);
    recordOrCheck(record);

    const bool selected = click.buttonDown && (change == SelectionChange::Reset || change == SelectionChange::Added);
    m_lastSelectedPick = selected ? firstPick : std::nullopt;
    shared.lastPickKind = m_lastSelectedPick ? kind : GTarget::None;
    return change != SelectionChange::Unchanged || paste.tried ? announceChange(change, firstPick)
                                                               : EditorResult::Continue;
}

} // namespace tlv
