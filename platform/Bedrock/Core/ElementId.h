/*
 * Wraps a 64-bit number as a distinct type that can be compared, ordered and hashed, with -1
 * standing for no element.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

namespace tlv {

/// Names an element within its document. Built-in categories and parameters have ids below -1.
class ElementId {
public:
    constexpr ElementId() = default;
    constexpr explicit ElementId(std::int64_t value) : m_value(value) {}

    static constexpr ElementId invalid() { return {}; }

    constexpr std::int64_t value() const { return m_value; }
    // Only -1 is invalid; 0 and the built-in ids, such as -2, pass.
    constexpr bool isValid() const { return m_value != invalidValue; }

    constexpr auto operator<=>(const ElementId&) const = default;

private:
    static constexpr std::int64_t invalidValue = -1;

    std::int64_t m_value = invalidValue;
};

} // namespace tlv

template <>
struct std::hash<tlv::ElementId> {
    // Lets `HashSet` and `HashMap` take ids as keys without naming a hash.
    std::size_t operator()(tlv::ElementId id) const noexcept { return static_cast<std::size_t>(id.value()); }
};
