#pragma once

#include "Bedrock/Core/Containers.h"
#include "DrawKernel/Picks/GTarget.h"

namespace tlv {

class GenericCandidate;

/// Narrows what the running tool offers to these kinds of pick, until the tool or its child ends.
void setSnapOverride(GTarget kinds);
void clearSnapOverride();

/// Takes out what the picker found and the override does not allow. Controls stay.
void removeSuppressedSnaps(OwnerArr<GenericCandidate>* candidates);

} // namespace tlv
