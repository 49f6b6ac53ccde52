#pragma once

#include "TalvoUI/Commands/ACommandHandler.h"

namespace tlv {

/// The base of the project browser's commands. They open their own transactions, and work in an assembly's views too.
class BrowserHandler : public ACommandHandler {
public:
    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }
};

} // namespace tlv
