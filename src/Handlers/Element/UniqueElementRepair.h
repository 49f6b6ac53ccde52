#pragma once

#include "Bedrock/Diagnostics/DebugModes.h"
#include "Bedrock/Text/NamedArguments.h"
#include "TalvoDB/Document/UniqueElements.h"

namespace tlv {

class ADocument;

/// A developer's switch: a created or opened document lists every unique element to the damage tool instead of
/// repairing what is missing.
extern DebugModes::DebugMode testDeletingUniqueElements;

/// The arguments of the repair's task dialogs: "title" and "missingUniqueElementNames". They stay until the next
/// check overwrites them.
NamedArguments& uniqueElementRepairArguments();

/// Makes again the unique elements that a document lacks, asking the user first where they are not made silently.
/// Every refusal or failure ends in an `Archive::Exception` that abandons the creation or opening: `userCancelledLoad`
/// when the user refuses, when a local copy is another user's and after a failed repair; `softwareProblem` when the
/// document has no unique-element tracking. The tracking checks its elements again afterwards, whatever happened.
void checkUniqueElements(ADocument& document, bool silentOnly);

namespace RecoverUniqueElements {

/// Repairs those of `entries` whose silence is `silent`, asking first unless they are silent. Answers whether a
/// repair ran; false when the user closed the question without choosing.
bool handleRecovery(ADocument& document, bool silentOnly, Arr<UniqueElementHelper> entries, bool silent);

} // namespace RecoverUniqueElements

/// For developers: asks, for each entry from the last to the first, whether to add, delete or unregister its
/// element, in one transaction, and tells the state of each.
void DamageUniqueElements(ADocument& document, const Arr<UniqueElementHelper>& entries);

class UniqueElementHelperDocumentCreatedObserver;
class UniqueElementHelperDocumentOpenedObserver;

/// The observers that check every created and every opened document; null once they are gone.
UniqueElementHelperDocumentCreatedObserver* getUniqueElementHelperDocumentCreatedObserver();
UniqueElementHelperDocumentOpenedObserver* getUniqueElementHelperDocumentOpenedObserver();

} // namespace tlv
