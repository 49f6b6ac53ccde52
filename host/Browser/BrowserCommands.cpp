#include "Bedrock/Resources/CommandIds.h"
#include "BrowserPanel.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"

namespace tlv {
namespace {

class ToggleBrowserHandler final : public ACommandHandler {
public:
    Ws will() const override { return W_Execute | W_ReturnChecked; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }
    Expected<bool> isEnabled(const ACommandContext&) const override { return BrowserPanel::instance() != nullptr; }

    bool isChecked(const ACommandContext&) const override
    {
        return BrowserPanel::instance() && BrowserPanel::instance()->isVisible();
    }

    Err execute(const ACommandContext& context) const override
    {
        BrowserPanel::instance()->setShown(!isChecked(context));
        return Err::Success;
    }
};

class StartFindingHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }
    Expected<bool> isEnabled(const ACommandContext&) const override { return BrowserPanel::instance() != nullptr; }

    Err execute(const ACommandContext&) const override
    {
        BrowserPanel::instance()->startFinding();
        return Err::Success;
    }
};

const RegisteredHandler<ToggleBrowserHandler> toggleBrowser{Cmd::ToggleProjectBrowser};
const RegisteredHandler<StartFindingHandler> startFinding{Cmd::FindInBrowser};

} // namespace
} // namespace tlv
