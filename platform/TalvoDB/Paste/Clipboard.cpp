/*
 * Keeps the process's clipboards and fills them with a snapshot of chosen elements. Copying widens
 * the selection by picked parts and the pasted group, drops what cannot be copied, and only then
 * replaces the contents.
 */
#include "Clipboard.h"

#include "CopiedElements.h"
#include "CopyPasteFailures.h"
#include "PasteEditModeMgr.h"
#include "TalvoDB/Document/ADocument.h"

namespace tlv {

Clipboard* Clipboard::find(ClipboardType type)
{
    // Both are created at the first call and last as long as the process, so the pointers stay
    // valid between calls.
    static Clipboard user, programmatic;
    return type == ClipboardType::User ? &user : type == ClipboardType::Programmatic ? &programmatic : nullptr;
}

bool PasteHelper::canCopySubpicks(const ADocument* document, const Arr<ElementId>& ids, const Arr<Pick>& subpicks)
{
    const HashSet<ElementId> whole(ids.begin(), ids.end());
    bool any = false;
    for (const Pick& pick : subpicks) {
        // Picks that add nothing to the whole elements are skipped; if all are, the answer is
        // false.
        if (pick.isWholeElement() || whole.contains(pick.getElementId()))
            continue;
        const Element* element = document->getElement(pick.getElementId());
        if (!element || pick.isInLink() || !element->fact(copiedByItsParts))
            return false;
        any = true;
    }
    return any;
}

Err copyIdsToClipboard(ADocument* document, const DBView* view, Clipboard& clipboard, Set<ElementId> ids,
                       const CopyPasteOptions& options)
{
    for (const Pick& pick : options.subpicks)
        ids.insert(pick.getElementId());
    ids = withPastedGroupOpened(*document, std::move(ids));

    Set<ElementId> refused;
    std::erase_if(ids, [&](ElementId id) {
        const Element* element = document->getElement(id);
        // Ids without an element are dropped silently, while elements that refuse to be copied are
        // also collected for the failure.
        return !element || (!CopiedElements::canCopy(*element) && refused.insert(id).second);
    });
    if (!refused.empty() && !options.quiet) {
        FailureMessage failure(CopyPasteFailures::CannotCopyElements);
        failure.setFailingElements(std::move(refused));
        document->postFailure(failure);
    }
    // Returning here leaves the earlier contents of the clipboard in place.
    if (ids.empty())
        return Err::NotApplicable;

    clipboard.setCuttingEnvironment(std::make_shared<CopiedElements>(*document, view, ids));
    return Err::Success;
}

} // namespace tlv
