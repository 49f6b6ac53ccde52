/*
 * Looks up the node a pick refers to by walking the graphics for its last tag; the pick's other
 * levels play no part.
 */
#include "PickedNode.h"

#include "DrawKernel/Nodes/GRep.h"
#include "DrawKernel/Nodes/GVisitor.h"
#include "Pick.h"

namespace tlv {
namespace {

class TagFinder final : public GVisitor {
public:
    explicit TagFinder(int tag) : m_tag(tag) {}

    std::optional<PickedNode> found;

private:
    bool enter(const GNode& node, const GContext& context) override
    {
        // Testing `found` first keeps the first match even if further nodes are entered after it.
        if (!found && node.tag() == m_tag)
            found = PickedNode{&node, context.trf};
        return !found;
    }

    int m_tag;
};

} // namespace

std::optional<PickedNode> findPickInGRep(const GRep& graphics, const Pick& pick)
{
    // Otherwise the search would match a node that has no tag.
    if (pick.getLastTag() == GNode::noTag)
        return std::nullopt;
    TagFinder finder(pick.getLastTag());
    finder.traverse(graphics);
    return finder.found;
}

} // namespace tlv
