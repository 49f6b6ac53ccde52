#pragma once

#include "Bedrock/Objects/InstalledInstance.h"
#include "Bedrock/Resources/CoreId.h"

namespace tlv {

/// What the library asks about ducts, pipes and circuits. There is an instance only while one of these disciplines is
/// enabled.
class DLLAccess_NetworkDB : public InstalledInstance<DLLAccess_NetworkDB> {
public:
    virtual bool controlCommandNeedsTransaction(CoreId command) const = 0;
};

} // namespace tlv
