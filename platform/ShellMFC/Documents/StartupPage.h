#pragma once

#include "Bedrock/Objects/InstalledInstance.h"

namespace tlv {

/// The host's page of templates and recent files.
class StartupPage : public InstalledInstance<StartupPage> {
public:
    virtual void showPage() = 0;
    virtual bool isPageShown() const = 0;
};

} // namespace tlv
