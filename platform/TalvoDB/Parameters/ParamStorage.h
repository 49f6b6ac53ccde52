#pragma once

#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Text/AString.h"

#include <variant>

namespace tlv {

class FieldVisitor;

enum class StorageType { None = 0, Integer = 1, Double = 2, String = 3, ElementId = 4 };

/// The value of a parameter or a fact: nothing, an integer, a double, a text or an element id.
class ParamStorage {
public:
    ParamStorage() = default;
    ParamStorage(int value) : m_value(value) {}
    ParamStorage(double value) : m_value(value) {}
    ParamStorage(AString value) : m_value(std::move(value)) {}
    ParamStorage(ElementId value) : m_value(value) {}

    /// Stores a flag or an enumerator as an integer, and anything else as it is.
    template <class T>
    static ParamStorage of(const T& value)
    {
        if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            return static_cast<int>(value);
        else
            return value;
    }

    StorageType type() const { return static_cast<StorageType>(m_value.index()); }
    bool isEmpty() const { return type() == StorageType::None; }

    /// The value, or `fallback` when it is stored as another type.
    template <class T>
    T as(const T& fallback = T()) const
    {
        using Stored = std::conditional_t<std::is_integral_v<T> || std::is_enum_v<T>, int, T>;
        const Stored* value = std::get_if<Stored>(&m_value);
        return value ? static_cast<T>(*value) : fallback;
    }

    bool operator==(const ParamStorage&) const = default;

    void visitFields(FieldVisitor& visit);

private:
    std::variant<std::monostate, int, double, AString, ElementId> m_value;
};

} // namespace tlv
