#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"

namespace tlv {

class ADocument;

/// A model of many equal boxes, for measuring speed.
struct Lattice {
    ElementId view; ///< Parallel, from (+1, -1, +1), showing everything.
    ElementId symbol;
    Arr<ElementId> boxes; ///< Family instances; `Param::baseOffset` moves one.
};

/// Fills `document` with `count` boxes of 3 x 0.3 x 2.8, in stacks of ten on a square grid. Leaves no undo step.
Lattice buildLattice(ADocument& document, int count);

} // namespace tlv
