#include "FamilyInstance.h"
#include "TalvoDB/Building/Wall.h"
#include "TalvoDB/Move/MoveHelper.h"

namespace tlv {
namespace {

/// A door or a window is dragged along its wall.
class InsertMoveHelper final : public MoveHelper {
public:
    using MoveHelper::MoveHelper;

private:
    std::optional<XYZ> getActualMoveDir_(const Pick&, const DBView*) const override
    {
        const Wall* wall = kindCast<FamilyInstance>(getElement())->getHostWall();
        return wall ? std::optional(wall->getLine().direction()) : std::nullopt;
    }
};

const HelperFactory<InsertMoveHelper, FamilyInstance> insertMoveHelperFactory;

} // namespace
} // namespace tlv
