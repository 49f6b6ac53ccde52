#include "ACommandRegistrar.h"

#include "ACommandRegistry.h"
#include "Bedrock/Diagnostics/DbgWarn.h"

namespace tlv {
namespace {

const char* objectionToFlags(const ACommandHandler& handler)
{
    using H = ACommandHandler;
    constexpr unsigned unusedWill = 0x80000;
    constexpr unsigned knownNeeds = H::N_Document | H::N_DBView | H::N_GView | H::N_Element | H::N_Pick;
    constexpr unsigned knownWills = H::W_Execute | H::W_ReturnEditor | H::W_ReturnChecked | H::W_ReturnCaption |
                                    H::W_Redirect | H::W_DoNothing | H::W_ReturnViewEditor | unusedWill;
    constexpr unsigned editorRequests = H::R_UndoTransaction | H::R_UpdateTempElements;
    constexpr unsigned knownRequests = editorRequests | H::R_Regenerate | H::R_UpdateAllViews;

    if (handler.need() & ~knownNeeds)
        return "Handler needs something unexpected.";
    if (handler.will() & ~knownWills)
        return "Handler wants to do something unexpected.";
    if (handler.request() & ~(handler.returnsEditor() ? editorRequests : knownRequests))
        return "Handler requests something unexpected.";
    return nullptr;
}

const char* objectionToAction(const ACommandHandler& handler, bool redirectedToSelf)
{
    using H = ACommandHandler;
    const H::Ws will = handler.will();

    if (will & H::W_DoNothing)
        return will == H::W_DoNothing ? nullptr : "Handler may not do anything else if W_DoNothing is set";
    if (!handler.returnsEditor()) {
        const bool acts = (will & H::W_Execute) || ((will & H::W_Redirect) && !redirectedToSelf);
        return acts ? nullptr : "Handler must do something.";
    }
    if (will & H::W_Execute)
        return "Handler may not return an editor and execute at the same time.";
    if ((will & H::W_ReturnEditor) && (will & H::W_ReturnViewEditor))
        return "Handler may not return a doc editor and a view editor at the same time.";
    return nullptr;
}

const char* objectionToBinding(ACommandHandler::Ws will, const ARuntimeClass* elementClass, ACommand command)
{
    if ((will & ACommandHandler::W_Redirect) && !elementClass)
        return "Only element handler may redirect.";
    if (command == ACommand::wildcard() && will != ACommandHandler::W_Redirect)
        return "Wildcard handler may only redirect.";
    return nullptr;
}

} // namespace

bool ACommandRegistrar::checkHandler(const ACommandHandler* handler, bool redirectedToSelf)
{
    for (const char* objection :
         {objectionToFlags(*handler), objectionToAction(*handler, redirectedToSelf),
          objectionToBinding(handler->will(), handler->getARuntimeClass(), handler->getACommand())}) {
        if (objection) {
            dbgWarn(objection);
            return false;
        }
    }
    return true;
}

bool ACommandRegistrar::checkRedirect(const ACommandHandler* source, const ACommandHandler* target)
{
    if ((source->will() & ~(target->will() | ACommandHandler::W_Redirect)) == 0)
        return true;
    dbgWarn("The source of redirect may not be more capable than the target.");
    return false;
}

void ACommandRegistrar::registerHandler(const ARuntimeClass* elementClass, ACommand command,
                                        ACommandHandler* handler) const
{
    handler->setARuntimeClass(elementClass);
    handler->setACommand(command);
    if (checkHandler(handler, false))
        ACommandRegistry::registerHandler(handler);
}

} // namespace tlv
