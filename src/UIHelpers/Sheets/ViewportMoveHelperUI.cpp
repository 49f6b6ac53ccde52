#include "Bedrock/Diagnostics/DbgWarn.h"
#include "DrawKernel/Picks/PickFilter.h"
#include "DrawKernel/View/GView.h"
#include "HelpedViewport.h"
#include "TalvoDB/Snapping/SimpleSnapComputer.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/Viewer.h"
#include "TalvoDB/Views/Viewport.h"
#include "TalvoUI/UIHelpers/MoveHelperUI.h"

namespace tlv {
namespace {

/// The two directions of a sheet: indices of the snap computer's directions, and of coordinates.
constexpr int across = 0;
constexpr int upward = 1;

class ViewportSnapFilter final : public PickFilter {
public:
    explicit ViewportSnapFilter(ElementId moving) : m_moving(moving) {}

    bool allowElement(const Element* element) override
    {
        return isKind<Viewport>(element) && element->getId() != m_moving;
    }

private:
    ElementId m_moving;
};

/// Whether the view shows the model to scale.
bool isAlignable(const DBView& view)
{
    if (view.getViewType() != ViewType::ThreeD)
        return isModelViewType(view.getViewType());
    const Viewer* viewer = view.getViewer();
    if (!viewer)
        dbgWarn("Where is the Viewer?");
    return viewer && viewer->getProjectionKind() != ProjectionKind::Perspective;
}

XYZ labelPoint(const Viewport& viewport, bool atLineEnd)
{
    return viewport.getOffset_() + viewport.getLabelOrigin_() + XYZ{atLineEnd ? viewport.getLabelLineLength() : 0};
}

/// Null, with a warning where one is due, for a candidate that nothing snaps to.
const Viewport* snapTarget(const Viewport& moving, const Pick& candidate)
{
    const auto* target = moving.linked<Viewport>(candidate.getElementId());
    if (!target || target->fact(viewportIsPlaceholder))
        return nullptr;
    const DBView* view = target->getDBView_();
    if (view && view->getViewType() != ViewType::Sheet)
        return target;
    dbgWarn(view ? "How did we get Drafting view?" : "Where is the Other DBView?");
    return nullptr;
}

/// The picture of a viewport as it lies on the sheet.
struct SheetPicture {
    explicit SheetPicture(const Viewport& viewport)
        : outline(viewport.getBoxOutline()),
          center(outline.center().withZ(0)),
          toSheet(viewport.getViewToSheetTrf()),
          toModel(toSheet.inverse())
    {
    }

    Outline outline;
    XYZ center;
    Trf toSheet;
    Trf toModel;
};

/// Offers to line up the point of the model that `own` has at its centre with the same point in `other`, in each
/// direction of the sheet that is the same direction of the model in both.
void addContentSnaps(SimpleSnapComputer& computer, const SheetPicture& own, const SheetPicture& other,
                     const XYZ& moveVec, const GView::ViewVectors& sheet)
{
    const XYZ aligned = other.toSheet.transformPoint(own.toModel.transformPoint(own.center)).withZ(0);
    for (const auto& [direction, onSheet] : {std::pair{upward, sheet.up}, std::pair{across, sheet.right}}) {
        if (!vecsAreParallel(own.toModel.transformVector(onSheet), other.toModel.transformVector(onSheet)))
            continue;
        // The guide runs the other way, and spans both pictures.
        const int along = direction == upward ? across : upward;
        const bool otherIsBeyond = other.center[along] >= own.center[along] + moveVec[along];
        XYZ from = own.center;
        XYZ to = aligned;
        from[along] = otherIsBeyond ? own.outline.min[along] : own.outline.max[along];
        to[along] = otherIsBeyond ? other.outline.max[along] : other.outline.min[along];
        computer.addPoints(direction, from, to);
    }
}

/// Lines a viewport up with others: the model in it with that in viewports of the same scale, and its label with
/// theirs.
class ViewportMoveHelperUI final : public MoveHelperUI {
public:
    using MoveHelperUI::MoveHelperUI;

private:
    const Viewport* getViewport() const { return helpedViewport(getElement()); }

    bool doesSimpleSnapping_(const Pick*, Owner<PickFilter>* snapFilter) const override
    {
        const Viewport* viewport = getViewport();
        if (viewport)
            *snapFilter = std::make_unique<ViewportSnapFilter>(viewport->getId());
        return viewport != nullptr;
    }

    void getSimpleSnappedMoveVec_(const SimpleMove& move, XYZ* snappedMoveVec, Arr<GRepPtr>* guides) const override
    {
        const Viewport* viewport = getViewport();
        const DBView* view = viewport ? viewport->getDBView_() : nullptr;
        const auto* type = view ? viewport->linked<ViewportAttributes>(viewport->getTypeId()) : nullptr;
        const bool isWhole = move.subElt.isWholeElement();
        if (!type || (!isWhole && !type->getShowLabel_()))
            return;

        const GView::ViewVectors sheet = move.gView.getViewVectors();
        SimpleSnapComputer computer(move.moveVec, move.gView, move.constrained, move.fixedDirection);
        computer.addDir(sheet.right);
        computer.addDir(sheet.up);

        const SheetPicture picture(*viewport);
        const bool alignsContent = isWhole && isAlignable(*view);
        const bool byLineEnd = move.subElt.getLastTag() == Viewport::labelLineEndTag;
        const XYZ label = labelPoint(*viewport, byLineEnd);
        for (const Pick& candidate : move.candidates) {
            const Viewport* other = snapTarget(*viewport, candidate);
            if (!other)
                continue;
            const DBView& otherView = *other->getDBView_();
            if (alignsContent && isAlignable(otherView) && otherView.getViewScale() == view->getViewScale())
                addContentSnaps(computer, picture, SheetPicture(*other), move.moveVec, sheet);
            if (type->getShowLabel_()) {
                for (const int direction : {across, upward})
                    computer.addPoints(direction, label, labelPoint(*other, byLineEnd));
            }
        }
        computer.addMyPnt(isWhole ? picture.center : label);
        computer.computeSnaps(snappedMoveVec, guides);
    }
};

const HelperFactory<ViewportMoveHelperUI, Viewport> viewportMoveHelperUIFactory;

} // namespace
} // namespace tlv
