/*
 * Builds a picture from shared blocks, and finds one by following each direct sub-node through its
 * instances.
 */
#include "GViewPicture.h"

#include "GInstance.h"
#include "GLinkedModel.h"

namespace tlv {

GViewPicture::GViewPicture(Arr<GPictureBlockPtr> blocks) : m_blocks(std::move(blocks))
{
    for (const GPictureBlockPtr& block : m_blocks)
        attachSubNode(block);
}

PlacedViewPicture viewPictureWithin(const GNode& graphics)
{
    const auto* group = dynamic_cast<const GGroup*>(&graphics);
    if (!group)
        return {};
    const GContext outer = contextWithin({}, graphics);
    for (const GNodePtr& node : group->subNodes()) {
        GContext context = contextWithin(outer, *node);
        const GNode* inner = node.get();
        // A symbol may itself be an instance, so the chain is followed to its end, gathering
        // transforms, styles and flags.
        while (inner->getGNodeType() == GNodeType::Instance) {
            const auto& instance = static_cast<const GInstance&>(*inner);
            inner = instance.symbol().get();
            context = contextWithin({context.trf * instance.getTrf(), context.style, context.flags}, *inner);
        }
        // The first picture in sub-node order wins, and deeper groups are not searched.
        if (const GViewPicture* picture = GViewPicture::of(*inner))
            return {picture, context, node.get()};
    }
    return {};
}

} // namespace tlv
