#pragma once

#include "Bedrock/Resources/CoreId.h"

namespace tlv {

/// Names a text, dialog, cursor or picture of resources/. It is found by its name, a string literal;
/// the number is needed only by resources that also travel as a `CoreId`, such as the names of undo steps.
class ResourceId {
public:
    constexpr ResourceId() = default;
    constexpr explicit ResourceId(const char* name) : m_name(name) {}
    constexpr ResourceId(const char* name, int number) : m_name(name), m_number(number) {}

    constexpr std::string_view name() const { return m_name; }
    constexpr bool isValid() const { return !m_name.empty(); }

    /// The number given here, else the catalogue's.
    CoreId coreId() const;

    constexpr bool operator==(const ResourceId& other) const { return m_name == other.m_name; }

private:
    std::string_view m_name;
    CoreId m_number;
};

} // namespace tlv
