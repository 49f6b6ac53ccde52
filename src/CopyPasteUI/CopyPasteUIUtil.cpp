/*
 * Copies whole elements and picked parts to a clipboard inside a transaction of its own. Calls
 * that have nothing to do, or cannot work, are turned away before the transaction starts. Within
 * it, onCopyIds first posts what cannot be copied, then hands the rest to copyIdsToClipboard and
 * commits. Returns between start and commit leave the transaction uncommitted.
 */
#include "CopyPasteUIUtil.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Paste/Clipboard.h"
#include "TalvoDB/Paste/CopyPasteFailures.h"
#include "TalvoDB/Selection/Selection.h"
#include "TalvoDB/Transactions/UndoMgr.h"

#include <algorithm>

namespace tlv {
namespace {

const AString copyTransactionName = registerTransaction("ElementCutting_1");

// True when at least one pick is in a link and at least one is not. An empty list gives false.
bool mixesProjectAndLink(const Arr<Pick>& picks)
{
    return std::ranges::any_of(picks, &Pick::isInLink) && !std::ranges::all_of(picks, &Pick::isInLink);
}

void reportIncompleteElements(ADocument& document, const Set<ElementId>& whole, const Arr<Pick>& subpicks)
{
    Set<ElementId> incomplete;
    for (const Pick& pick : subpicks) {
        const ElementId id = pick.getElementId();
        // Skips elements that are copied whole anyway and ids that are not valid in this document.
        // With parts of 5 and 7 picked and 7 also selected whole, just 5 is reported, and once
        // however many of its parts were picked.
        if (!pick.isWholeElement() && !whole.contains(id) && document.isElementValid(id))
            incomplete.insert(id);
    }
    if (incomplete.empty())
        return;
    FailureMessage failure(CopyPasteFailures::CannotCopyIncompleteElementWarn);
    failure.setFailingElements(std::move(incomplete));
    document.postFailure(failure);
}

} // namespace

Err onCopyIds(ADocument* document, const DBView* view, ClipboardType type, const Arr<ElementId>& ids,
              bool keepSelection, const Arr<Pick>* subpicks, bool* copied)
{
    // Reset first, because several returns below report success without having copied.
    if (copied)
        *copied = false;
    // Comes before the null checks, so this type succeeds even without a document.
    if (type == ClipboardType::None)
        return Err::Success;
    Clipboard* clipboard = Clipboard::find(type);
    if (!clipboard || !document)
        return Err::Failure;
    const bool hasSubpicks = subpicks && !subpicks->empty();
    if (ids.empty() && !hasSubpicks)
        return Err::Success;
    if (!document->getUndoMgr().isTransactionStateClean(true)) {
        dbgWarn("Dirty transaction while yanking!");
        return Err::Failure;
    }

    const bool canCopySubpicks = hasSubpicks && PasteHelper::canCopySubpicks(document, ids, *subpicks);
    // Moved into the copy further down, so the report on incomplete elements has to read it before
    // that.
    Set<ElementId> whole = makeIdSet(ids);
    Transaction transaction(TransactionIdentity(copyTransactionName), document);
    // At most one of the two failures is posted. A mixture of project and link picks is reported
    // even when the parts can be copied, and then takes the place of the report on incomplete
    // elements.
    if (hasSubpicks && !ids.empty() && mixesProjectAndLink(*subpicks))
        document->postFailure(FailureMessage(CopyPasteFailures::CannotCopyFromProjectAndLink));
    else if (hasSubpicks && !canCopySubpicks)
        reportIncompleteElements(*document, whole, *subpicks);
    // With no whole element and no usable part nothing is left to copy: this counts as success,
    // with `copied` still false.
    if (ids.empty() && !canCopySubpicks)
        return Err::Success;

    // The pointer is followed only when canCopySubpicks holds, which implies that it is not null
    // and its list not empty.
    const CopyPasteOptions options{.quiet = type == ClipboardType::Programmatic,
                                   .subpicks = canCopySubpicks ? *subpicks : Arr<Pick>()};
    if (const Err err = copyIdsToClipboard(document, view, *clipboard, std::move(whole), options); failed(err))
        return err;
    if (copied)
        *copied = true;
    transaction.setEndOptions({.keepSelection = keepSelection});
    transaction.commit();
    return Err::Success;
}

} // namespace tlv
