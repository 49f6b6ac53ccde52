/*
 * Carries out the commands on viewers, their crop regions and the regions' grips: going to a view,
 * switching, dragging, breaking and resetting the crop, and resetting a perspective target. The
 * constants at the end tie each handler to its command and, for nearly all, to the kind of element
 * it serves. A handler that executes changes the model, has it regenerated and then refreshes the
 * views, stopping before the refresh if its own regeneration fails. Drag handlers return an editor
 * instead, and the grip's catch-all handler sends commands on to the viewer.
 */
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Views/ManageViewWindows.h"
#include "TalvoDB/Controls/ViewRegionControl.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Transactions/Regeneration.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/DBViewCopies.h"
#include "TalvoDB/Views/Viewer.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TalvoUI/Editors/Pick/SimpleDragEditor.h"
#include "TalvoUI/Editors/ViewUI/ViewRegionEditor.h"
#include "TalvoUI/ModScope/ModScopeTempElemUpdate.h"

namespace tlv {
namespace {

/// Journals older than this go to the view and do no more.
constexpr char goToRegeneratesFrom[] = "1.516";

// Supplies the defaults for commands on a viewer: they need a document and an element, execute at
// once and run in an undo transaction. A derived handler overrides just what differs.
class ViewerHandler : public ACommandHandler {
public:
    Ns need() const override { return N_Document | N_Element; }
    Ws will() const override { return W_Execute; }
    Rs request() const override { return R_UndoTransaction; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }

protected:
    // The cast is unchecked, so the context's element must be a `Viewer`. Queries that may meet
    // another element, such as `isChecked`, test with `kindCast` before they call this.
    static Viewer& viewer(const ACommandContext& context) { return static_cast<Viewer&>(*context.getElement()); }

    /// The viewer is told that it is seen afresh, as the view that it stands for is shown.
    static Err goTo(ADocument& document, DBView& target, Viewer& touched, const char* name)
    {
        ManageViewWindows::instance().openView(target);
        // The view is open by now, which is all that an older journal expects. Regenerating as
        // well would make its replay differ from what was recorded.
        if (FYI::filePlayingIsOlderThan(goToRegeneratesFrom))
            return Err::Success;
        // Must precede the regeneration, which is what takes up the touched mark. `touched`
        // belongs to the view being opened, which need not be the viewer that the command was
        // given on.
        touched.markTouched();
        if (const Err result = document.regenerate(RegenerateOptions(name)); failed(result))
            return result;
        document.updateAllViews();
        return Err::Success;
    }
};

class ViewerGotoHandler final : public ViewerHandler {
public:
    Err execute(const ACommandContext& context) const override
    {
        DBView* view = viewer(context).getDBView();
        // A viewer without a view leaves nowhere to go. That counts as success, so the command
        // ends without an error.
        if (!view)
            return Err::Success;
        return goTo(*context.getADocument(), *view, viewer(context), "ViewerGotoHandler::execute");
    }
};

class ViewerGotoPrimaryHandler final : public ViewerHandler {
public:
    bool isVisible(const ACommandContext& context) const override { return primaryOf(context) != nullptr; }
    // Follows visibility exactly, so the command is never shown greyed out for want of a primary
    // view.
    Expected<bool> isEnabled(const ACommandContext& context) const override { return isVisible(context); }

    Err execute(const ACommandContext& context) const override
    {
        // Looked up again instead of relying on `isVisible`, so running the command without that
        // query ends quietly.
        DBView* primary = primaryOf(context);
        if (!primary)
            return Err::Success;
        Viewer* primaryViewer = primary->getViewer();
        // Tested before `goTo`, so nothing has been opened yet when the command gives up here.
        if (!primaryViewer) {
            dbgWarn("The primary view has no viewer.");
            return Err::Success;
        }
        return goTo(*context.getADocument(), *primary, *primaryViewer, "ViewerGotoPrimaryHandler::execute");
    }

private:
    static DBView* primaryOf(const ACommandContext& context)
    {
        // Visibility can be asked for any element, hence the kind test ahead of the unchecked
        // cast. The result is null when the element is no viewer, the viewer has no view, or that
        // view's `primaryViewId` leads to no view.
        const DBView* view = kindCast<Viewer>(context.getElement()) ? viewer(context).getDBView() : nullptr;
        return view ? context.getADocument()->getElement<DBView>(view->fact(primaryViewId)) : nullptr;
    }
};

/// Turns one side of the crop on or off.
class ViewerBoundHandler final : public ViewerHandler {
public:
    // `bound` is one of the axes of `BoundedSpace` and `side` its high or low end, so one class
    // serves six commands. The top of the crop is the vertical axis with `high`.
    ViewerBoundHandler(int bound, int side) : m_bound(bound), m_side(side) {}

    Ws will() const override { return W_Execute | W_ReturnChecked; }
    bool isChecked(const ACommandContext& context) const override
    {
        // Reads the same flag that `execute` flips, so the check mark shows the side's present
        // state. An element that is no viewer is simply unchecked.
        return kindCast<Viewer>(context.getElement()) && viewer(context).getBoundActive(m_bound, m_side);
    }

    Err execute(const ACommandContext& context) const override
    {
        Viewer& cropped = viewer(context);
        // Each run inverts the state: an active side is switched off, and the next run switches it
        // on again.
        cropped.setBoundActive(m_bound, m_side, !cropped.getBoundActive(m_bound, m_side));
        ADocument& document = *context.getADocument();
        if (const Err result = document.regenerate(RegenerateOptions("ViewerBoundHandler::execute")); failed(result))
            return result;
        document.updateAllViews(ViewUpdate::Everything);
        return Err::Success;
    }

private:
    int m_bound;
    int m_side;
};

/// Drags a bound of the element that the pick names, as its move helper has it.
class ViewerMoveBoundHandler final : public ViewerHandler {
public:
    explicit ViewerMoveBoundHandler(bool regeneratesLive) : m_regeneratesLive(regeneratesLive) {}

    // Only the pick is asked for, because the drag finds its element through it. This handler must
    // therefore not rely on the context's element or call `viewer`.
    Ns need() const override { return N_Pick; }
    Ws will() const override { return W_ReturnEditor; }

    std::shared_ptr<Editor> getEditor(const ACommandContext& context) const override
    {
        // The flag is handed to the editor unchanged; the only registration, for `MoveCropBound`,
        // passes false.
        return std::make_shared<SimpleDragEditor>(context.getPick(), m_regeneratesLive, nullptr);
    }

private:
    bool m_regeneratesLive;
};

/// Breaks the picked region of the crop in two, cutting out its middle half.
class ViewerBreakHandler final : public ViewerHandler {
public:
    /// `intoTopAndBottom`: one piece above the other, cut across the region's height.
    explicit ViewerBreakHandler(bool intoTopAndBottom) : m_intoTopAndBottom(intoTopAndBottom) {}

    // Adds the pick to the base's needs, since `regionOf` reads it to tell which region is meant.
    Ns need() const override { return N_Document | N_Element | N_Pick; }

    Err execute(const ACommandContext& context) const override
    {
        // Fractions of the region's extent across the cut. A region 8 high is cut at 2 and at 6,
        // so the 4 in the middle go and two pieces of 2 remain.
        constexpr double lowerCut = 0.25;
        constexpr double upperCut = 0.75;
        Viewer& cropped = viewer(context);
        const DBView* view = cropped.getDBView();
        // A viewer that is only a reference is turned down along with one that has no view. These
        // tests all come before the split, so a refusal leaves the crop as it was.
        if (!view || cropped.isViewerReference())
            return Err::Failure;
        ViewCropRegionShapeManager manager = view->getCropRegionShapeManager();
        if (!manager.canBeSplit())
            return Err::Failure;
        const int region = regionOf(context, cropped);
        // The index comes from a tag or a point and may match no region, so it is checked before
        // the manager is asked to split it.
        if (!cropped.getViewLayout().hasRegion(region))
            return Err::Failure;
        // Pieces that lie one above the other come from a horizontal cut, so the flag for top and
        // bottom selects `splitRegionHorizontally`.
        if (!(m_intoTopAndBottom ? manager.splitRegionHorizontally(region, lowerCut, upperCut)
                                 : manager.splitRegionVertically(region, lowerCut, upperCut)))
            return Err::Failure;
        ADocument& document = *context.getADocument();
        // The grips are brought up to date only after this succeeds, because they have to match
        // the regenerated regions.
        if (const Err result = document.regenerate(RegenerateOptions("performSplit")); failed(result))
            return result;
        // The new region's grips.
        ModScopeTempElemUpdate::forceUpdateTempElements(&document, view->getId(), context.getGView());
        document.updateAllViews(ViewUpdate::Everything);
        return Err::Success;
    }

private:
    /// A grip knows its region, and a pick of the crop's border carries the region's index as its first tag or is
    /// made in the region; otherwise it is the first.
    static int regionOf(const ACommandContext& context, const Viewer& cropped)
    {
        const Pick& pick = context.getPick();
        // The most specific source wins. A pick of a grip gives the grip's region whatever tags it
        // carries; a border pick whose first tag is 2 gives region 2; a pick with neither tags nor
        // a point gives region 0.
        if (const auto* grip = context.getADocument()->getElement<ViewRegionControl>(pick.getElementId()))
            return grip->getRegion();
        if (pick.depth() > 0)
            return pick.getTag(1);
        const std::optional<XYZ> point = pick.getPoint();
        return point ? cropped.findViewRegion(*point) : 0;
    }

    bool m_intoTopAndBottom;
};

/// Drags a grip of a crop region, pressed on the grip or handed the viewer with a pick of one.
class ViewerMoveRegionHandler final : public ACommandHandler {
public:
    // Serves two kinds of element, as the registrations show, so it does not build on
    // `ViewerHandler`, whose cast would be wrong for a grip.
    Ns need() const override { return N_Element | N_Pick; }
    Ws will() const override { return W_ReturnEditor; }
    Rs request() const override { return R_UndoTransaction; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }

    std::shared_ptr<Editor> getEditor(const ACommandContext& context) const override
    {
        Element* element = context.getElement();
        if (const auto* grip = kindCast<ViewRegionControl>(element)) {
            // The document is reached through the element because `need` does not ask for one. The
            // grip's own pick is used here, while a viewer below relies on the context's pick.
            auto* gripped = element->getDocument()->getElement<Viewer>(grip->getViewerId());
            // A null editor means that there is nothing to drag, here because the grip's viewer is
            // not found.
            return gripped ? makeViewRegionEditor(gripped, grip->getPick()) : nullptr;
        }
        auto* picked = kindCast<Viewer>(element);
        return picked ? makeViewRegionEditor(picked, context.getPick()) : nullptr;
    }
};

/// A grip of a crop region offers what the crop offers.
class ViewRegionControlAnyCommandHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Element; }
    Ws will() const override { return W_Redirect; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }

    Element* redirect(const ACommandContext& context) const override
    {
        const auto* grip = kindCast<ViewRegionControl>(context.getElement());
        // Returns the viewer as the element to act on, so the handlers registered for `Viewer`
        // serve the grip too. Null means that there is nowhere to redirect to.
        return grip ? grip->getDocument()->getElement(grip->getViewerId()) : nullptr;
    }
};

class ViewerResetCropExtents final : public ViewerHandler {
public:
    // Regeneration is requested from the framework here, so `execute` has no regeneration of its
    // own as the other handlers do.
    Rs request() const override { return R_UndoTransaction | R_Regenerate; }

    /// No region can be given a shape of its own here, so only a perspective view keeps its crop.
    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        const auto* cropped = kindCast<Viewer>(context.getElement());
        return cropped && cropped->getProjectionKind() != ProjectionKind::Perspective;
    }

    Err execute(const ACommandContext& context) const override
    {
        viewer(context).resetCropBox();
        context.getADocument()->updateAllViews(ViewUpdate::Everything);
        return Err::Success;
    }
};

// Works on the context's view instead of a viewer, so it is registered below without an element
// type.
class ViewerResetTarget final : public ACommandHandler {
public:
    Ns need() const override { return N_Document | N_DBView; }
    Ws will() const override { return W_Execute; }
    Rs request() const override { return R_UndoTransaction; }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        return context.getDBView()->canResetPerspectiveViewCameraTarget();
    }

    Err execute(const ACommandContext& context) const override
    {
        DBView* view = context.getDBView();
        // Repeats the test of `isEnabled`, so a run that did not go through that query fails
        // before it changes anything.
        if (!view->canResetPerspectiveViewCameraTarget())
            return Err::Failure;
        view->resetPerspectiveViewCameraTarget();
        ADocument& document = *context.getADocument();
        // A failure of any kind is reported as `Err::Failure`, whereas the other handlers pass on
        // the regeneration's own result.
        if (failed(document.regenerate(RegenerateOptions("ViewerResetTarget::execute"))))
            return Err::Failure;
        document.updateAllViews();
        return Err::Success;
    }
};

// The sides as the plain integers that the constructor of `ViewerBoundHandler` takes.
constexpr int high = static_cast<int>(BoundedSpace::Side::High);
constexpr int low = static_cast<int>(BoundedSpace::Side::Low);

const RegisteredHandler<ViewerGotoHandler, Viewer> goToView{Cmd::GoToView};
const RegisteredHandler<ViewerGotoPrimaryHandler, Viewer> goToPrimaryView{Cmd::GoToPrimaryView};
// What follows the command goes to the handler's constructor, here the axis and then the side.
// Swapping the two would still compile, as both are integers.
const RegisteredHandler<ViewerBoundHandler, Viewer> cropTop{Cmd::CropTop, BoundedSpace::verticalAxis, high};
const RegisteredHandler<ViewerBoundHandler, Viewer> cropBottom{Cmd::CropBottom, BoundedSpace::verticalAxis, low};
const RegisteredHandler<ViewerBoundHandler, Viewer> cropRight{Cmd::CropRight, BoundedSpace::horizontalAxis, high};
const RegisteredHandler<ViewerBoundHandler, Viewer> cropLeft{Cmd::CropLeft, BoundedSpace::horizontalAxis, low};
const RegisteredHandler<ViewerBoundHandler, Viewer> cropFar{Cmd::CropFar, BoundedSpace::depthAxis, high};
const RegisteredHandler<ViewerBoundHandler, Viewer> cropNear{Cmd::CropNear, BoundedSpace::depthAxis, low};
const RegisteredHandler<ViewerResetCropExtents, Viewer> resetCrop{Cmd::ResetCrop};
const RegisteredHandler<ViewerMoveBoundHandler, Viewer> moveCropBound{Cmd::MoveCropBound, false};
// True gives a top and a bottom piece, so `BreakCropVertically` ends in `splitRegionHorizontally`:
// the command names the direction in which the pieces lie, the manager that of the cut.
const RegisteredHandler<ViewerBreakHandler, Viewer> breakCropVertically{Cmd::BreakCropVertically, true};
const RegisteredHandler<ViewerBreakHandler, Viewer> breakCropHorizontally{Cmd::BreakCropHorizontally, false};
// Both commands start the same drag on a viewer. For a grip only the first is registered directly,
// on the next constant.
const RegisteredHandler<ViewerMoveRegionHandler, Viewer> moveCropRegion{
    {Cmd::MoveCropRegion, Cmd::MoveCropRegionAgain}};
const RegisteredHandler<ViewerMoveRegionHandler, ViewRegionControl> dragCropRegionGrip{Cmd::MoveCropRegion};
// The wildcard covers whatever command reaches a grip, so a new viewer command needs no
// registration of its own for grips.
const RegisteredHandler<ViewRegionControlAnyCommandHandler, ViewRegionControl> anyCropRegionGripCommand{
    ACommand::wildcard()};
const RegisteredHandler<ViewerResetTarget> resetTarget{Cmd::ResetTarget};

} // namespace
} // namespace tlv
