#include "PickEditor.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Journal/FYI.h"
#include "SharedPickState.h"
#include "ShellMFC/Editing/ListenDimHpr.h"
#include "TalvoDB/Document/ADocument.h"

namespace tlv {

EditorResult PickEditor::processChar(unsigned character, MouseEvent* event, bool* handled)
{
    Candidates& candidates = sharedCandidates();
    candidates.journalComment();
    EditorResult result = candidates.current() ? EditorResult::Continue : updateCandidates(event);
    if (endsEditor(result))
        return result;

    const bool shift = event->has(MouseEvent::Shift);
    const bool control = event->has(MouseEvent::Control);
    if (character == Char::Tab && !shift && !candidates.isEmpty()) {
        result = candidates.addAfterCurrent(*this);
        if (endsEditor(result)) {
            *handled = true;
            return result;
        }
    }

    const auto typed = [&](std::shared_ptr<Editor>* child, EditorResult* answer) {
        return character != Char::Space &&
               m_listenDimHpr->onChar(character, shift, control, getCanvasInterface(), child, answer, handled);
    };
    if (const std::optional<EditorResult> answer = offerToListenDimHpr(typed))
        return *answer;

    if (character != Char::Tab || control || candidates.size() < 2)
        return onChar(character, event, handled);
    *handled = true;
    return cycleCandidates(event);
}

std::optional<EditorResult> PickEditor::offerToListenDimHpr(const ListenerCall& call)
{
    if (!m_listenDimHpr)
        return std::nullopt;
    std::shared_ptr<Editor> child;
    EditorResult result = EditorResult::Continue;
    bool taken = false;
    if (!survives([&] { taken = call(&child, &result); }))
        return EditorResult::Killed;
    if (!taken)
        return std::nullopt;
    if (child)
        linkSubEditor(&child);
    return result;
}

EditorResult PickEditor::cycleCandidates(MouseEvent* event)
{
    Candidates& candidates = sharedCandidates();
    preHiliteCandidate(candidates.current(), OnOff::Off);
    if (!survives([&] { event->has(MouseEvent::Shift) ? candidates.previous() : candidates.next(*this); }))
        return EditorResult::Killed;
    preHiliteCandidate(candidates.current(), OnOff::On);
    processSnapForJournaling();
    return onTab(event, m_cursor.direction);
}

EditorResult PickEditor::onTab(MouseEvent* event, const XYZ&)
{
    bool handled = true;
    return onChar(Char::Tab, event, &handled);
}

void PickEditor::processSnapForJournaling() const
{
    if (const GenericCandidate* candidate = sharedCandidates().current(); candidate && m_journalsCandidates)
        candidate->matchCandidate();
}

EditorResult PickEditor::processMetaKey(unsigned key, bool down, MouseEvent* event)
{
    m_selectionIncrementMode = detectSelectionIncrementMode(event);
    const EditorResult result = updateCandidates(event);
    return endsEditor(result) ? result : onMetaKey(key, down, event);
}

void PickEditor::processCommand(CoreId command, bool* handled, EditorResult* result)
{
    if (!handled)
        return dbgWarn("pHandled should not been nullptr in processCommand!");

    const auto offerTo = [&](auto* receiver, const char* call) {
        if (*handled || !receiver || survives([&] { *handled = receiver->onCommand(command, result); }))
            return true;
        if (result)
            *result = EditorResult::Killed;
        FYI::fyiComment(AString::format("Got killed in PickEditor::processCommand during %s, quitting.", call));
        return false;
    };
    if (offerTo(this, "onCommand") && offerTo(m_commandHelper, "getCommandPickEditorHelper()->onCommand") && *handled)
        forgetGesture();
}

bool PickEditor::processUpdateCommand(CoreId command, ActionUI* ui)
{
    return onUpdateCommand(command, ui) || (m_commandHelper && m_commandHelper->onUpdateCommand(command, ui));
}

void PickEditor::forgetGesture()
{
    invalidateMousePosition();
    m_buttonDownPending = false;
}

const Pick* PickEditor::getCommandPick(const Pick** selectedPick) const
{
    if (selectedPick)
        *selectedPick = nullptr;
    const ADocument* document = getADocument();
    if (!document)
        return nullptr;
    const Pick* underCursor = sharedCandidates().currentPick();
    if (!m_selectionPtr || m_selectionPtr->size() != 1)
        return underCursor;

    const Pick* selected = m_selectionPtr->getPick(0);
    const Element* element = underCursor ? document->getElement(underCursor->getElementId()) : nullptr;
    if (!element || !(element->isTransient() || m_selectionPtr->contains(element->getId())))
        return selected;
    if (selectedPick && selected->getElementId() != element->getId())
        *selectedPick = selected;
    return underCursor;
}

const Pick* PickEditor::getContextMenuPick() const
{
    if (!sharedCandidates().current())
        return m_selectionPtr && m_selectionPtr->size() == 1 ? m_selectionPtr->getPick(0) : nullptr;
    const Pick* pick = sharedCandidates().currentPick();
    return pick && (currentCandidateIsControl() || !m_selectionPtr || m_selectionPtr->contains(*pick)) ? pick : nullptr;
}

} // namespace tlv
