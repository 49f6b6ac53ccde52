#pragma once

#include "Bedrock/Core/ElementId.h"
#include "DrawKernel/Nodes/GRep.h"
#include "DrawKernel/Picks/GTarget.h"
#include "ShapeKit/Trf.h"

namespace tlv {

class ADumpContext;

/// A hit on graphics, as the picker found it: which node, where, and how good a hit it was.
struct GPick {
    ElementId elemId;
    GRepPtr rep;                     ///< Keeps `lastNode` alive.
    const GNode* lastNode = nullptr; ///< The node hit; the representation itself for a whole element.
    Trf trf;                         ///< From the node's coordinates to the model's.
    GTarget target = GTarget::None;

    XYZ point;        ///< On the node, in model coordinates.
    double depth = 0; ///< Larger is nearer.
    UV cursorOffset;  ///< From the cursor to the point, as model lengths across the view.

    bool occluded = false;     ///< Behind something else; deferred first of all.
    bool interior = false;     ///< Inside a face rather than on a line; deferred next.
    bool highPriority = false; ///< Moves ahead of other references.
    bool reference = false;    ///< A visible reference.
    bool specialPoint = false; ///< The end or middle of a curve.

    ElementId getElemId() const { return elemId; }
    const GRep* getGRep() const { return rep.get(); }
    const GNode* getLastNode() const { return lastNode; }
    bool isControl() const { return hasAny(target, GTarget::Control); }
    bool isSpecPointPick() const { return specialPoint; }
    bool isInTargetSet(GTarget set) const { return hasAny(target, set); }

    void dump(ADumpContext& context) const;
};

} // namespace tlv
