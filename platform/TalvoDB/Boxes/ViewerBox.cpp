/*
 * Adds to the stored fields of BoxBase the link that ties the box to its viewer.
 */
#include "ViewerBox.h"

#include "TalvoDB/Elements/ElementFactory.h"

namespace tlv {
namespace {

const ElementFactory<ViewerBox> viewerBoxFactory;

} // namespace

void ViewerBox::visitFields(FieldVisitor& visit)
{
    BoxBase::visitFields(visit);
    visit("viewer", m_viewerId, Link::Parent);
}

} // namespace tlv
