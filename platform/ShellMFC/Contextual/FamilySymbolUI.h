#pragma once

#include "Bedrock/Objects/InstalledInstance.h"

namespace tlv {

/// The control that shows the type of what is selected. There is no instance without one.
class FamilySymbolUI : public InstalledInstance<FamilySymbolUI> {
public:
    /// Comes at every change of the selection, so only note it.
    virtual void notifyModScopeChanged() = 0;
};

} // namespace tlv
