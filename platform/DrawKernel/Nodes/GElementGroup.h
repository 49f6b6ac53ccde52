#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "DrawKernel/Nodes/GRep.h"

namespace tlv {

/// The representation of a group whose members are in the scene themselves. It is picked on their graphics, and
/// highlighting it highlights them. What else is added to it shows only then.
class GElementGroup final : public GElement {
public:
    struct Member {
        ElementId id;
        GRepPtr graphics;
    };

    explicit GElementGroup(Arr<Member> members);

    const Arr<ElementId>& memberIds() const { return m_memberIds; }

private:
    Arr<ElementId> m_memberIds;
};

/// Nodes that lie near each other: the picker passes over them all when it misses their outline.
class GNeighbours final : public GGroup {};

/// Attaches `nodes` to `group` in nested groups of neighbours, so that the picker can pass over most of them by their
/// outlines. The nodes must be complete.
void attachNestedByPlace(GGroup& group, Arr<GNodePtr> nodes);

} // namespace tlv
