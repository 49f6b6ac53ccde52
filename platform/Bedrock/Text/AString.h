#pragma once

#include "Bedrock/Resources/ResourceId.h"
#include "Bedrock/Text/FormatArg.h"

#include <compare>
#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace tlv {

/// Text, held as UTF-16: lengths and positions count UTF-16 units. Narrow strings are always UTF-8.
/// Nothing here depends on the locale, and a position beyond the end is clamped.
class AString {
public:
    static constexpr int notFound = -1;

    AString() = default;
    AString(const char* utf8);
    AString(const std::string& utf8);
    explicit AString(std::string_view utf8);
    explicit AString(std::u16string utf16) : m_units(std::move(utf16)) {}
    AString(std::nullptr_t) = delete;

    /// Fills a printf-style pattern. An argument is printed as what it is: the conversion letter only chooses
    /// among the notations of its type, and size prefixes (`%hs`, `%I64d`, `%lu`) are skipped. `%2$s` takes the
    /// second argument. A placeholder without an argument stays in the text.
    template <class... Args>
    static AString format(const AString& pattern, const Args&... args)
    {
        return format_impl(pattern, {FormatArg(args)...});
    }
    static AString format_impl(const AString& pattern, std::initializer_list<FormatArg> args);

    /// The text of a resource. A missing one raises a debug warning and reads as its name.
    static AString loadString(const ResourceId& id);

    template <class... Args>
    static AString formatRes(const ResourceId& id, const Args&... args)
    {
        return format(loadString(id), args...);
    }

    /// An integer or id in decimal; a real number in the shortest form that reads back exactly.
    template <class Number>
    static AString number(const Number& value)
    {
        return format("%s", value);
    }

    static AString join(const std::vector<AString>& items, const AString& separator);

    std::string utf8() const;
    std::u16string_view view() const { return m_units; }

    bool empty() const { return m_units.empty(); }
    int length() const { return static_cast<int>(m_units.size()); }
    char16_t operator[](int position) const { return m_units[static_cast<std::size_t>(position)]; }
    auto begin() const { return m_units.begin(); }
    auto end() const { return m_units.end(); }

    int find(const AString& text, int from = 0) const;
    bool contains(const AString& text) const { return find(text) != notFound; }
    bool startsWith(const AString& text) const { return m_units.starts_with(text.m_units); }
    bool endsWith(const AString& text) const { return m_units.ends_with(text.m_units); }

    AString left(int count) const;
    AString right(int count) const;
    AString mid(int from) const;
    AString mid(int from, int count) const;
    AString trimmed() const;
    AString trimmedRight() const;
    AString asLower() const;
    AString asUpper() const;
    AString replaced(const AString& text, const AString& replacement) const;

    /// The pieces between separators, empty ones included.
    std::vector<AString> split(char16_t separator) const;

    /// Negative, zero or positive.
    int compare(const AString& other) const { return m_units.compare(other.m_units); }
    int compareNoCase(const AString& other) const;

    /// The number that the whole text spells, blanks around it aside. Infinity and NaN are no numbers.
    std::optional<int> toInt() const;
    std::optional<std::int64_t> toInt64() const;
    std::optional<double> toDouble() const;

    void clear() { m_units.clear(); }
    AString& operator+=(const AString& text);
    AString& operator+=(char16_t unit);

    friend AString operator+(AString a, const AString& b) { return std::move(a += b); }
    friend bool operator==(const AString&, const AString&) = default;
    friend std::strong_ordering operator<=>(const AString& a, const AString& b) { return a.compare(b) <=> 0; }

private:
    std::u16string m_units;
};

std::ostream& operator<<(std::ostream& stream, const AString& text);

/// Orders the keys of a map or set without regard to case.
struct LessNoCase {
    bool operator()(const AString& a, const AString& b) const { return a.compareNoCase(b) < 0; }
};

} // namespace tlv

template <>
struct std::hash<tlv::AString> {
    std::size_t operator()(const tlv::AString& text) const noexcept { return hash<u16string_view>()(text.view()); }
};
