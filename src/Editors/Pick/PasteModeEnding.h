#pragma once

#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Core/Err.h"

namespace tlv {

class ADocument;
class GView;

/// Makes ordinary elements of those just pasted, as one undo step, and clears the selection. When that is refused or
/// cancelled the paste goes on with its group selected. `ended`, if given, is written in every case.
Err endPasteModeIfApplicable(ADocument* document, ElementId viewId, GView* gView, bool* ended);

/// The same for a paste whose group is being edited. `Pending` when the user has yet to deal with its failures.
Err endPasteEditModeIfApplicable(ADocument* document, ElementId viewId, GView* gView, bool* ended);

} // namespace tlv
