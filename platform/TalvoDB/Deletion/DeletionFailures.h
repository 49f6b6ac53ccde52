/*
 * Names the failures that deletion can report, each as a constant that ties a text id to a
 * severity. The constants are inline, so all files that include them share one object for each.
 */
#pragma once

#include "TalvoDB/Failures/FailureMessage.h"

namespace tlv {

namespace EditingFailures {
// The same event exists as a warning and as an error, so whoever posts it picks the severity by
// picking the constant.
inline constexpr FailureDefinitionId DeleteElementsWarn{"Failure_DeleteElementsWarn", FailureSeverity::Warning};
inline constexpr FailureDefinitionId DeleteElementsError{"Failure_DeleteElementsError", FailureSeverity::Error};
inline constexpr FailureDefinitionId DeletedRequestedWarn{"Failure_DeletedRequestedWarn", FailureSeverity::Warning};
inline constexpr FailureDefinitionId PinnedObjectNotDeleted{"Failure_PinnedObjectNotDeleted", FailureSeverity::Warning};
inline constexpr FailureDefinitionId PinnedObjectSomeDeleted{"Failure_PinnedObjectSomeDeleted",
                                                             FailureSeverity::Warning};
inline constexpr FailureDefinitionId PinnedObjectHostDeleted{"Failure_PinnedObjectHostDeleted",
                                                             FailureSeverity::Warning};
inline constexpr FailureDefinitionId LockedDeleted{"Failure_LockedDeleted", FailureSeverity::Error};
inline constexpr FailureDefinitionId LockedDeletedWarn{"Failure_LockedDeletedWarn", FailureSeverity::Warning};
// `LockedIdSets::calculate` files under this key the elements that stay but lose the lock that
// held them.
inline constexpr FailureDefinitionId ElementsUnlocked{"Failure_ElementsUnlocked", FailureSeverity::Warning};
// Posted by `InitialViewSettings::warnIfStartingViewDeleted`.
inline constexpr FailureDefinitionId StartingViewDeleted{"Failure_StartingViewDeleted", FailureSeverity::Warning};
inline constexpr FailureDefinitionId CannotDeleteSubelement{"Failure_CannotDeleteSubelement", FailureSeverity::Error};
} // namespace EditingFailures

namespace GroupFailures {
// Paired by severity like the deletion failures above.
inline constexpr FailureDefinitionId MembersExcludedWarn{"Failure_MembersExcludedWarn", FailureSeverity::Warning};
inline constexpr FailureDefinitionId MembersExcluded{"Failure_MembersExcluded", FailureSeverity::Error};
} // namespace GroupFailures

} // namespace tlv
