#pragma once

#include "Bedrock/Core/Err.h"
#include "DrawKernel/Picks/Pick.h"
#include "TalvoDB/Paste/CuttingEnvironment.h"

namespace tlv {

class ADocument;
class DBView;

/// Copies elements, and those parts of elements that can be copied, to a clipboard; what cannot be is reported as a
/// failure. Succeeds too when there is nothing to copy: `copied`, if given, says whether the clipboard was filled.
/// `keepSelection` is the end option of the transaction in which this runs.
Err onCopyIds(ADocument* document, const DBView* view, ClipboardType type, const Arr<ElementId>& ids,
              bool keepSelection, const Arr<Pick>* subpicks, bool* copied);

} // namespace tlv
