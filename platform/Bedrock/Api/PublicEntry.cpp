/*
 * Implements the checks that run before a worker and the filter for what escapes it. Each check
 * throws under the identity held in `m_entry` or returns the guard itself, so checks chain and the
 * first failing one decides the exception.
 */
#include "PublicEntry.h"

#include "Bedrock/Text/AStringValidation.h"

namespace tlv {

const PublicEntry& PublicEntry::notNull(const void* argument, const char* parameter) const
{
    if (!argument)
        throw ArgumentNullException(m_entry, parameter);
    return *this;
}

const PublicEntry& PublicEntry::isName(const AString& argument, const char* parameter) const
{
    // Throws on each call, so the check for prohibited characters is reached only by text that is
    // not blank.
    const auto refuse = [&](const char* why) { throw ArgumentException(m_entry, parameter, AString(parameter) + why); };
    if (!AStringValidation::isNonEmptyTrimmed_(argument))
        refuse(" is an empty string or contains only whitespace.");
    if (!AStringValidation::isValidName_(argument)) {
        refuse(" cannot include prohibited characters, such as "
               "\"{, }, [, ], |, ;, less-than sign, greater-than sign, ?, `, ~\".");
    }
    return *this;
}

const PublicEntry& PublicEntry::inRange(bool holds, const char* parameter, const char* message) const
{
    if (!holds)
        throw ArgumentOutOfRangeException(m_entry, parameter, message);
    return *this;
}

const PublicEntry& PublicEntry::permitted(bool holds, const char* message) const
{
    if (!holds)
        throw InvalidOperationException(m_entry, message);
    return *this;
}

void PublicEntry::throwNoEnumerator(const char* parameter, const char* enumeration) const
{
    throw ArgumentOutOfRangeException(m_entry, parameter, AString::format("Please refer to %s.", enumeration));
}

void PublicEntry::rethrowFiltered() const
{
    // For an entry named `close`, an exception raised in `close_` passes; one raised in any other
    // function is replaced, keeping that function's identity.
    const auto hideUnlessFromWorker = [this](const ApplicationException& exception) {
        if (!exception.getFunctionId().isImplementationOf(m_entry.signature()))
            throw InternalException(exception.getFunctionId());
    };
    // The bare `throw` raises again the exception that `filtered` is handling, so this must run
    // inside a catch block. Other kinds, such as `InternalException`, match neither clause and
    // leave unchanged.
    try {
        throw;
    } catch (const ArgumentException& exception) {
        hideUnlessFromWorker(exception);
        throw;
    } catch (const InvalidOperationException& exception) {
        if (!exception.passesThroughFilter())
            hideUnlessFromWorker(exception);
        throw;
    }
}

} // namespace tlv
