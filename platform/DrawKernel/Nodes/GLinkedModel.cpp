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
    m_orders.reserve(m_elements.size());
    for (std::size_t order = 0; order < m_elements.size(); ++order)
        m_orders.emplace(m_elements[order]->linkedElementId(), order);
}

std::size_t GLinkedModel::orderOf(const GLinkedElement& element) const
{
    return m_orders.at(element.linkedElementId());
}

const GLinkedElement* GLinkedModel::find(ElementId linkedElementId) const
{
    const std::size_t* order = findValue(m_orders, linkedElementId);
    return order ? m_elements[*order] : nullptr;
}

GContext contextWithin(const GContext& outer, const GNode& node)
{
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
        if (!model)
            return {};
        const GContext atInstance = contextWithin(outer, *instance);
        models.push_back(
            {model, contextWithin({outer.trf * instance->getTrf(), atInstance.style, atInstance.flags}, *model)});
    }
    return models;
}

} // namespace tlv
