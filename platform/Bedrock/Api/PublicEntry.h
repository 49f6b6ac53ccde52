#pragma once

#include "Bedrock/Api/EnumNames.h"
#include "Bedrock/Api/Exceptions.h"

namespace tlv {

/// The guard between a public method and its worker: it checks arguments, and filters exceptions.
///
///     bool Options::isPinned(const ADocument* document) const
///     {
///         return PublicEntry().notNull(document, "document").filtered([&] { return isPinned_(document); });
///     }
///
/// A failing check throws in the name of the method that made the guard, before the worker runs.
class PublicEntry {
public:
    explicit PublicEntry(std::source_location where = std::source_location::current()) : m_entry(where) {}

    const PublicEntry& notNull(const void* argument, const char* parameter) const;

    template <class E>
    const PublicEntry& isEnumerator(E argument, const char* parameter) const
    {
        if (!Enum::getNameAsConstChar(argument))
            throwNoEnumerator(parameter, enumNames(argument).enumeration);
        return *this;
    }

    /// For text that becomes the name of an element.
    const PublicEntry& isName(const AString& argument, const char* parameter) const;

    const PublicEntry& inRange(bool holds, const char* parameter, const char* message) const;

    /// A precondition on the state of the object.
    const PublicEntry& permitted(bool holds, const char* message) const;

    /// Calls the worker. An argument or invalid-operation exception that the worker itself raises is the caller's
    /// business and passes; one from deeper down is ours, and becomes an `InternalException`.
    template <class Worker>
    decltype(auto) filtered(Worker&& worker) const
    {
        try {
            return worker();
        } catch (const ApplicationException&) {
            rethrowFiltered();
        }
    }

private:
    [[noreturn]] void throwNoEnumerator(const char* parameter, const char* enumeration) const;
    [[noreturn]] void rethrowFiltered() const;

    FunctionId m_entry;
};

} // namespace tlv
