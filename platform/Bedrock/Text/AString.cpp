#include "AString.h"

#include "Unicode.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ostream>

namespace tlv {
namespace {

int toPosition(std::size_t offset)
{
    return offset == std::u16string::npos ? AString::notFound : static_cast<int>(offset);
}

std::size_t toOffset(int position, int length)
{
    return static_cast<std::size_t>(std::clamp(position, 0, length));
}

AString mapUnits(std::u16string units, char16_t (*map)(char16_t))
{
    std::transform(units.begin(), units.end(), units.begin(), map);
    return AString(std::move(units));
}

template <class Number>
std::optional<Number> parseNumber(const AString& text)
{
    const std::string utf8 = text.trimmed().utf8();
    std::string_view digits = utf8;
    if (digits.starts_with('+') && !digits.starts_with("+-"))
        digits.remove_prefix(1);

    Number value{};
    const auto [stop, error] = std::from_chars(digits.begin(), digits.end(), value);
    if (error != std::errc() || stop != digits.end() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

AString::AString(const char* utf8) : AString(std::string_view(utf8 ? utf8 : "")) {}

AString::AString(const std::string& utf8) : AString(std::string_view(utf8)) {}

AString::AString(std::string_view utf8) : m_units(Unicode::toUtf16(utf8)) {}

AString AString::join(const std::vector<AString>& items, const AString& separator)
{
    AString text;
    for (const AString& item : items) {
        if (&item != &items.front())
            text += separator;
        text += item;
    }
    return text;
}

std::string AString::utf8() const
{
    return Unicode::toUtf8(m_units);
}

int AString::find(const AString& text, int from) const
{
    return toPosition(m_units.find(text.m_units, toOffset(from, length())));
}

AString AString::left(int count) const
{
    return mid(0, count);
}

AString AString::right(int count) const
{
    return mid(length() - std::max(count, 0));
}

AString AString::mid(int from) const
{
    return mid(from, length());
}

AString AString::mid(int from, int count) const
{
    return AString(m_units.substr(toOffset(from, length()), toOffset(count, length())));
}

AString AString::trimmed() const
{
    const auto first = std::find_if_not(begin(), end(), Unicode::isSpace);
    return AString(std::u16string(first, end())).trimmedRight();
}

AString AString::trimmedRight() const
{
    const auto last = std::find_if_not(m_units.rbegin(), m_units.rend(), Unicode::isSpace);
    return AString(std::u16string(begin(), last.base()));
}

AString AString::asLower() const
{
    return mapUnits(m_units, Unicode::toLower);
}

AString AString::asUpper() const
{
    return mapUnits(m_units, Unicode::toUpper);
}

AString AString::replaced(const AString& text, const AString& replacement) const
{
    if (text.empty())
        return *this;
    AString result;
    int from = 0;
    for (int found = find(text); found != notFound; found = find(text, from)) {
        result += mid(from, found - from) + replacement;
        from = found + text.length();
    }
    return result + mid(from);
}

std::vector<AString> AString::split(char16_t separator) const
{
    std::vector<AString> pieces(1);
    for (const char16_t unit : m_units) {
        if (unit == separator)
            pieces.emplace_back();
        else
            pieces.back() += unit;
    }
    return pieces;
}

int AString::compareNoCase(const AString& other) const
{
    for (int i = 0; i < std::min(length(), other.length()); ++i) {
        if (const int difference = Unicode::toLower((*this)[i]) - Unicode::toLower(other[i]))
            return difference;
    }
    return length() - other.length();
}

std::optional<int> AString::toInt() const
{
    return parseNumber<int>(*this);
}

std::optional<std::int64_t> AString::toInt64() const
{
    return parseNumber<std::int64_t>(*this);
}

std::optional<double> AString::toDouble() const
{
    return parseNumber<double>(*this);
}

AString& AString::operator+=(const AString& text)
{
    m_units += text.m_units;
    return *this;
}

AString& AString::operator+=(char16_t unit)
{
    m_units += unit;
    return *this;
}

std::ostream& operator<<(std::ostream& stream, const AString& text)
{
    return stream << text.utf8();
}

} // namespace tlv
