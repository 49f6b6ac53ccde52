/*
 * Supplies the defaults for a class with no graphics or movement of its own: nothing to draw, and
 * a transform that throws.
 */
#include "Element.h"

#include "Bedrock/Api/Exceptions.h"
#include "DrawKernel/Nodes/GRep.h"
#include "ShapeKit/Trf.h"

namespace tlv {

GRepPtr Element::getGRep() const
{
    return nullptr;
}

GRepPtr Element::createGraphics(const DBView&) const
{
    return getGRep();
}

GNodePtr Element::getGeometryFromId(int tag) const
{
    const GRepPtr rep = getGRep();
    const GNode* node = rep ? rep->findNode(tag) : nullptr;
    // Shares ownership of the whole rep, which keeps the node alive after the local pointer goes.
    return node ? GNodePtr(rep, node) : nullptr;
}

void Element::transform(const Trf&)
{
    throw InvalidOperationException(FunctionId(), "The element cannot be moved.");
}

void Element::move(const XYZ& delta)
{
    transform(Trf::translation(delta));
}

} // namespace tlv
