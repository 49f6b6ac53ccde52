#pragma once

#include <source_location>
#include <string_view>

namespace tlv {

/// The function that raised an exception. `FunctionId()` is the function that says it.
class FunctionId {
public:
    FunctionId(std::source_location where = std::source_location::current()) : m_where(where) {}

    std::string_view file() const;
    int line() const { return static_cast<int>(m_where.line()); }
    std::string_view signature() const { return m_where.function_name(); }

    /// Whether this is the worker of the public entry with that signature: the method of the same name followed
    /// by an underscore, in whichever class, so that an add-in's override counts.
    bool isImplementationOf(std::string_view entrySignature) const;

private:
    std::source_location m_where;
};

} // namespace tlv
