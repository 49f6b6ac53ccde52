#pragma once

#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "TalvoUI/Commands/ACommandHandler.h"

namespace tlv {

/// A developer's command for what this program does not have: it says so, and changes nothing.
class RefusedDebugCommand final : public ACommandHandler {
public:
    explicit RefusedDebugCommand(const char* reason) : m_reason(reason) {}

    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute; }
    Err execute(const ACommandContext&) const override
    {
        stdMessageBoxAsIs(m_reason);
        return Err::Failure;
    }

private:
    const char* m_reason;
};

} // namespace tlv
