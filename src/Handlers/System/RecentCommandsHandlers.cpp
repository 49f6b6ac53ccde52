/*
 * Runs earlier commands again by asking the command history, either for the last one or for one
 * picked by its position among five. Both handlers need a document and turn a refusal by the
 * history into a failure.
 */
#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Editing/CommandHistory.h"
#include "TalvoUI/Commands/ACommandHandler.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"

namespace tlv {

/// Starts one of the recently used tools again; the only class that may choose which.
class RecentCommandsHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute; }

    Err execute(const ACommandContext&) const override
    {
        // Positions count from 1: RecentCommand1 gives 1 and RecentCommand5 gives 5. This holds as
        // long as the five ids are consecutive numbers in that order.
        const int position = commandId().value() - Cmd::RecentCommand1.value() + 1;
        return getCommandHistory().repeatCommand(position) ? Err::Success : Err::Failure;
    }
};

namespace {

class RepeatLastCommandHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute; }
    Expected<bool> isEnabled(const ACommandContext&) const override { return getCommandHistory().hasValidCommand(); }

    Err execute(const ACommandContext&) const override
    {
        return getCommandHistory().repeatLastCommand() ? Err::Success : Err::Failure;
    }
};

const RegisteredHandler<RepeatLastCommandHandler> repeatLastCommand{Cmd::RepeatLastCommand};
const RegisteredHandler<RecentCommandsHandler> repeatRecentCommand{
    {Cmd::RecentCommand1, Cmd::RecentCommand2, Cmd::RecentCommand3, Cmd::RecentCommand4, Cmd::RecentCommand5}};

} // namespace
} // namespace tlv
