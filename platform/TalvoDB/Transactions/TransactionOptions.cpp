/*
 * Collects the registered transaction names, answering even a duplicate after the warning, and
 * turns text resources and commands into undo names.
 */
#include "TransactionOptions.h"

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Diagnostics/DbgWarn.h"

namespace tlv {
namespace {

// A function-local static is ready even for registrations made while other statics are
// initialised.
Set<AString>& registeredTransactionNames()
{
    static Set<AString> names;
    return names;
}

} // namespace

AString registerTransaction(const AString& name)
{
    if (!registeredTransactionNames().insert(name).second)
        dbgWarn(AString::format("The transaction name %s is registered twice.", name));
    return name;
}

TransactionName::TransactionName(const ResourceId& text) : m_text(AString::loadString(text)) {}

TransactionName::TransactionName(CoreId command) : m_text(command.getCoreString()) {}

} // namespace tlv
