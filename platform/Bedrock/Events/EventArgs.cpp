#include "EventArgs.h"

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Objects/Singleton.h"

namespace tlv {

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
    return m_observers.connect(std::move(observer), id.value());
}

bool EventDispatcher::hasObservers() const
{
    return m_observers.hasListeners() || (m_parent && m_parent->hasObservers());
}

void EventDispatcher::dispatch(EventArgs& event) const
{
    for (const EventDispatcher* level = this; level; level = level->m_parent)
        level->m_observers.raise(event);
}

} // namespace tlv
