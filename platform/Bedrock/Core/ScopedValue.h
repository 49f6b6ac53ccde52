#pragma once

#include "Bedrock/Core/NonCopyable.h"

#include <type_traits>
#include <utility>

namespace tlv {

/// Gives a variable a value for the length of a scope. The variable must outlive the scope.
template <class T>
class [[nodiscard]] ScopedValue : NonCopyable {
public:
    ScopedValue(T& variable, std::type_identity_t<T> value)
        : m_variable(variable), m_previous(std::exchange(variable, std::move(value)))
    {
    }
    ~ScopedValue() { m_variable = std::move(m_previous); }

    const T& previous() const { return m_previous; }

private:
    T& m_variable;
    T m_previous;
};

} // namespace tlv
