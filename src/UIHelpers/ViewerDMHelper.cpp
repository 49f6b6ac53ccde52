#include "Bedrock/Diagnostics/DbgWarn.h"
#include "DMHelper.h"
#include "TalvoDB/Controls/ViewRegionControl.h"
#include "TalvoDB/Views/Viewer.h"

namespace tlv {
namespace {

/// Gives the camera of a walkthrough the controls of its path, and a crop seen in its own view the grips of its
/// regions.
class ViewerDMHelper final : public DMHelper {
public:
    using DMHelper::DMHelper;

private:
    void createControlsImpl_(ADocument* document, Arr<ElementId>* controlIds, ElementId view, const GView*,
                             RestrictTempElemCreation) const override
    {
        const auto* viewer = kindCast<Viewer>(getElement());
        if (!viewer) {
            dbgWarn("Fail to get Viewer!");
            return;
        }
        if (viewer->isPinned())
            return;
        if (const auto* walkthrough = kindCast<Viewer3d>(viewer)) {
            if (const WalkthroughPath* path = walkthrough->getWalkthroughPath())
                path->generatePathControls(*document, controlIds, view, *walkthrough);
        }
        if (view == viewer->getDBViewId() && viewer->getViewLayout().getRegionCount() > 0 &&
            !viewer->isViewerReference() && viewer->getProjectionKind() == ProjectionKind::Parallel)
            ViewRegionControl::addAll(*document, *viewer, view, controlIds);
    }
};

const HelperFactory<ViewerDMHelper, Viewer> viewerDMHelperFactory;

} // namespace
} // namespace tlv
