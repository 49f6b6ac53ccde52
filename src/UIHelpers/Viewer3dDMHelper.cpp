/*
 * Creates the temporary controls with which the path of a walkthrough camera is edited, and leaves
 * their making to the path itself.
 */
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "DMHelper.h"
#include "TalvoDB/Views/Viewer.h"

namespace tlv {
namespace {

/// Gives the camera of a walkthrough the controls of its path.
class Viewer3dDMHelper final : public DMHelper {
public:
    using DMHelper::DMHelper;

private:
    void createControlsImpl_(ADocument* document, Arr<ElementId>* controlIds, ElementId view, const GView*,
                             RestrictTempElemCreation) const override
    {
        // An element of another kind only causes a warning. A camera without a path, or a pinned
        // one, adds no controls and gives no warning, as both are ordinary states.
        const auto* viewer = kindCast<Viewer3d>(getElement());
        if (!viewer)
            dbgWarn("Fail to get Viewer3d!");
        else if (const WalkthroughPath* path = viewer->getWalkthroughPath(); path && !viewer->isPinned())
            path->generatePathControls(*document, controlIds, view, *viewer);
    }
};

const HelperFactory<Viewer3dDMHelper, Viewer3d> viewer3dDMHelperFactory;

} // namespace
} // namespace tlv
