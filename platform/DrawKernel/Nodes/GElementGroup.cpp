#include "GElementGroup.h"

#include "ShapeKit/SpatialSplit.h"

namespace tlv {
namespace {

struct PlacedGraphics {
    XYZ center;
    GRepPtr graphics;
};

/// Nests neighbours in sub-groups, so that the picker can pass over most of them by their outlines.
void attachNested(GGroup& group, std::span<PlacedGraphics> items)
{
    constexpr std::size_t mostSideBySide = 16;
    if (items.size() <= mostSideBySide) {
        for (PlacedGraphics& item : items)
            group.attachSubNode(std::move(item.graphics));
        return;
    }
    const std::size_t half = halveAcrossLongestExtent(items);
    attachNested(group.add<GGroup>(), items.first(half));
    attachNested(group.add<GGroup>(), items.subspan(half));
}

} // namespace

GElementGroup::GElementGroup(Arr<Member> members)
{
    Arr<PlacedGraphics> placed;
    for (Member& member : members) {
        if (!member.graphics)
            continue;
        m_memberIds.push_back(member.id);
        placed.push_back({member.graphics->outline().center(), std::move(member.graphics)});
    }
    setFlag(GNodeFlag::HighlightOnly);
    GGroup& pickable = add<GGroup>();
    pickable.setFlag(GNodeFlag::PickOnly);
    attachNested(pickable, placed);
}

} // namespace tlv
