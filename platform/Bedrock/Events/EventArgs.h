#pragma once

#include "Bedrock/Events/Signal.h"
#include "Bedrock/Objects/AObject.h"

/// Gives a class derived from `EventArgs` its run-time class record and its dispatcher.
/// Members that follow it are private.
#define TLV_EVENT_CLASS(Class, Base)                                                                                   \
public:                                                                                                                \
    static ::tlv::EventDispatcher& getDispatcherStatic()                                                               \
    {                                                                                                                  \
        return ::tlv::EventDispatcher::of(&s_runtimeClass);                                                            \
    }                                                                                                                  \
    TLV_RUNTIME_CLASS(Class, Base)

namespace tlv {

class EventArgs;

/// Orders the observers of one event: lower ids hear it first.
class ObserverId {
public:
    constexpr explicit ObserverId(int value) : m_value(value) {}

    /// An id after every fixed id and every id generated before.
    static ObserverId generateGenericObserverId();

    constexpr int value() const { return m_value; }

private:
    int m_value;
};

/// Delivers the events of one class to its observers, then to those of its base classes.
/// Dispatchers last as long as the process, and bear observers coming and going while they raise. An observer that
/// throws does not keep the others from the event; the first exception reaches the raiser after them all.
class EventDispatcher : NonCopyable {
public:
    static EventDispatcher& of(const ARuntimeClass* eventClass);

    const char* name() const { return m_class->GetDebugName(); }
    EventDispatcher* parent() const { return m_parent; }

    Connection registerObserver(ObserverId id, std::function<void(EventArgs&)> observer);

    /// Whether raising would reach anyone; lets a caller skip building costly arguments.
    bool hasObservers() const;

    void dispatch(EventArgs& event) const;

private:
    explicit EventDispatcher(const ARuntimeClass* eventClass);

    const ARuntimeClass* m_class;
    EventDispatcher* m_parent;
    Signal<EventArgs&> m_observers;
};

/// Base of the process-wide events: `DocumentChangedEventArgs(document, changes).raise();`
class EventArgs : public AObject {
    TLV_EVENT_CLASS(EventArgs, AObject);

public:
    EventDispatcher& getEventDispatcher() const { return EventDispatcher::of(getRuntimeClass()); }

    void raise() { getEventDispatcher().dispatch(*this); }
};

/// Calls `function` with each `Event` for as long as the connection is kept.
/// `Event` is const-qualified for an observer that only reads it.
template <class Event, class Function>
Connection observe(Function function, ObserverId id = ObserverId::generateGenericObserverId())
{
    static_assert(std::is_same_v<typename Event::RuntimeClassOwner, std::remove_const_t<Event>>,
                  "Event has no dispatcher of its own");
    return EventDispatcher::of(Event::s_GetARunTimeClass()).registerObserver(id, [function](EventArgs& event) {
        function(static_cast<Event&>(event));
    });
}

} // namespace tlv
