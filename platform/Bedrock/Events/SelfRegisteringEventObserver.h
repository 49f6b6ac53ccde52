#pragma once

#include "Bedrock/Events/EventArgs.h"

namespace tlv {

/// An observer that hears every `Event` from its construction to its destruction.
/// `Event` is const-qualified for an observer that only reads it.
template <class Event>
class SelfRegisteringEventObserver : NonCopyable {
public:
    virtual ~SelfRegisteringEventObserver() = default;

protected:
    explicit SelfRegisteringEventObserver(ObserverId id = ObserverId::generateGenericObserverId())
        : m_registration(observe<Event>([this](Event& event) { handleEvent(event); }, id))
    {
    }

    virtual void handleEvent(Event& event) = 0;

private:
    Connection m_registration;
};

} // namespace tlv
