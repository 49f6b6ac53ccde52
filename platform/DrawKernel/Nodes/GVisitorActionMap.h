#pragma once

#include "DrawKernel/Nodes/GGroup.h"

#include <array>

namespace tlv {

/// What a kind of visitor does with each type of node. A type without an action of its own is walked into, so that
/// the nodes within a group reach their actions.
template <class Visitor>
class GVisitorActionMap {
public:
    using Action = void (*)(Visitor& visitor, const GNode& node);

    /// `init` sets the actions once, as the map is made.
    explicit GVisitorActionMap(void (*init)(GVisitorActionMap& map))
    {
        m_actions.fill(nullptr);
        init(*this);
    }

    void setAction(GNodeType type, Action action) { m_actions[static_cast<std::size_t>(type)] = action; }

    void run(Visitor& visitor, const GNode& node) const
    {
        if (const Action action = m_actions[static_cast<std::size_t>(node.getGNodeType())])
            action(visitor, node);
        else
            traverseSubnodes(visitor, node);
    }

    /// The default action: the map's actions for each sub-node of a group, in order.
    void traverseSubnodes(Visitor& visitor, const GNode& node) const
    {
        if (const auto* group = isGroupType(node.getGNodeType()) ? static_cast<const GGroup*>(&node) : nullptr) {
            for (const GNodePtr& subNode : group->subNodes())
                run(visitor, *subNode);
        }
    }

private:
    static constexpr std::size_t typeCount = static_cast<std::size_t>(GNodeType::BRep) + 1;
    std::array<Action, typeCount> m_actions;
};

} // namespace tlv
