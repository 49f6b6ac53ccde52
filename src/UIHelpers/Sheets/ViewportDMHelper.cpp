/*
 * Answers which command a double click on a viewport starts. On the viewport as a whole the user's
 * double-click option decides; on a part of it the last tag of the pick does. `Cmd::None` means
 * that no command starts.
 */
#include "Bedrock/Resources/CommandIds.h"
#include "Bedrock/Resources/ControlCommandIds.h"
#include "DrawKernel/Picks/Pick.h"
#include "ShellMFC/Editing/DoubleClickOptions.h"
#include "TalvoDB/Views/Viewport.h"
#include "TalvoUI/UIHelpers/DMHelper.h"

namespace tlv {
namespace {

class ViewportDMHelper final : public DMHelper {
public:
    using DMHelper::DMHelper;

private:
    CoreId getDoubleClickCommand_(const ADocument*) const override
    {
        const DoubleClickAction action = DoubleClickOptions::getAction(DoubleClickTarget::ViewOnSheet);
        return action == DoubleClickAction::ActivateView ? Cmd::ActivateView : Cmd::None;
    }

    /// A double click on the title types over the value it shows.
    CoreId getPartDoubleClickCommand_(const Pick& pick) const override
    {
        // Only the last tag counts, so a pick that ends on another part answers `Cmd::None`.
        return pick.getLastTag() == Viewport::labelTag ? ControlCmd::EditValue : Cmd::None;
    }
};

const HelperFactory<ViewportDMHelper, Viewport> viewportDMHelperFactory;

} // namespace
} // namespace tlv
