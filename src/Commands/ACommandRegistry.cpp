#include "ACommandRegistry.h"

#include "ACommandHandler.h"
#include "Bedrock/Diagnostics/ADumpContext.h"
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Objects/AObject.h"
#include "Bedrock/Objects/Singleton.h"

#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace tlv {
namespace {

const ACommandHandler* handlerAt(const ARuntimeClass* level, ACommand command)
{
    if (const ACommandRegistry::CommandMap* commands = ACommandRegistry::lookupHandlers(level)) {
        for (const ACommand key : {command, ACommand::wildcard()}) {
            if (const auto* handler = findValue(*commands, key))
                return *handler;
        }
    }
    return nullptr;
}

/// Without namespaces or template arguments.
AString bareClassName(const ACommandHandler& handler)
{
    const char* mangled = typeid(handler).name();
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                           std::free);
    return AString(demangled ? demangled.get() : mangled).split(u'<').front().split(u':').back();
}

AString quotedFirstLine(const AString& text)
{
    return "\"" + text.replaced("\r\n", "\n").split(u'\n').front().replaced("\"", "\"\"") + "\"";
}

const char* actionName(const ACommandHandler& handler)
{
    if (handler.will() & ACommandHandler::W_Execute)
        return "Execute";
    if (handler.returnsEditor())
        return "Return Editor";
    return handler.will() & ACommandHandler::W_Redirect ? "Redirect" : "Nothing";
}

} // namespace

Map<const ARuntimeClass*, ACommandRegistry::CommandMap>& ACommandRegistry::handlers()
{
    return singleton<Map<const ARuntimeClass*, CommandMap>>();
}

void ACommandRegistry::registerHandler(const ACommandHandler* handler)
{
    if (!handler->getACommand().valid())
        return;
    if (!handlers()[handler->getARuntimeClass()].emplace(handler->getACommand(), handler).second)
        dbgWarn("Handler already defined for class/command.");
}

void ACommandRegistry::unRegisterHandler(const ACommandHandler* handler)
{
    if (!handler->getACommand().valid())
        return;
    CommandMap* commands = findValue(handlers(), handler->getARuntimeClass());
    if (!commands) {
        dbgWarn("Missing class when trying to unregister handler.");
        return;
    }
    // A handler that was refused as a duplicate must not take the live one with it.
    const auto entry = commands->find(handler->getACommand());
    if (entry == commands->end() || entry->second != handler) {
        dbgWarn("Trying to unregister missing handler.");
        return;
    }
    commands->erase(entry);
    if (commands->empty())
        handlers().erase(handler->getARuntimeClass());
}

const ACommandHandler* ACommandRegistry::lookupHandler(const ARuntimeClass* elementClass, ACommand command)
{
    if (!elementClass)
        return handlerAt(nullptr, command);
    for (const auto* level = elementClass; level != AObject::s_GetARunTimeClass(); level = level->getBaseClass()) {
        if (const ACommandHandler* handler = handlerAt(level, command))
            return handler;
    }
    return nullptr;
}

bool ACommandRegistry::hasHandler(ACommand command)
{
    for (const auto& [elementClass, commands] : handlers()) {
        const auto found = commands.find(command);
        if (found != commands.end() && !(found->second->will() & ACommandHandler::W_DoNothing))
            return true;
    }
    return false;
}

const ACommandRegistry::CommandMap* ACommandRegistry::lookupHandlers(const ARuntimeClass* elementClass)
{
    return findValue(handlers(), elementClass);
}

void ACommandRegistry::dump(ADumpContext& out)
{
    // By class name and id, so that the dumps of two runs can be compared. The system handlers come first.
    std::multimap<std::pair<AString, CoreId>, const ACommandHandler*> rows;
    for (const auto& [elementClass, commands] : handlers()) {
        const AString className = elementClass ? elementClass->GetDebugName() : "<System>";
        for (const auto& [command, handler] : commands)
            rows.emplace(std::pair(className, command.transactionId()), handler);
    }

    out.write("Handler,Command descriptor,Command ID,Command string,Affected Element,Handler action\n");
    for (const auto& [key, handler] : rows) {
        const auto& [className, id] = key;
        out.printf("%s,%s,%d,%s,%s,%s\n", bareClassName(*handler), id.isValid() ? id.getCoreDescriptor() : "<Wildcard>",
                   id, quotedFirstLine(id.getCoreString()), className, actionName(*handler));
    }
}

} // namespace tlv
