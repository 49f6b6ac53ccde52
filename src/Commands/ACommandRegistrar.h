#pragma once

#include "ACommandHandler.h"
#include "Bedrock/Core/Containers.h"

#include <type_traits>

namespace tlv {

/// The base of the objects that register handlers, and the rules that a handler must meet.
class ACommandRegistrar {
public:
    /// Whether the handler's flags make sense; warns if not. With `redirectedToSelf` it must do more than redirect.
    static bool checkHandler(const ACommandHandler* handler, bool redirectedToSelf);
    /// Whether `target` will do all that `source` promised; warns if not.
    static bool checkRedirect(const ACommandHandler* source, const ACommandHandler* target);

protected:
    /// A null class makes a system handler. One that fails `checkHandler` stays unregistered.
    void registerHandler(const ARuntimeClass* elementClass, ACommand command, ACommandHandler* handler) const;
};

/// Owns a handler for each command it is given, and keeps them registered for as long as it lives. Any further
/// arguments go to the handlers' constructor.
///
///     const RegisteredHandler<UndoHandler> undo{Cmd::Undo};
///     const RegisteredHandler<FlipHandler, Wall> flipWall{Cmd::Flip};
///     const RegisteredHandler<ZoomHandler> zoom{{Cmd::ZoomIn, Cmd::ZoomOut}};
///     const RegisteredHandler<ToHostHandler, Tag> anyTagCommand{ACommand::wildcard()};
template <class Handler, class ElementClass = void>
class RegisteredHandler : ACommandRegistrar {
public:
    template <class... Arguments>
    explicit RegisteredHandler(ACommand command, const Arguments&... arguments)
    {
        add(command, arguments...);
    }

    template <class... Arguments>
    explicit RegisteredHandler(CoreId id, const Arguments&... arguments)
    {
        add(ACommand::fromResourceId(id), arguments...);
    }

    template <std::size_t Count, class... Arguments>
    explicit RegisteredHandler(const CoreId (&ids)[Count], const Arguments&... arguments)
    {
        for (const CoreId id : ids)
            add(ACommand::fromResourceId(id), arguments...);
    }

    /// The handler of the first command.
    Handler& handler() const { return *m_handlers.front(); }

private:
    template <class... Arguments>
    void add(ACommand command, const Arguments&... arguments)
    {
        const ARuntimeClass* elementClass = nullptr;
        if constexpr (!std::is_void_v<ElementClass>)
            elementClass = ElementClass::s_GetARunTimeClass();
        m_handlers.push_back(std::make_unique<Handler>(arguments...));
        registerHandler(elementClass, command, m_handlers.back().get());
    }

    OwnerArr<Handler> m_handlers;
};

} // namespace tlv
