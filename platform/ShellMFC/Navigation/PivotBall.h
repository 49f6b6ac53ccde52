#pragma once

#include "DrawKernel/Nodes/GRep.h"

namespace tlv {

/// Three great circles that mark the point about which a view orbits.
GRepPtr createWireFrameBallGRep(const XYZ& position, double radius);

} // namespace tlv
