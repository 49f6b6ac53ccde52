/*
 * Tells which elements and which picked faces take part in snapping a surface pattern.
 */
#include "SnapReferences.h"

#include "DrawKernel/Nodes/GFace.h"
#include "TalvoDB/Building/HostObject.h"

namespace tlv {

bool SnapMoveFilter::allowElement(const Element* element)
{
    return isKind<HostObject>(element);
}

bool isFacePatternPick(const Element& element, const Pick& pick)
{
    // A pick without a tag, or one whose node is not a face, answers false.
    const GNodePtr node = pick.getLastTag() == GNode::noTag ? nullptr : element.getGeometryFromId(pick.getLastTag());
    const GFace* face = node ? node->as<GFace>() : nullptr;
    return face && face->getForegroundFilling();
}

} // namespace tlv
