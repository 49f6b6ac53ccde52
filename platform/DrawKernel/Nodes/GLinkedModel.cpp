/*
 * Nests linked elements in a tree and finds the linked models placed within other graphics. The
 * constructor builds the tree first and fills the list from it, and the table of ids is later made
 * from that list. Both hold raw pointers, which rely on the tree to keep the elements alive.
 */
#include "GLinkedModel.h"

#include "GElementGroup.h"
#include "GInstance.h"

namespace tlv {
namespace {

void listInWalkOrder(const GNode& node, Arr<const GLinkedElement*>& list)
{
    if (const GLinkedElement* element = GLinkedElement::of(node)) {
        list.push_back(element);
        return;
    }
    // A node that is neither such a group nor a linked element is left out of the list.
    if (const auto* group = dynamic_cast<const GNeighbours*>(&node)) {
        for (const GNodePtr& inner : group->subNodes())
            listInWalkOrder(*inner, list);
    }
}

} // namespace

GLinkedModel::GLinkedModel(Arr<std::shared_ptr<const GLinkedElement>> elements)
{
    m_elements.reserve(elements.size());
    attachNestedByPlace(*this, {std::make_move_iterator(elements.begin()), std::make_move_iterator(elements.end())});
    for (const GNodePtr& node : subNodes())
        listInWalkOrder(*node, m_elements);
}

const GLinkedElement* GLinkedModel::find(ElementId linkedElementId) const
{
    if (m_byId.empty()) {
        m_byId.reserve(m_elements.size());
        for (const GLinkedElement* element : m_elements)
            m_byId.emplace(element->linkedElementId(), element);
    }
    const GLinkedElement* const* found = findValue(m_byId, linkedElementId);
    return found ? *found : nullptr;
}

GContext contextWithin(const GContext& outer, const GNode& node)
{
    // A style of the node's own replaces the outer one whole, while flags add up: 0x4 within 0x2
    // gives 0x6. The transform passes unchanged, so a caller multiplies in that of an instance
    // itself.
    return {outer.trf, node.style().value_or(outer.style), outer.flags | node.flags()};
}

Arr<PlacedLinkedModel> linkedModelsMakingUp(const GNode& graphics)
{
    const auto* group = dynamic_cast<const GGroup*>(&graphics);
    if (!group || group->isEmpty())
        return {};
    const GContext outer = contextWithin({}, graphics);
    Arr<PlacedLinkedModel> models;
    for (const GNodePtr& node : group->subNodes()) {
        const auto* instance =
            node->getGNodeType() == GNodeType::Instance ? static_cast<const GInstance*>(node.get()) : nullptr;
        const GLinkedModel* model = instance ? GLinkedModel::of(*instance->symbol()) : nullptr;
        // One sub-node of another kind discards the models gathered so far.
        if (!model)
            return {};
        const GContext atInstance = contextWithin(outer, *instance);
        models.push_back(
            {model, contextWithin({outer.trf * instance->getTrf(), atInstance.style, atInstance.flags}, *model)});
    }
    return models;
}

} // namespace tlv
