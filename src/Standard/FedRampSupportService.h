#pragma once

#include "Bedrock/Objects/ProxyLink.h"

namespace tlv {

/// Withholds the cloud-connected features in a FedRAMP deployment. Whether this is one is decided at the first question
/// and holds for the rest of the run.
class FedRampSupportService : public ReferenceableClass {
public:
    /// Whether the command's feature may be offered; if not, the user is told.
    static bool checkFeatureAvailability(unsigned commandId);
    static bool checkFedRampEnvironment(bool showDialog);

private:
    static bool checkFeatureAvailability_(unsigned commandId);
    static bool checkFedRampEnvironment_(bool showDialog);
};

} // namespace tlv
