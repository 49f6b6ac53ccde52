#pragma once

#include "ShapeKit/Trf.h"

#include <optional>

namespace tlv {

class GNode;
class GRep;
class Pick;

/// A node of an element's graphics, valid for as long as those are held.
struct PickedNode {
    const GNode* node;
    Trf trf; ///< From the node's coordinates to the model's.
};

/// The first node that carries the pick's last tag.
std::optional<PickedNode> findPickInGRep(const GRep& graphics, const Pick& pick);

} // namespace tlv
