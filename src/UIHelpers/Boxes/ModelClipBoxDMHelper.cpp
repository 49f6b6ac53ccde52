/*
 * Registers the grip helper for ModelClipBox and decides when a box gets grips: it must lead
 * through its owner view to a Viewer3d that has no valid volume of interest.
 */
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "BoxBaseDMHelper.h"
#include "TalvoDB/Boxes/ModelClipBox.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/Viewer.h"

namespace tlv {
namespace {

class ModelClipBoxDMHelper final : public BoxBaseDMHelper {
public:
    using BoxBaseDMHelper::BoxBaseDMHelper;

private:
    /// A box that follows a volume of interest is not changed by hand.
    bool shouldCreateBoxControls_(ADocument*, Arr<ElementId>*, ElementId) const override
    {
        // Each step passes null on, so a missing view is also reported as a missing Viewer3d. The
        // view used is the box's owner, not the one passed in.
        const auto* box = kindCast<ModelClipBox>(getElement());
        const auto* view = box ? box->linked<DBView>(box->getOwnerDBViewId()) : nullptr;
        const auto* viewer = view ? kindCast<Viewer3d>(view->getViewer()) : nullptr;
        if (!viewer)
            dbgWarn(box ? "Missing Viewer3d" : "Missing ModelClipBox");
        return viewer && !viewer->fact(volumeOfInterestId).isValid();
    }
};

const HelperFactory<ModelClipBoxDMHelper, ModelClipBox> modelClipBoxDMHelperFactory;

} // namespace
} // namespace tlv
