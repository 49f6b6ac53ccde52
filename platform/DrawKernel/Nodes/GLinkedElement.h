#pragma once

#include "Bedrock/Core/ElementId.h"
#include "DrawKernel/Nodes/GGroup.h"

namespace tlv {

/// The graphics of one element of a linked model, within the graphics that its link instances share. It names the
/// element in the linked model, so that a pick on the instance can reach it.
class GLinkedElement final : public GGroup {
public:
    explicit GLinkedElement(ElementId linkedElementId) : m_linkedElementId(linkedElementId)
    {
        setFlag(GNodeFlag::LinkedElement);
    }

    ElementId linkedElementId() const { return m_linkedElementId; }

    /// The node as a linked element, or null; cheaper than a cast for every node of a walk.
    static const GLinkedElement* of(const GNode& node)
    {
        return node.hasFlag(GNodeFlag::LinkedElement) ? static_cast<const GLinkedElement*>(&node) : nullptr;
    }

private:
    ElementId m_linkedElementId;
};

} // namespace tlv
