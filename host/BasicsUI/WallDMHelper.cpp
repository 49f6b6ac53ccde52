#include "SnagLib/GenericCandidate.h"
#include "TalvoDB/Building/Wall.h"
#include "TalvoDB/Controls/DragCtrlElem.h"
#include "TalvoDB/Controls/ValueControl.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Groups/GroupMembership.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoUI/UIHelpers/DMHelper.h"
#include "WallChain.h"

namespace tlv {
namespace {

/// Gives a wall a grip at each end and its length to type over, in the views that show it, and offers the chain that it
/// is part of.
class WallDMHelper final : public DMHelper {
public:
    using DMHelper::DMHelper;

private:
    void createControlsImpl_(ADocument* document, Arr<ElementId>* controlIds, ElementId view, const GView*,
                             RestrictTempElemCreation) const override
    {
        const auto& wall = static_cast<const Wall&>(*getElement());
        const auto* dbView = document->getElement<DBView>(view);
        if (wall.isPinned() || isLockedByGroupMembership(wall) || !dbView || !dbView->isElementVisible(wall.getId()))
            return;
        for (const Wall::End end : {Wall::AtStart, Wall::AtEnd})
            ControlElem::add(*document, std::make_unique<DragCtrlElem>(wall, end), view, controlIds);
        ControlElem::add(*document, std::make_unique<WallLengthControl>(wall), view, controlIds);
    }

    OwnerArr<GenericCandidate> getChainCandidates_(const ADocument*, const Pick& pick) const override
    {
        return pick.isWholeElement() ? getWallChainCandidates(*kindCast<Wall>(getElement()))
                                     : OwnerArr<GenericCandidate>();
    }
};

const HelperFactory<WallDMHelper, Wall> wallDMHelperFactory;

} // namespace
} // namespace tlv
