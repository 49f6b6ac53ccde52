#include "ShellMFC/Application/MFCMainFrameAccess.h"
#include "ShellMFC/Contextual/RibbonAccess.h"

namespace tlv {
namespace {

/// The contextual buttons are the rows of menus.json that say `contextual` or `when`. They stand in the one toolbar,
/// and decide for themselves whether they show, so following the selection only means asking them again.
class ContextualToolbar final : public RibbonAccess {
public:
    bool isRibbonCTSuppressCommand(CoreId) const override { return true; }
    void buildRibbonCT(CoreId, ADocument&) override { askButtonsAgain(); }
    void updateFromSelection(const Selection&, ADocument&, Editor&) override { askButtonsAgain(); }

private:
    static void askButtonsAgain()
    {
        if (MFCMainFrameAccess* frame = talvoGetMainFrmAccess())
            frame->refreshUI();
    }
};

ContextualToolbar contextualToolbar;

} // namespace
} // namespace tlv
