#include "WalkthroughPath.h"

#include "TalvoDB/Controls/DragCtrlElem.h"
#include "TalvoDB/Elements/FieldVisitor.h"
#include "TalvoDB/Elements/GeometryFields.h"
#include "Viewer.h"

namespace tlv {

void WalkthroughPath::generatePathControls(ADocument& document, Arr<ElementId>* controlIds, ElementId view,
                                           const Viewer3d& viewer) const
{
    for (int point = 0; point < std::ssize(keyPoints); ++point)
        ControlElem::add(document, std::make_unique<DragCtrlElem>(viewer, point), view, controlIds);
}

void WalkthroughPath::visitFields(FieldVisitor& visit)
{
    visit("keyPoints", keyPoints);
}

} // namespace tlv
