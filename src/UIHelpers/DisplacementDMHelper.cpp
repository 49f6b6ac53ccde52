#include "DMHelper.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/Displacement.h"
#include "TalvoDB/Views/DisplacementControls.h"

namespace tlv {
namespace {

/// Gives a selected displacement set an arrow along each axis in its own view, while the view is exploded.
class DisplacementDMHelper final : public DMHelper {
public:
    using DMHelper::DMHelper;

private:
    void createControlsImpl_(ADocument* document, Arr<ElementId>* controlIds, ElementId view, const GView*,
                             RestrictTempElemCreation) const override
    {
        const auto* set = kindCast<DisplacementElement>(getElement());
        const auto* dbView = document->getElement<DBView>(view);
        if (!set || !dbView || set->getOwnerDBViewId() != view || !dbView->isExplodedViewMode() || set->isPinned())
            return;
        for (int axis = 0; axis < displacementArrowCount; ++axis)
            ControlElem::add(*document, std::make_unique<DisplacementArrowControl>(*set, axis), view, controlIds);
    }
};

const HelperFactory<DisplacementDMHelper, DisplacementElement> displacementDMHelperFactory;

} // namespace
} // namespace tlv
