#pragma once

#include "TalvoDB/Document/DocumentEvents.h"

#include <functional>
#include <memory>

namespace tlv {

class Element;

/// Lets the owner of a workshared document refuse what the user may not change: `document.service<CommitGuard>()`.
/// Both answer true to go on; a refusal has told the user why.
struct CommitGuard {
    /// A copy of an element, in no document, as it was before the change; null for one that the change added.
    using ElementBefore = std::function<std::unique_ptr<Element>(ElementId)>;

    /// Asked once an outermost transaction is about to commit changes.
    std::function<bool(const ChangedIds& changes, const ElementBefore& before)> mayCommit;
    /// Asked before undo or redo exchanges the elements of a step.
    std::function<bool(const Arr<ElementId>& touched)> mayExchange;
};

} // namespace tlv
