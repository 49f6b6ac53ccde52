#pragma once

#include "TalvoDB/Failures/FailureMessage.h"
#include "TalvoDB/Transactions/ChangeSet.h"

namespace tlv {

class TransactionPhase;

/// One entry of the undo or redo history.
struct UndoStep {
    AString name;
    ChangeSet changes;
    int revision = 0; ///< names the state of the model after the step
};

/// What the undo manager keeps for a transaction, sub-transaction or group while it is open.
struct OpenPhase {
    enum class Kind { Transaction, SubTransaction, Group };

    explicit OpenPhase(Kind kind) : kind(kind) {}

    Kind kind;
    TransactionPhase* owner = nullptr;
    ChangeSet changes; ///< all later than the newest undo step
    Arr<FailureMessage> failures;

    /// For a group: the number of undo steps before its own, and the redo steps that come back if it leaves none.
    std::size_t undoDepth = 0;
    OwnerArr<UndoStep> formerRedoSteps;
};

} // namespace tlv
