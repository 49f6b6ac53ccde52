#include "EventArgs.h"

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ScopedValue.h"
#include "Bedrock/Objects/Singleton.h"

#include <exception>

namespace tlv {
namespace {

/// The first exception of an observer in the dispatch under way, which goes on to the other observers.
std::exception_ptr* failureOfDispatch = nullptr;

} // namespace

ObserverId ObserverId::generateGenericObserverId()
{
    constexpr int lastFixedId = 999;
    static int lastId = lastFixedId;
    return ObserverId(++lastId);
}

EventDispatcher::EventDispatcher(const ARuntimeClass* eventClass)
    : m_class(eventClass),
      m_parent(eventClass == EventArgs::s_GetARunTimeClass() ? nullptr : &of(eventClass->getBaseClass()))
{
}

EventDispatcher& EventDispatcher::of(const ARuntimeClass* eventClass)
{
    auto& dispatcher = singleton<HashMap<const ARuntimeClass*, Owner<EventDispatcher>>>()[eventClass];
    if (!dispatcher)
        dispatcher.reset(new EventDispatcher(eventClass));
    return *dispatcher;
}

Connection EventDispatcher::registerObserver(ObserverId id, std::function<void(EventArgs&)> observer)
{
    return m_observers.connect(
        [observer = std::move(observer)](EventArgs& event) {
            if (!failureOfDispatch)
                return observer(event);
            try {
                observer(event);
            } catch (...) {
                if (!*failureOfDispatch)
                    *failureOfDispatch = std::current_exception();
            }
        },
        id.value());
}

bool EventDispatcher::hasObservers() const
{
    return m_observers.hasListeners() || (m_parent && m_parent->hasObservers());
}

void EventDispatcher::dispatch(EventArgs& event) const
{
    // One observer that fails keeps none of the others from hearing the event; the raiser gets the first failure.
    std::exception_ptr failure;
    {
        const ScopedValue<std::exception_ptr*> collecting(failureOfDispatch, &failure);
        for (const EventDispatcher* level = this; level; level = level->m_parent)
            level->m_observers.raise(event);
    }
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace tlv
