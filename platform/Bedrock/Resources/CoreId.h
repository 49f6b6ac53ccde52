#pragma once

#include <compare>
#include <string_view>

namespace tlv {

class AString;

/// The number of a command or of another resource. Commands are named in CommandIds.h.
class CoreId {
public:
    constexpr CoreId() = default;
    constexpr explicit CoreId(int value) : m_value(value) {}

    /// The id of the catalogue's entry `name`; invalid when there is none or it has no number.
    static CoreId fromDescriptor(const AString& name);

    constexpr int value() const { return m_value; }
    constexpr bool isValid() const { return m_value != invalidValue; }

    /// The symbolic name in the catalogue, such as "ID_EDIT_UNDO"; else the number in decimal.
    AString getCoreDescriptor() const;

    /// The text in the catalogue; else empty.
    AString getCoreString() const;

    constexpr auto operator<=>(const CoreId&) const = default;

private:
    static constexpr int invalidValue = -1;

    int m_value = invalidValue;
};

} // namespace tlv

template <>
struct std::hash<tlv::CoreId> {
    std::size_t operator()(tlv::CoreId id) const noexcept { return static_cast<std::size_t>(id.value()); }
};
