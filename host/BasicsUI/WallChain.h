#pragma once

#include "Bedrock/Core/Containers.h"

namespace tlv {

class GenericCandidate;
class Wall;

/// The run of walls that are joined corner to corner with this one, as a candidate; nothing for a wall on its own.
OwnerArr<GenericCandidate> getWallChainCandidates(const Wall& wall);

} // namespace tlv
