/*
 * Limits picking to the one viewport whose position is being edited and offers a toolbar while
 * that mode is active. Both the filter and the toolbar ask ViewPositionInfo about the document at
 * each call, so neither keeps any state of the mode.
 */
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Resources/CommandIds.h"
#include "DrawKernel/Picks/Pick.h"
#include "DrawKernel/Picks/PickFilter.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/EditModes/ViewPositionInfo.h"
#include "TalvoUI/UIHelpers/EditModeMgrUI.h"

namespace tlv {
namespace {

class ViewPositionInfoPickFilter final : public PickFilter {
public:
    bool allowPick(const ADocument* document, const Pick& pick, const XYZ&, const GView*) override
    {
        // The mode check must come first, because the document and the result of findFirst are
        // then used without a null check.
        if (ViewPositionInfo::isModeActive(document))
            return pick.getElementId() == document->findFirst<ViewPositionInfo>()->getViewportId();
        // Outside the mode nothing can be picked, and the warning tells a missing document from an
        // inactive mode.
        dbgWarn(document ? "Not in ViewPositionInfo Edit Mode?" : "Where is the Document?");
        return false;
    }
};

/// Only the viewport whose position is edited can be picked. It is drawn as usual.
class ViewPositionInfoUI final : public EditModeMgrUI {
public:
    using EditModeMgrUI::EditModeMgrUI;

private:
    CoreId getToolbarId_(const ADocument* document) const override
    {
        return ViewPositionInfo::isModeActive(document) ? Toolbar::ViewPositionEditMode : Cmd::None;
    }

    const PickFilter* getPickFilter_() const override
    {
        static ViewPositionInfoPickFilter filter;
        return &filter;
    }
};

const HelperFactory<ViewPositionInfoUI, ViewPositionInfo> viewPositionInfoUIFactory;

} // namespace
} // namespace tlv
