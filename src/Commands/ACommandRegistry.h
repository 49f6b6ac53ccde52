#pragma once

#include "ACommand.h"
#include "Bedrock/Core/Containers.h"

namespace tlv {

class ACommandHandler;
class ADumpContext;
class ARuntimeClass;

/// The registered handlers, by element class and command. It owns none of them.
class ACommandRegistry {
public:
    using CommandMap = Map<ACommand, const ACommandHandler*>;

    /// The first handler of a class and command stays; a second gives a debug warning.
    static void registerHandler(const ACommandHandler* handler);
    static void unRegisterHandler(const ACommandHandler* handler);

    /// The most derived class wins; within a class the exact command beats the wildcard.
    /// System handlers are found with a null class, and only so.
    static const ACommandHandler* lookupHandler(const ARuntimeClass* elementClass, ACommand command);
    /// Whether anything but a placeholder is registered for the command, for any class or none.
    static bool hasHandler(ACommand command);
    /// The handlers of exactly this class, or null.
    static const CommandMap* lookupHandlers(const ARuntimeClass* elementClass);

    /// Writes the registry as CSV.
    static void dump(ADumpContext& out);

private:
    /// Outlives every handler, in whatever order the libraries unload.
    static Map<const ARuntimeClass*, CommandMap>& handlers();
};

} // namespace tlv
