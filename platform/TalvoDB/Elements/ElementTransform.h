#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"

namespace tlv {

class ADocument;
struct Trf;

/// Moves or turns elements together, inside a transaction. Each is displaced exactly once: a door whose wall is among
/// them, or a member whose group is, only comes along. Elements that cannot be moved stay; pins are the caller's
/// affair.
void transformElements(ADocument& document, const Arr<ElementId>& ids, const Trf& trf);

} // namespace tlv
