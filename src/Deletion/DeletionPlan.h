#pragma once

#include "Bedrock/Core/IdSet.h"
#include "DrawKernel/Picks/Pick.h"
#include "TalvoDB/Deletion/LockedIdSets.h"

namespace tlv {

/// What one Delete is going to do, worked out before its transaction opens.
struct DeletionPlan {
    ADocument& document;
    ResourceId undoName;
    /// The selected elements that are to go.
    Arr<ElementId> ids;
    Arr<Pick> subelements;
    /// What `ids` take with them.
    Set<ElementId> closure;
    /// Callout views that the user keeps although their parent view goes.
    Set<ElementId> keptCallouts;
    LockedIdSets locks;
    /// Those of `locks.pinnedIds` that were selected.
    Set<ElementId> pinnedInSelection;

    /// Why the deletion is refused, or what the user should know before agreeing to it.
    Arr<AString> messages;
    Set<ElementId> otherElements;
    bool allowed = true;

    /// Starts from the selection, less what is pinned, locked or held by a group.
    static DeletionPlan ofSelection(ADocument& document);

    /// `ids` and `closure` together.
    IdSet going() const;

    /// Drops the selected elements that are to be passed over, notes refusals, and computes `closure`.
    void vetSelected();
    void vetClosure();
    void dropSubordinateGroupMembers();
    /// Puts the warning about elements that go unseen first among the messages.
    void noteOtherElements();
};

} // namespace tlv
