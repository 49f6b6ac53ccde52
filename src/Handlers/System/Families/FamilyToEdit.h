#pragma once

#include "Bedrock/Core/ElementId.h"

namespace tlv {

class ADocument;

/// The loaded family that the selection of the document designates for editing: the family of all that is selected,
/// unless that family is modelled in place, or building systems are being laid out in the document. Else invalid.
ElementId familyToEditFromSelection(const ADocument* document);

} // namespace tlv
