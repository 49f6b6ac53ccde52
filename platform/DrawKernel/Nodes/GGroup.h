#pragma once

#include "DrawKernel/Nodes/GNode.h"

#include <span>
#include <vector>

namespace tlv {

struct Geometry;

/// Nodes that belong together. A group must be complete before its outline is asked for or it is shared.
class GGroup : public GNode {
public:
    GNodeType getGNodeType() const override { return GNodeType::Group; }
    Outline outline() const override;

    std::span<const GNodePtr> subNodes() const { return m_subNodes; }
    bool isEmpty() const { return m_subNodes.empty(); }

    /// A null node is ignored.
    void attachSubNode(GNodePtr node);

    /// Makes a sub-node and returns it for its tag, flags and style to be set.
    template <class Node, class... Args>
    Node& add(Args&&... args)
    {
        auto node = std::make_shared<Node>(std::forward<Args>(args)...);
        Node& added = *node;
        attachSubNode(std::move(node));
        return added;
    }

    /// Adds a sub-group in `style`.
    GGroup& addGroup(const GStyle& style);

    /// Adds the faces and then the edges of `solid`, tagged upwards from `firstTag`. Returns the next free tag.
    int addSolid(const Geometry& solid, int firstTag = 0);

    /// The first node with this tag, in this group, the groups within it or the symbols of its instances.
    const GNode* findNode(int tag) const;

private:
    std::vector<GNodePtr> m_subNodes;
    mutable Outline m_outline; ///< Empty until asked for.
};

} // namespace tlv
