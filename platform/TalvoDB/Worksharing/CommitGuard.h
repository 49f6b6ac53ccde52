#pragma once

#include "TalvoDB/Document/DocumentEvents.h"

#include <functional>

namespace tlv {

/// Lets the owner of a workshared document refuse what the user may not change: `document.service<CommitGuard>()`.
/// Both answer true to go on; a refusal has told the user why.
struct CommitGuard {
    /// Asked once an outermost transaction is about to commit changes.
    std::function<bool(const ChangedIds& changes)> mayCommit;
    /// Asked before undo or redo exchanges the elements of a step.
    std::function<bool(const Arr<ElementId>& touched)> mayExchange;
};

} // namespace tlv
