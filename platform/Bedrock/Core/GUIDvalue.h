/*
 * Stores a 16-byte identifier and turns text into one, while compiling for a literal and at run
 * time for other text. Both ways go through `parse`, which yields a whole value or nothing. Text
 * that is all zeros parses well, yet its value counts as invalid, so code that needs a usable id
 * must ask `isValid` too.
 */
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tlv {

class AString;

/// A globally unique identifier. The default value, all zero, is the invalid one.
class GUIDvalue {
public:
    using Bytes = std::array<std::uint8_t, 16>;

    constexpr GUIDvalue() = default;
    constexpr explicit GUIDvalue(const Bytes& bytes) : m_bytes(bytes) {}

    /// From a literal; a malformed one does not compile.
    consteval explicit GUIDvalue(const char* text) : GUIDvalue(parse(text).value()) {}

    /// Reads "94936981-9C41-5396-98E9-3BFAD416636B", in either case, with or without braces.
    static constexpr std::optional<GUIDvalue> parse(std::string_view text)
    {
        constexpr std::string_view pattern = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
        if (text.starts_with('{') && text.ends_with('}'))
            text = text.substr(1, text.size() - 2);
        // A lone brace is still there and fails this test, which also keeps `text[i]` in range
        // below.
        if (text.size() != pattern.size())
            return std::nullopt;

        Bytes bytes{};
        std::size_t digits = 0;
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            const int digit = hexDigit(text[i]);
            if (pattern[i] == '-' ? text[i] != '-' : digit < 0)
                return std::nullopt;
            if (pattern[i] != '-') {
                // Two digits fill a byte, high half first: "94" makes 0x09, then 0x94. Dashes do
                // not advance `digits`.
                std::uint8_t& byte = bytes[digits++ / 2];
                byte = static_cast<std::uint8_t>(byte << 4 | digit);
            }
        }
        return GUIDvalue(bytes);
    }

    static GUIDvalue generate();
    static constexpr GUIDvalue invalidGUIDvalue() { return {}; }

    constexpr bool isValid() const { return *this != invalidGUIDvalue(); }
    constexpr const Bytes& bytes() const { return m_bytes; }

    /// Lower case, without braces.
    AString asAString() const;

    // Also supplies the equality that `isValid` uses.
    constexpr auto operator<=>(const GUIDvalue&) const = default;

private:
    static constexpr int hexDigit(char c)
    {
        constexpr std::string_view digits = "0123456789abcdef0123456789ABCDEF";
        // 'C' is found at 28, and 28 % 16 gives 12, as for 'c'.
        const std::size_t position = digits.find(c);
        return position == digits.npos ? -1 : static_cast<int>(position % 16);
    }

    Bytes m_bytes{};
};

} // namespace tlv
