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

} // namespace tlv
