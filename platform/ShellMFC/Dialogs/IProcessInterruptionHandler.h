#pragma once

#include "Bedrock/Objects/ProxyLink.h"

namespace tlv {

/// The owner of a running operation, asked to step aside while something else changes the model.
class IProcessInterruptionHandler : public ReferenceableClass {
public:
    virtual bool mayInterrupt() const = 0;
    /// After a true answer, `onInterruptionCompleted` must follow.
    virtual bool onInterruptionStarting() = 0;
    virtual bool onInterruptionCompleted() = 0;
};

} // namespace tlv
