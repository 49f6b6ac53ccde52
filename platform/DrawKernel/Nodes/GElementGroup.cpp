/*
 * Builds a group's pickable graphics as a tree of neighbouring nodes. The constructor gathers the
 * members' graphics under one pick-only sub-group, where `attachNestedByPlace` sorts them into
 * halves by their centers.
 */
#include "GElementGroup.h"

#include "ShapeKit/SpatialSplit.h"

namespace tlv {
namespace {

struct PlacedNode {
    XYZ center;
    GNodePtr node;
};

void attachNested(GGroup& group, std::span<PlacedNode> items)
{
    constexpr std::size_t mostSideBySide = 16;
    if (items.size() <= mostSideBySide) {
        for (PlacedNode& item : items)
            group.attachSubNode(std::move(item.node));
        return;
    }
    // Both halves must be smaller than the whole for the recursion to end. Forty nodes split
    // evenly become two groups of two groups of ten.
    const std::size_t half = halveAcrossLongestExtent(items);
    for (const std::span<PlacedNode> part : {items.first(half), items.subspan(half)})
        attachNested(group.add<GNeighbours>(), part);
}

} // namespace

void attachNestedByPlace(GGroup& group, Arr<GNodePtr> nodes)
{
    Arr<PlacedNode> placed;
    placed.reserve(nodes.size());
    // Braces evaluate from left to right, so the center is read before the node is moved away.
    // Null nodes are not allowed here.
    for (GNodePtr& node : nodes)
        placed.push_back({node->outline().center(), std::move(node)});
    attachNested(group, placed);
}

GElementGroup::GElementGroup(Arr<Member> members)
{
    Arr<GNodePtr> graphics;
    for (Member& member : members) {
        // A member without graphics can't be picked, and its id is left out too.
        if (!member.graphics)
            continue;
        m_memberIds.push_back(member.id);
        graphics.push_back(std::move(member.graphics));
    }
    setFlag(GNodeFlag::HighlightOnly);
    GGroup& pickable = add<GGroup>();
    pickable.setFlag(GNodeFlag::PickOnly);
    attachNestedByPlace(pickable, std::move(graphics));
}

} // namespace tlv
