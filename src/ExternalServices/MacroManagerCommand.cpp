#include "Bedrock/Resources/CommandIds.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TalvoUI/ExternalServices/ExternalServiceUILaunch.h"

namespace tlv {
namespace {

/// The macro manager is an add-in's dialog: without a server for it the command has nothing to show.
class MacroManagerHandler final : public ACommandHandler {
    Ws will() const override { return W_Execute; }

    Expected<bool> isEnabled(const ACommandContext&) const override { return MacroManagerUI::hasServer(); }

    Err execute(const ACommandContext&) const override
    {
        MacroManagerUI::launchMacroManagerDialog(&TalvoApplication::get());
        return Err::Success;
    }
};

const RegisteredHandler<MacroManagerHandler> macroManagerCommand{Cmd::MacroManager};

} // namespace
} // namespace tlv
