#include "TalvoDB/Move/MoveHelper.h"
#include "Viewport.h"

namespace tlv {
namespace {

/// A viewport that is held by its title stays where it is, and the title moves.
class ViewportMoveHelper final : public MoveHelper {
public:
    using MoveHelper::MoveHelper;

private:
    bool move_(const Pick& pick, const XYZ& delta) override
    {
        auto* viewport = kindCast<Viewport>(getElement());
        if (!viewport || pick.isWholeElement())
            return false;
        viewport->setLabelOrigin(viewport->getLabelOrigin_() + delta.withZ(0));
        return true;
    }
};

const HelperFactory<ViewportMoveHelper, Viewport> viewportMoveHelperFactory;

} // namespace
} // namespace tlv
