#pragma once

#include "Bedrock/Objects/DetachedVirtualSlot.h"

namespace tlv {

class FailureMessage;
class FailureResolution;

/// Adjusts the resolutions of one class, and of those derived from it, before they are carried out; it may ask the
/// user.
class CustomizeFailureResolution : public DetachedVirtualSlot {
public:
    using Resolutions = Arr<std::shared_ptr<FailureResolution>>;

    /// The customiser of the class or of its nearest base that has one; null when there is none.
    static CustomizeFailureResolution* getSlot(const ARuntimeClass* resolutionClass);

    /// Runs, once each, the customisers of the failures' default resolutions. False when one of them stops the run.
    static bool executeAll(const Arr<FailureMessage>& failures);

    /// Is given the default resolutions of all the failures, not only those of its class.
    virtual bool customizeResolutions(Resolutions& resolutions) = 0;

protected:
    explicit CustomizeFailureResolution(const ARuntimeClass* resolutionClass);

private:
    static StaticRegistrar& s_registrar();
};

} // namespace tlv
