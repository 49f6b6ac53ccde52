/*
 * Takes a document out of paste mode in one transaction, then tidies up according to how that
 * went. The two entry points differ only in the states they act on; otherwise they answer Success
 * with `ended` false. The outcome of the transaction decides whether the caller must wait, the
 * paste continues, or the selection is cleared and the undo steps are merged.
 */
#include "PasteModeEnding.h"

#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Progress/ProgressNotifierManager.h"
#include "Bedrock/Resources/ResourceId.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Paste/Clipboard.h"
#include "TalvoDB/Transactions/TransactionDebug.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"

namespace tlv {

namespace {

const AString endPasteTransactionName = registerTransaction("PickUI_2");
constexpr ResourceId endPasteUndoName{"IDS_END_PASTE", 38945};

/// The numbers are those of the trace in the journal.
enum class PasteOutcome { AwaitsFailures = 1, Over = 2, GoesOn = 3 };

/// Answers the error of the model, and in `outcome` how things stand afterwards.
Err releasePasteInTransaction(ADocument& document, PasteOutcome* outcome)
{
    // State and group are read first, because leaving paste mode changes what the document
    // answers.
    const PasteModeState state = document.getPasteModeState();
    const ElementId group = document.getPasteModeGroupId();

    Transaction transaction(TransactionIdentity(endPasteTransactionName), &document, endPasteUndoName);
    transaction.setEndOptions({.keepSelection = true});
    const Err err = document.setPasteMode(PasteModeState::None);
    if (succeeded(err))
        Clipboard::find(ClipboardType::Programmatic)->clear();
    // The commit can fail although `setPasteMode` succeeded, so `err` alone doesn't tell whether
    // the paste is over.
    const bool committed =
        (succeeded(err) ? transaction.commit() : transaction.rollBack()) == TransactionStatus::Committed;

    const bool goesOn = !committed && document.isElementValid(group);
    // This takes precedence over `goesOn`: a commit still held up by failures is not Committed
    // either, and the group may still be valid.
    const bool awaitsFailures = succeeded(err) && state == PasteModeState::Editing && document.isInFailureMode();
    *outcome = awaitsFailures ? PasteOutcome::AwaitsFailures : goesOn ? PasteOutcome::GoesOn : PasteOutcome::Over;
    return err;
}

Err endPasteModeInTransaction(ADocument& document, ElementId viewId, GView* gView, bool* ended)
{
    const bool wasEditing = document.getPasteModeState() == PasteModeState::Editing;
    // The group is needed after the release too, for merging the undo steps.
    const ElementId group = document.getPasteModeGroupId();
    // Three passes over the pasted elements: each leaves the group, is regenerated, and has its place checked by the
    // warnings about identical instances.
    const ProgressScope progress(AString::loadString(ResourceId("IDS_FINISHING_PASTE")),
                                 3 * document.elements().membersOf(group).size());
    PasteOutcome outcome = PasteOutcome::Over;
    const Err err = releasePasteInTransaction(document, &outcome);
    // The letter follows `err` and not the commit, so "C" can appear together with outcome 3.
    if (DebugModes::TransactionDebug.isSet())
        FYI::fyiComment(AString::format("TXS;%hs;PickUI;%d", succeeded(err) ? "C" : "A", static_cast<int>(outcome)));

    // Selection and undo steps stay as they are while the failures are open.
    if (outcome == PasteOutcome::AwaitsFailures)
        return Err::Pending;
    if (outcome == PasteOutcome::GoesOn) {
        if (!wasEditing)
            ModScope::resetSelectionForPaste(&document, viewId, gView);
        // `err` may be Success here, when only the commit failed; `ended`, still false, shows that
        // the paste goes on.
        return err;
    }
    ModScopeUtil::getModScope(&document)->clearSelected();
    document.getUndoMgr().mergeStepsSinceAdding(group);
    // A failed release whose group is gone also gets here, and leaves `ended` false.
    if (ended)
        *ended = succeeded(err);
    return err;
}

} // namespace

Err endPasteModeIfApplicable(ADocument* document, ElementId viewId, GView* gView, bool* ended)
{
    if (ended)
        *ended = false;
    // The comparison relies on the order of the enumerators: Placed and those after it qualify.
    const bool applies = document && document->getPasteModeState() >= PasteModeState::Placed;
    return applies ? endPasteModeInTransaction(*document, viewId, gView, ended) : Err::Success;
}

Err endPasteEditModeIfApplicable(ADocument* document, ElementId viewId, GView* gView, bool* ended)
{
    if (ended)
        *ended = false;
    const bool applies = document && document->getPasteModeState() == PasteModeState::Editing;
    return applies ? endPasteModeInTransaction(*document, viewId, gView, ended) : Err::Success;
}

} // namespace tlv
