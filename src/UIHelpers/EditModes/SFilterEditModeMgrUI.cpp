/*
 * Limits picking by the selection filter being edited. The pick filter asks the document's manager
 * at each pick for the edited filter and for the direction, so a switch between removing and
 * adding elements takes effect at once. Starting the mode clears the selection before the base
 * class start redraws the views.
 */
#include "Bedrock/Resources/CommandIds.h"
#include "DrawKernel/Picks/PickFilter.h"
#include "TalvoDB/Filters/SFilterEditModeMgr.h"
#include "TalvoDB/Filters/SelectionFilterElement.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"
#include "TalvoUI/UIHelpers/EditModeMgrUI.h"

namespace tlv {
namespace {

class SFilterEditModePickFilter final : public PickFilter {
public:
    bool allowPick(const ADocument* document, const Pick& pick, const XYZ&, const GView*) override
    {
        const SFilterEditModeMgr* manager = sFilterEditModeMgr(document);
        // Without a manager everything may be picked. With one, inverted() chooses the side: when
        // false, an element of the filter passes and others do not; when true, it is the other way
        // round.
        return !manager || elementPassesFilterPotentiallyInverted(document, manager->getEditedFilter(),
                                                                  pick.getElementId(), manager->inverted());
    }
};

/// Only the elements of the edited filter can be picked or, while elements are being added, only the others.
class SFilterEditModeMgrUI final : public EditModeMgrUI {
public:
    using EditModeMgrUI::EditModeMgrUI;

private:
    void onStartEditing_(ADocument* document, int restartAction) override
    {
        // A missing mod scope skips only the clearing; the mode still starts.
        if (ModScope* scope = ModScopeUtil::getModScopeOrNull(document))
            scope->clearSelected();
        EditModeMgrUI::onStartEditing_(document, restartAction);
    }

    CoreId getToolbarId_(const ADocument*) const override { return Toolbar::SFilterEditMode; }

    const PickFilter* getPickFilter_() const override
    {
        static SFilterEditModePickFilter filter;
        return &filter;
    }
};

const HelperFactory<SFilterEditModeMgrUI, SFilterEditModeMgr> sFilterEditModeMgrUIFactory;

} // namespace
} // namespace tlv
