/*
 * Defines the failure ids for elements that could not be copied or pasted. Each pairs a text key
 * with warning severity, and being inline constexpr it is one and the same object in every source
 * file that includes it.
 */
#pragma once

#include "TalvoDB/Failures/FailureMessage.h"

namespace tlv::CopyPasteFailures {

inline constexpr FailureDefinitionId CannotCopyFromProjectAndLink{"Failure_CannotCopyFromProjectAndLink",
                                                                  FailureSeverity::Warning};
inline constexpr FailureDefinitionId CannotCopyIncompleteElementWarn{"Failure_CannotCopyIncompleteElementWarn",
                                                                     FailureSeverity::Warning};
inline constexpr FailureDefinitionId CannotCopyElements{"Failure_CannotCopyElements", FailureSeverity::Warning};
inline constexpr FailureDefinitionId CannotPasteElements{"Failure_CannotPasteElements", FailureSeverity::Warning};

} // namespace tlv::CopyPasteFailures
