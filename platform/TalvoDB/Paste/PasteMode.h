#pragma once

#include "Bedrock/Core/Err.h"

namespace tlv {

class ADocument;

/// Leaves the edit mode in which the pasted group is being edited. Needs a transaction.
void endPasteEditMode(ADocument& document);

/// Makes ordinary elements of the pasted ones: their group is dissolved and the paste-mode state becomes `None`.
/// Fails outside a transaction.
Err releasePastedElements(ADocument& document);

} // namespace tlv
