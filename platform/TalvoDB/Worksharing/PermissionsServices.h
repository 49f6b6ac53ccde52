#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"

namespace tlv {

class ADocument;

namespace PermissionsServices {

/// Whether one of the elements is in a workset that the user has not checked out.
bool anyNonEditable(const ADocument& document, const Arr<ElementId>& elements);
/// Checks out the worksets of the elements, all or none.
bool MakeEditable(ADocument& document, const Arr<ElementId>& elements);
/// Checks out the worksets of the elements that others do not hold; one held by another is refused by name.
bool MakeWorksetsEditable(ADocument& document, const Arr<ElementId>& elements);

} // namespace PermissionsServices
} // namespace tlv
