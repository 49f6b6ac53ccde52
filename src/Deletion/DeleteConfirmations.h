#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"

namespace tlv {

class ADocument;
struct DeletionPlan;

// The questions before a deletion. Each answers whether to go on, and asks nothing when it does not apply.

/// Shows the plan's messages. False for a plan that is not allowed, whatever the user says.
bool confirmDeletionMessages(const DeletionPlan& plan);

/// Asks about the first view that is selected together with references to it.
bool confirmDeleteReferenceViews(const ADocument& document, const Arr<ElementId>& ids);

/// In a workshared document, asks about the first view whose workset is not the user's.
bool confirmDeleteUnrestorableViews(const ADocument& document, const Arr<ElementId>& ids);

/// Asks whether the callout views that would go with their parent are to be kept; if so they move from `closure` to
/// `keptViews`.
bool askAboutDependentCallouts(const ADocument& document, const Arr<ElementId>& ids, Set<ElementId>& closure,
                               Set<ElementId>& keptViews);

} // namespace tlv
