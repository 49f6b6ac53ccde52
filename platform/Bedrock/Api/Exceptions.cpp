/*
 * Builds the exceptions that carry the identity of the throwing function and a message, each
 * subclass passing both up to `ApplicationException`.
 */
#include "Exceptions.h"

namespace tlv {

ApplicationException::ApplicationException(const FunctionId& thrower, AString message)
    : m_thrower(thrower), m_message(std::move(message))
{
}

ApplicationException::~ApplicationException() = default;

ArgumentException::ArgumentException(const FunctionId& thrower, AString parameterName, AString message)
    : ApplicationException(thrower, std::move(message)), m_parameterName(std::move(parameterName))
{
}

// The name is used twice, stored and as the start of the message: "document" gives "document must
// not be null."
ArgumentNullException::ArgumentNullException(const FunctionId& thrower, const AString& parameterName)
    : ArgumentException(thrower, parameterName, parameterName + " must not be null.")
{
}

// Without a message of its own, the text points to the place recorded in `thrower`.
InternalException::InternalException(const FunctionId& thrower)
    : ApplicationException(
          thrower, AString::format("An internal error occurred at line %d of %s.", thrower.line(), thrower.file()))
{
}

InternalException::InternalException(const FunctionId& thrower, AString message)
    : ApplicationException(thrower, std::move(message))
{
}

} // namespace tlv
