#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Views/ManageViewWindows.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Transactions/Regeneration.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/DBViewCopies.h"
#include "TalvoDB/Views/Viewer.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"

namespace tlv {
namespace {

/// Journals older than this go to the view and do no more.
constexpr char goToRegeneratesFrom[] = "1.516";

class ViewerHandler : public ACommandHandler {
public:
    Ns need() const override { return N_Document | N_Element; }
    Ws will() const override { return W_Execute; }
    Rs request() const override { return R_UndoTransaction; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }

protected:
    static Viewer& viewer(const ACommandContext& context) { return static_cast<Viewer&>(*context.getElement()); }

    /// The viewer is told that it is seen afresh, as the view that it stands for is shown.
    static Err goTo(ADocument& document, DBView& target, Viewer& touched, const char* name)
    {
        ManageViewWindows::instance().openView(target);
        if (FYI::filePlayingIsOlderThan(goToRegeneratesFrom))
            return Err::Success;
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
        if (!view)
            return Err::Success;
        return goTo(*context.getADocument(), *view, viewer(context), "ViewerGotoHandler::execute");
    }
};

class ViewerGotoPrimaryHandler final : public ViewerHandler {
public:
    bool isVisible(const ACommandContext& context) const override { return primaryOf(context) != nullptr; }
    Expected<bool> isEnabled(const ACommandContext& context) const override { return isVisible(context); }

    Err execute(const ACommandContext& context) const override
    {
        DBView* primary = primaryOf(context);
        if (!primary)
            return Err::Success;
        Viewer* primaryViewer = primary->getViewer();
        if (!primaryViewer) {
            dbgWarn("The primary view has no viewer.");
            return Err::Success;
        }
        return goTo(*context.getADocument(), *primary, *primaryViewer, "ViewerGotoPrimaryHandler::execute");
    }

private:
    static DBView* primaryOf(const ACommandContext& context)
    {
        const DBView* view = kindCast<Viewer>(context.getElement()) ? viewer(context).getDBView() : nullptr;
        return view ? context.getADocument()->getElement<DBView>(view->fact(primaryViewId)) : nullptr;
    }
};

/// Turns one side of the crop on or off.
class ViewerBoundHandler final : public ViewerHandler {
public:
    ViewerBoundHandler(int bound, int side) : m_bound(bound), m_side(side) {}

    Ws will() const override { return W_Execute | W_ReturnChecked; }
    bool isChecked(const ACommandContext& context) const override
    {
        return kindCast<Viewer>(context.getElement()) && viewer(context).getBoundActive(m_bound, m_side);
    }

    Err execute(const ACommandContext& context) const override
    {
        Viewer& cropped = viewer(context);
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

class ViewerResetCropExtents final : public ViewerHandler {
public:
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
        if (!view->canResetPerspectiveViewCameraTarget())
            return Err::Failure;
        view->resetPerspectiveViewCameraTarget();
        ADocument& document = *context.getADocument();
        if (failed(document.regenerate(RegenerateOptions("ViewerResetTarget::execute"))))
            return Err::Failure;
        document.updateAllViews();
        return Err::Success;
    }
};

constexpr int high = static_cast<int>(BoundedSpace::Side::High);
constexpr int low = static_cast<int>(BoundedSpace::Side::Low);

const RegisteredHandler<ViewerGotoHandler, Viewer> goToView{Cmd::GoToView};
const RegisteredHandler<ViewerGotoPrimaryHandler, Viewer> goToPrimaryView{Cmd::GoToPrimaryView};
const RegisteredHandler<ViewerBoundHandler, Viewer> cropTop{Cmd::CropTop, BoundedSpace::verticalAxis, high};
const RegisteredHandler<ViewerBoundHandler, Viewer> cropBottom{Cmd::CropBottom, BoundedSpace::verticalAxis, low};
const RegisteredHandler<ViewerBoundHandler, Viewer> cropRight{Cmd::CropRight, BoundedSpace::horizontalAxis, high};
const RegisteredHandler<ViewerBoundHandler, Viewer> cropLeft{Cmd::CropLeft, BoundedSpace::horizontalAxis, low};
const RegisteredHandler<ViewerBoundHandler, Viewer> cropFar{Cmd::CropFar, BoundedSpace::depthAxis, high};
const RegisteredHandler<ViewerBoundHandler, Viewer> cropNear{Cmd::CropNear, BoundedSpace::depthAxis, low};
const RegisteredHandler<ViewerResetCropExtents, Viewer> resetCrop{Cmd::ResetCrop};
const RegisteredHandler<ViewerResetTarget> resetTarget{Cmd::ResetTarget};

} // namespace
} // namespace tlv
