#pragma once

#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Events/EventArgs.h"
#include "Bedrock/Text/AString.h"

namespace tlv {

enum class ParametersProviderParameterChangeType { Value = 0, ValueAndEnabling = 2 };

/// A parameter that a provider shows may have changed.
class ParametersProviderParameterChangedEvent : public EventArgs {
    TLV_EVENT_CLASS(ParametersProviderParameterChangedEvent, EventArgs);

public:
    ParametersProviderParameterChangedEvent(AString providerId, ElementId paramId,
                                            ParametersProviderParameterChangeType type)
        : m_providerId(std::move(providerId)), m_paramId(paramId), m_type(type)
    {
    }

    const AString& getProviderId() const { return m_providerId; }
    ElementId getParamId() const { return m_paramId; }
    ParametersProviderParameterChangeType getType() const { return m_type; }

private:
    AString m_providerId;
    ElementId m_paramId;
    ParametersProviderParameterChangeType m_type;
};

/// A provider was exposed under an id, or the id was given up.
class ParametersProviderRegistrationEvent : public EventArgs {
    TLV_EVENT_CLASS(ParametersProviderRegistrationEvent, EventArgs);

public:
    ParametersProviderRegistrationEvent(AString id, bool registered) : m_id(std::move(id)), m_registered(registered) {}

    const AString& getId() const { return m_id; }
    bool providerIsRegistered() const { return m_registered; }

private:
    AString m_id;
    bool m_registered;
};

} // namespace tlv
