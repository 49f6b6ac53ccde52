#pragma once

#include "TalvoDB/Elements/Fact.h"
#include "TalvoDB/Failures/FailureMessage.h"

namespace tlv {

class Element;

/// The element that this one holds in place, and that is set free when this one is deleted.
inline constexpr Fact<ElementId> locksElement{"locksElement"};

/// What pins, locks and groups mean for a deletion. They keep an element that is merely selected, but not one that goes
/// with another, as a door does with its wall.
struct LockedIdSets {
    struct UnlockFailure {
        Set<ElementId> idsToShow;
        bool onlyWarningAllowed = true;
    };

    /// Takes out of `ids` those that must stay.
    static LockedIdSets calculate(const ADocument& document, Arr<ElementId>& ids);

    /// The ids taken out, and the pinned elements that go with others.
    Set<ElementId> pinnedIds;
    /// The locked elements that go with others.
    Set<ElementId> lockedIds;
    /// The elements that go and hold a lock on one that stays.
    Arr<ElementId> idsToNotify;
    Map<FailureDefinitionId, UnlockFailure> unlockFailures;
    /// False when something goes that its family has locked.
    bool warningOnly = true;
};

/// Releases the lock that `holder`, which is about to be deleted, has on another element.
void notifyElementOnLock(Element& holder);

} // namespace tlv
