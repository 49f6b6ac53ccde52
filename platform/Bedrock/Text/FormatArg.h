/*
 * Captures a value together with its type at the call, so that the formatter needn't learn the
 * type from the pattern. The implicit, constrained constructors choose the `Kind`, which tells the
 * reader which of the value members is meaningful. Texts are held as views, so their source must
 * outlive the argument.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace tlv {

/// One argument of `AString::format`, with its type. It refers to a text without copying it.
struct FormatArg {
    enum class Kind { Signed, Unsigned, Real, Utf8, Utf16 };

    template <std::signed_integral T>
    FormatArg(T value) : kind(Kind::Signed), integer(value), bytes(sizeof(T))
    {
    }
    // A 64-bit value above the signed range turns negative in `integer`; casting it back to
    // unsigned restores it.
    template <std::unsigned_integral T>
    FormatArg(T value) : kind(Kind::Unsigned), integer(static_cast<std::int64_t>(value)), bytes(sizeof(T))
    {
    }
    template <std::floating_point T>
    FormatArg(T value) : kind(Kind::Real), real(value)
    {
    }
    template <class T>
    requires std::is_enum_v<T> FormatArg(T value) : FormatArg(static_cast<std::underlying_type_t<T>>(value)) {}

    /// An id: `ElementId`, `CoreId`.
    template <class T>
    requires std::signed_integral<decltype(std::declval<const T&>().value())> FormatArg(const T& id)
        : FormatArg(id.value())
    {
    }

    FormatArg(const char* text) : kind(Kind::Utf8), utf8(text ? text : "") {}
    template <class T>
    requires std::is_class_v<T> && std::convertible_to<const T&, std::string_view> FormatArg(const T& text)
        : kind(Kind::Utf8), utf8(text)
    {
    }
    template <class T>
    requires std::same_as<decltype(std::declval<const T&>().view()), std::u16string_view> FormatArg(const T& text)
        : kind(Kind::Utf16), utf16(text.view())
    {
    }

    Kind kind;
    std::int64_t integer = 0;
    // Size of the integer before it was widened to 64 bits, needed to print a negative one in
    // hexadecimal at its own width. Stays 0 for reals and texts.
    std::size_t bytes = 0;
    double real = 0;
    std::string_view utf8;
    std::u16string_view utf16;
};

} // namespace tlv
