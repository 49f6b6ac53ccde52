/*
 * Forwards notices of changed elements to PickEditor's static functions, and the ending of paste
 * modes to free functions. Those free functions share their names with the methods, so the tlv::
 * qualifier keeps each method from calling itself.
 */
#include "DLLAccess_TalvoUIImpl.h"

#include "TalvoUI/Editors/Pick/PasteModeEnding.h"
#include "TalvoUI/Editors/Pick/PickEditor.h"

namespace tlv {

void DLLAccess_TalvoUIImpl::onPickedElementsChanged(const Arr<ElementId>& ids, bool mayWait)
{
    PickEditor::onElementsChanged(ids, mayWait);
}

void DLLAccess_TalvoUIImpl::onAllPickedElementsChanged()
{
    PickEditor::onAllElementsChanged();
}

const Pick* DLLAccess_TalvoUIImpl::getCurrentCandidate(const Editor* editor)
{
    // The cast gives null for a null editor as well as for one of another type, so both end in a
    // null candidate.
    const auto* pickEditor = dynamic_cast<const PickEditor*>(editor);
    return pickEditor ? pickEditor->getCurrentCandidate() : nullptr;
}

Err DLLAccess_TalvoUIImpl::endPasteModeIfApplicable(ADocument* document, ElementId view, GView* gView, bool* ended)
{
    return tlv::endPasteModeIfApplicable(document, view, gView, ended);
}

Err DLLAccess_TalvoUIImpl::endPasteEditModeIfApplicable(ADocument* document, ElementId view, GView* gView, bool* ended)
{
    return tlv::endPasteEditModeIfApplicable(document, view, gView, ended);
}

} // namespace tlv
