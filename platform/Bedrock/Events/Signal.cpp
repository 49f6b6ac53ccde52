/*
 * Connects listeners to signals and parts them from either end. The signal's list owns the
 * listeners, while a connection only watches its own. A listener's back pointer is cleared when it
 * is removed or the signal dies, which makes a later reset harmless and a raise in progress skip
 * it.
 */
#include "Signal.h"

#include <algorithm>

namespace tlv {

Connection& Connection::operator=(Connection&& other) noexcept
{
    if (this != &other) {
        reset();
        m_listener = std::move(other.m_listener);
    }
    return *this;
}

void Connection::reset()
{
    if (const auto listener = m_listener.lock(); listener && listener->signal)
        listener->signal->remove(*listener);
    m_listener.reset();
}

SignalBase::~SignalBase()
{
    if (!m_listeners)
        return;
    for (const auto& listener : *m_listeners)
        listener->signal = nullptr;
}

Connection SignalBase::add(std::shared_ptr<Listener> listener, int rank)
{
    listener->signal = this;
    listener->rank = rank;
    Connection connection;
    connection.m_listener = listener;

    Listeners listeners = m_listeners ? *m_listeners : Listeners();
    // Finds the end of the equal ranks: into ranks 0, 0, 5 a new 0 goes at index 2, after the
    // earlier ones.
    const auto place = std::partition_point(listeners.begin(), listeners.end(),
                                            [=](const auto& other) { return other->rank <= rank; });
    listeners.insert(place, std::move(listener));
    m_listeners = std::make_shared<const Listeners>(std::move(listeners));
    return connection;
}

void SignalBase::remove(Listener& listener)
{
    listener.signal = nullptr;
    Listeners listeners = *m_listeners;
    std::erase_if(listeners, [&](const auto& other) { return other.get() == &listener; });
    // An empty list becomes null, since `hasListeners` tests only the pointer.
    m_listeners = listeners.empty() ? nullptr : std::make_shared<const Listeners>(std::move(listeners));
}

} // namespace tlv
