#pragma once

#include "ShapeKit/Face.h"

namespace tlv {

/// Joins directed segments end to start into loops, without the points at which a loop runs straight on.
/// Segments that close no loop are left out.
std::vector<Loop> chainIntoLoops(std::vector<Segment> segments);

} // namespace tlv
