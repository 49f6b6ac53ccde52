/*
 * Serves the Pin command, which is enabled while the element is not yet pinned and pins it when
 * executed. The registration at the end ties the handler to the command's id.
 */
#include "ExampleCommands.h"
#include "TalvoDB/Elements/Element.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"

namespace tlv {
namespace {

class PinHandler : public ACommandHandler {
    Ns need() const override { return N_Document | N_Element; }
    Ws will() const override { return W_Execute; }
    Rs request() const override { return R_UndoTransaction | R_UpdateAllViews; }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        // No null check here or in execute: both rely on the N_Element that need() asks for.
        return !context.getElement()->isPinned();
    }

    Err execute(const ACommandContext& context) const override
    {
        context.getElement()->setPinned(true);
        return Err::Success;
    }
};

const RegisteredHandler<PinHandler, Element> pinAnyElement{ExampleCmd::Pin};

} // namespace
} // namespace tlv
