#pragma once

#include "TalvoDB/Elements/ElementHelperFamily.h"

namespace tlv {

/// What is offered for an element that stands in a host. This family has no default helper.
class HostedHelperUI : public ElementHelperFamily<HostedHelperUI> {
public:
    static constexpr const char* familyName = "HostedHelperUI";
    using ElementHelperFamily::ElementHelperFamily;

    bool enableSelectHostCommand() const { return enableSelectHostCommand_(); }

protected:
    virtual bool enableSelectHostCommand_() const { return false; }
};

} // namespace tlv
