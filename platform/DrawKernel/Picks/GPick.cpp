/*
 * Writes the main fields of a pick as one line, with the tag -1 when it has no node.
 */
#include "GPick.h"

#include "Bedrock/Diagnostics/ADumpContext.h"

namespace tlv {

void GPick::dump(ADumpContext& context) const
{
    context.printf("GPick: element %I64d, tag %d, target 0x%x, point (%g, %g, %g), depth %g\n", elemId.value(),
                   lastNode ? lastNode->tag() : GNode::noTag, static_cast<unsigned>(target), point.x, point.y, point.z,
                   depth);
}

} // namespace tlv
