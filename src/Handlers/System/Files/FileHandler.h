#pragma once

#include "TalvoUI/Commands/ACommandHandler.h"

namespace tlv {

/// Base of the commands that open or create a document. They need nothing, and succeed even when the user cancels:
/// the store reports its own failures.
class FileHandler : public ACommandHandler {
public:
    Ws will() const override { return W_Execute; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }
};

} // namespace tlv
