/*
 * Keeps named anchor points and moves viewports onto them. A position does not know who uses it:
 * the view holds the position's id, so counting the uses means going through all viewports of the
 * document.
 */
#include "ViewPosition.h"

#include "DBView.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Elements/FieldVisitor.h"
#include "TalvoDB/Elements/GeometryFields.h"
#include "Viewport.h"

namespace tlv {
namespace {

const ElementFactory<ViewPosition> viewPositionFactory;

} // namespace

ViewPosition::ViewPosition(const AString& name, const XYZ& anchorPoint) : m_anchorPoint(anchorPoint)
{
    setName(name);
}

Set<ElementId> ViewPosition::getViewPositionTrackedElemId(const ADocument& document)
{
    const Arr<ElementId> ids = document.idsOf<ViewPosition>();
    return {ids.begin(), ids.end()};
}

const ViewPosition* ViewPosition::findByName(const ADocument& document, const AString& name)
{
    // If several names differ only in case, the first in the order of `idsOf` is returned.
    for (const ElementId id : document.idsOf<ViewPosition>()) {
        const auto* position = document.getElement<ViewPosition>(id);
        if (position->getName().compareNoCase(name) == 0)
            return position;
    }
    return nullptr;
}

void ViewPosition::visitFields(FieldVisitor& visit)
{
    Element::visitFields(visit);
    visit("anchorPoint", m_anchorPoint);
}

int ViewPositioningUtils::numPlacedViewportIdsForViewPosition(const ViewPosition& position)
{
    const ADocument& document = *position.getDocument();
    int placed = 0;
    for (const ElementId id : document.idsOf<Viewport>()) {
        const auto* viewport = document.getElement<Viewport>(id);
        const DBView* view = viewport->getDBView_();
        // Viewports that are on no sheet, or whose view is not found, are not counted.
        if (viewport->getSheetIdForViewportOnSheet().isValid() && view && view->getViewPositionId() == position.getId())
            ++placed;
    }
    return placed;
}

void ViewPositioningUtils::placeAtViewPosition(Viewport& viewport, const ViewPosition& position)
{
    // The move is the difference of the anchors, without z: a position at (5, 3) and an anchor at
    // (2, 4) give (3, -1). A viewport that already stands there is not transformed at all.
    const XYZ by = (position.getAnchorPoint() - viewport.getAnchorPoint()).withZ(0);
    if (!by.isZero())
        viewport.transform(Trf::translation(by));
}

} // namespace tlv
