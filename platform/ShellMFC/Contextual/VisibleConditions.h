#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Objects/Singleton.h"
#include "Bedrock/Text/AString.h"

namespace tlv {

/// Named switches on which the buttons of the contextual toolbar depend. Names are compared with their case.
class VisibleConditions {
public:
    void set(const AString& condition, bool holds) { m_conditions[condition] = holds; }
    bool holds(const AString& condition) const
    {
        const bool* state = findValue(m_conditions, condition);
        return state && *state;
    }

private:
    Map<AString, bool> m_conditions;
};

inline VisibleConditions& getVisibleConditions()
{
    return singleton<VisibleConditions>();
}

} // namespace tlv
