#pragma once

#include "Bedrock/Core/NonCopyable.h"

#include <functional>
#include <memory>
#include <vector>

namespace tlv {

class SignalBase;

/// Keeps a listener connected to a `Signal` until it is destroyed or reset. It may outlive the signal.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&& other) noexcept;
    ~Connection() { reset(); }

    void reset();

private:
    friend class SignalBase;

    struct Listener {
        SignalBase* signal = nullptr; ///< Null once disconnected.
        int rank = 0;
    };

    std::weak_ptr<Listener> m_listener;
};

/// The part of `Signal` that does not depend on its arguments.
class SignalBase : NonCopyable {
public:
    bool hasListeners() const { return m_listeners != nullptr; }

protected:
    using Listener = Connection::Listener;
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    SignalBase() = default;
    ~SignalBase();

    Connection add(std::shared_ptr<Listener> listener, int rank);

    /// Replaced, never changed, so that a raise in progress keeps the list that it started with.
    std::shared_ptr<const Listeners> m_listeners;

private:
    friend Connection;

    void remove(Listener& listener);
};

/// A notification from one object. While it is raised, listeners may be connected (they hear the next one),
/// disconnected (they hear no more), and the signal itself may be destroyed.
template <class... Args>
class Signal : public SignalBase {
public:
    /// Listeners are called by ascending rank, then in the order of connection.
    Connection connect(std::function<void(Args...)> function, int rank = 0)
    {
        return add(std::make_shared<TypedListener>(TypedListener{{}, std::move(function)}), rank);
    }

    void raise(Args... args) const
    {
        const std::shared_ptr<const Listeners> listeners = m_listeners;
        if (!listeners)
            return;
        for (const auto& listener : *listeners) {
            if (listener->signal)
                static_cast<const TypedListener&>(*listener).function(args...);
        }
    }

private:
    struct TypedListener : Listener {
        std::function<void(Args...)> function;
    };
};

} // namespace tlv
