/*
 * Keeps sub-nodes in the order they were attached, with a cached outline over them and a search by
 * tag. The search goes depth first: `findNode` and `findTagged` call each other down through
 * groups and instance symbols, and the first match wins.
 */
#include "GGroup.h"

#include "GFace.h"
#include "GInstance.h"
#include "ShapeKit/Geometry.h"

namespace tlv {
namespace {

const GNode* findTagged(const GNode& node, int tag)
{
    if (node.tag() == tag)
        return &node;
    if (const auto* group = node.as<GGroup>())
        return group->findNode(tag);
    // The node found belongs to the shared symbol, so the instance's transform is not applied to
    // it.
    if (const auto* instance = node.as<GInstance>())
        return findTagged(*instance->symbol(), tag);
    return nullptr;
}

} // namespace

Outline GGroup::outline() const
{
    if (m_outline.isEmpty()) {
        for (const GNodePtr& node : m_subNodes)
            m_outline.add(node->outline());
    }
    return m_outline;
}

void GGroup::attachSubNode(GNodePtr node)
{
    if (!node)
        return;
    m_subNodes.push_back(std::move(node));
    // Only this group's cache is cleared; a parent that has already computed its outline keeps the
    // old one.
    m_outline = {};
}

GGroup& GGroup::addGroup(const GStyle& style)
{
    GGroup& group = add<GGroup>();
    group.setStyle(style);
    return group;
}

int GGroup::addSolid(const Geometry& solid, int firstTag)
{
    // Six faces and twelve edges from tag 0 give faces 0 to 5 and edges 6 to 17, and 18 is
    // returned.
    int tag = firstTag;
    for (const Face& face : solid.faces)
        add<GFace>(face).setTag(tag++).setFlag(GNodeFlag::BoundsSolid);
    for (const Edge& edge : solid.edges)
        add<GEdge>(edge).setTag(tag++);
    return tag;
}

const GNode* GGroup::findNode(int tag) const
{
    // Without this test the search would return the first node whose tag equals `noTag`.
    if (tag == noTag)
        return nullptr;
    for (const GNodePtr& node : m_subNodes) {
        if (const GNode* found = findTagged(*node, tag))
            return found;
    }
    return nullptr;
}

} // namespace tlv
