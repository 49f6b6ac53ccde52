/*
 * Fills printf-style patterns from arguments that carry their own types. `format_impl` walks the
 * pattern, has a `PlaceholderReader` parse what follows a percent sign, and hands the result with
 * the chosen argument to `printArgument`, which picks a printer by the argument's kind. The
 * conversion letter thus shapes the output but can't make a value be read as another type. A
 * placeholder that can't be parsed, or that has no argument, stays in the result as plain text.
 */
#include "AString.h"

#include <fmt/printf.h>

#include <climits>

namespace tlv {
namespace {

/// One placeholder of a pattern: %[argument$][flags][width][.precision][size]conversion
struct Placeholder {
    std::optional<int> argument;
    std::string flags;
    int width = 0;
    std::optional<int> precision;
    char conversion = 's';

    bool convertsAs(std::string_view letters) const { return letters.find(conversion) != letters.npos; }
};

/// Reads placeholders off the front of a pattern.
class PlaceholderReader {
public:
    explicit PlaceholderReader(std::u16string_view afterPercent) : m_rest(afterPercent) {}

    std::u16string_view rest() const { return m_rest; }

    std::optional<Placeholder> read()
    {
        Placeholder placeholder;
        placeholder.argument = takeArgumentNumber();
        // A space is not taken as a flag, so in "50% done" no conversion letter is found and the
        // text stays as it is.
        while (const char flag = takeOneOf("-+#0"))
            placeholder.flags += flag;
        placeholder.width = takeNumber().value_or(0);
        if (takeOneOf("."))
            placeholder.precision = takeNumber().value_or(0);
        skipSize();
        placeholder.conversion = takeOneOf("diuoxXcsSfFeEgG");
        return placeholder.conversion ? std::optional(placeholder) : std::nullopt;
    }

private:
    char takeOneOf(std::string_view letters)
    {
        for (const char letter : letters) {
            if (m_rest.starts_with(static_cast<char16_t>(letter))) {
                m_rest.remove_prefix(1);
                return letter;
            }
        }
        return 0;
    }

    std::optional<int> takeNumber()
    {
        // The cap keeps a long run of digits from overflowing: the largest step is 9999 * 10 + 9,
        // which fits an int.
        constexpr int largest = 9999;
        std::optional<int> number;
        while (const char digit = takeOneOf("0123456789"))
            number = std::min(largest, number.value_or(0) * 10 + (digit - '0'));
        return number;
    }

    std::optional<int> takeArgumentNumber()
    {
        // Digits without a "$" are put back to be read again as flag and width: in "%05d" the "05"
        // becomes flag 0 and width 5.
        const std::u16string_view start = m_rest;
        if (const auto number = takeNumber(); number && takeOneOf("$"))
            return number;
        m_rest = start;
        return std::nullopt;
    }

    // The size is dropped, since `FormatArg` knows how wide its value is; "I64" goes with its
    // digits.
    void skipSize()
    {
        if (takeOneOf("I"))
            takeNumber();
        while (takeOneOf("hlLzjtw")) {
        }
    }

    std::u16string_view m_rest;
};

template <class Number>
AString printAs(char conversion, const Placeholder& placeholder, Number value)
{
    const std::string width = placeholder.width ? std::to_string(placeholder.width) : "";
    const std::string precision = placeholder.precision ? fmt::format(".{}", *placeholder.precision) : "";
    return fmt::sprintf(fmt::format("%{}{}{}{}", placeholder.flags, width, precision, conversion), value);
}

AString printText(const Placeholder& placeholder, AString text)
{
    if (placeholder.precision)
        text = text.left(*placeholder.precision);
    // A text longer than the width gives a negative difference, which would turn into a huge size
    // without the clamp.
    const AString padding(
        std::u16string(static_cast<std::size_t>(std::max(0, placeholder.width - text.length())), u' '));
    return placeholder.flags.find('-') == std::string::npos ? padding + text : text + padding;
}

constexpr std::string_view realConversions = "fFeEgG";

AString printReal(Placeholder placeholder, double value)
{
    if (placeholder.convertsAs(realConversions))
        return printAs(placeholder.conversion, placeholder, value);
    // The precision would make `printText` cut digits off: "%.2d" with 3.14159 gives "3.14159",
    // not "3.".
    placeholder.precision.reset();
    return printText(placeholder, fmt::format("{}", value));
}

AString printInteger(const Placeholder& placeholder, const FormatArg& arg)
{
    const bool isSigned = arg.kind == FormatArg::Kind::Signed;
    // Clears the sign extension above the argument's own bytes: a four-byte -1 has 32 unused bits
    // and becomes 0xFFFFFFFF, so "%x" prints eight f's, not sixteen.
    const std::size_t unusedBits = (sizeof(std::uint64_t) - arg.bytes) * CHAR_BIT;
    const std::uint64_t bits = static_cast<std::uint64_t>(arg.integer) << unusedBits >> unusedBits;

    if (placeholder.convertsAs("c"))
        return printText(placeholder, AString(std::u16string(1, static_cast<char16_t>(bits))));
    if (placeholder.convertsAs("oxX"))
        return printAs(placeholder.conversion, placeholder, bits);
    if (placeholder.convertsAs(realConversions))
        return printReal(placeholder, isSigned ? static_cast<double>(arg.integer) : static_cast<double>(bits));
    // The argument's kind decides on the sign, not the letter: "%u" with -1 prints -1.
    return isSigned ? printAs('d', placeholder, arg.integer) : printAs('u', placeholder, bits);
}

AString printArgument(const Placeholder& placeholder, const FormatArg& arg)
{
    switch (arg.kind) {
    case FormatArg::Kind::Utf8:
        return printText(placeholder, AString(arg.utf8));
    case FormatArg::Kind::Utf16:
        return printText(placeholder, AString(std::u16string(arg.utf16)));
    case FormatArg::Kind::Real:
        return printReal(placeholder, arg.real);
    default:
        return printInteger(placeholder, arg);
    }
}

} // namespace

AString AString::format_impl(const AString& pattern, std::initializer_list<FormatArg> args)
{
    AString result;
    int nextArgument = 1;
    std::u16string_view rest = pattern.view();
    const auto fillPlaceholder = [&] {
        PlaceholderReader reader(rest.substr(1));
        const std::optional<Placeholder> placeholder = reader.read();
        const int argument = placeholder ? placeholder->argument.value_or(nextArgument) : 0;
        // An unreadable placeholder counts as argument 0 and fails like a number out of range.
        // `rest` hasn't moved yet, so the loop below copies the percent sign.
        if (argument < 1 || argument > static_cast<int>(args.size()))
            return false;
        result += printArgument(*placeholder, args.begin()[argument - 1]);
        // Unnumbered placeholders go on from the last one filled: after "%2$s", "%s" takes
        // argument 3.
        nextArgument = argument + 1;
        rest = reader.rest();
        return true;
    };

    while (!rest.empty()) {
        // Drops the first of two percent signs; the second is copied below without being parsed.
        if (rest.starts_with(u"%%"))
            rest.remove_prefix(1);
        else if (rest.starts_with(u'%') && fillPlaceholder())
            continue;
        result += rest.front();
        rest.remove_prefix(1);
    }
    return result;
}

} // namespace tlv
