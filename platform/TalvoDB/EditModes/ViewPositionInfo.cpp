/*
 * Edits the position that a view keeps on its sheet, as a mode whose edited element is the
 * viewport. The position element is left alone here until the mode is finished. Then the
 * viewport's anchor is copied into it and the other viewports that share it are placed anew, all
 * in the transaction that ends the mode.
 */
#include "ViewPositionInfo.h"

#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/ViewPosition.h"
#include "TalvoDB/Views/Viewport.h"

namespace tlv {
namespace {

const ElementFactory<ViewPositionInfo> viewPositionInfoFactory;
const ResourceId editStepName{"ID_EDIT_VIEW_POSITION"};

} // namespace

bool ViewPositionInfo::isModeActive(const ADocument* document)
{
    const ViewPositionInfo* info = document ? document->findFirst<ViewPositionInfo>() : nullptr;
    return info && info->isEditing();
}

bool ViewPositionInfo::isViewportBeingModified(const ADocument* document, ElementId viewport)
{
    const ViewPositionInfo* info = document ? document->findFirst<ViewPositionInfo>() : nullptr;
    return info && info->isEditing() && info->getViewportId() == viewport;
}

Err ViewPositionInfo::startModification(ADocument* document, ElementId viewportId)
{
    const auto* viewport = document ? document->getElement<Viewport>(viewportId) : nullptr;
    const DBView* view = viewport ? viewport->getDBView_() : nullptr;
    // The view must already keep a position, or finishing would have nothing to write the anchor
    // into.
    if (!view || !document->getElement<ViewPosition>(view->getViewPositionId()))
        return Err::BadInput;
    if (EditModeMgr::inEditMode(document))
        return Err::Failure;
    return beginAsOneStep(
        document, editStepName, [document]() -> EditModeMgr& { return document->add<ViewPositionInfo>(); }, viewportId);
}

Err ViewPositionInfo::finishModification(ADocument* document)
{
    return leave(document, EndOrCancelEditMode::End);
}

Err ViewPositionInfo::cancelModification(ADocument* document)
{
    return leave(document, EndOrCancelEditMode::Cancel);
}

Err ViewPositionInfo::leave(ADocument* document, EndOrCancelEditMode mode)
{
    auto* info = document ? document->findFirst<ViewPositionInfo>() : nullptr;
    if (!info || !info->isEditing())
        return Err::NotApplicable;
    // The id is read while the mode still runs and captured by value, since ending the mode clears
    // it in the manager. The function is called only for a finish.
    const ElementId viewport = info->getViewportId();
    return info->leaveAsOneStep(mode, editStepName, [document, viewport] { keepAtPosition(*document, viewport); });
}

void ViewPositionInfo::keepAtPosition(ADocument& document, ElementId edited)
{
    const auto* viewport = document.getElement<Viewport>(edited);
    const DBView* view = viewport ? viewport->getDBView_() : nullptr;
    auto* position = view ? document.getElement<ViewPosition>(view->getViewPositionId()) : nullptr;
    // If the viewport, its view or the position is gone by now, the mode still ends, but nothing
    // is moved.
    if (!position)
        return;
    // This comes before the loop, because the other viewports are placed by the position's new
    // anchor.
    position->setAnchorPoint(viewport->getAnchorPoint());
    for (const ElementId id : document.idsOf<Viewport>()) {
        auto* other = document.getElement<Viewport>(id);
        const DBView* shown = other->getDBView_();
        // If the views of viewports A and B keep position 40 and that of C keeps 41, finishing on
        // A moves B and leaves A and C where they are.
        if (id != edited && shown && shown->getViewPositionId() == position->getId())
            ViewPositioningUtils::placeAtViewPosition(*other, *position);
    }
}

} // namespace tlv
