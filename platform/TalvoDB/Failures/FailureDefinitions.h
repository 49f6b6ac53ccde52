#pragma once

#include "Bedrock/Core/Containers.h"
#include "TalvoDB/Failures/FailureMessage.h"

namespace tlv {

class ADumpContext;

/// Every kind of failure that the program can post.
class FailureDefinitionRegistry {
public:
    static FailureDefinitionRegistry& instance();

    const Arr<FailureDefinitionId>& all() const { return m_definitions; }

    /// A line a definition: its text resource, its severity and its text.
    void dumpAllFailureDefinitions_(ADumpContext& output) const;

private:
    FailureDefinitionRegistry();

    Arr<FailureDefinitionId> m_definitions;
};

} // namespace tlv
