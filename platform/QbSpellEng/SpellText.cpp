/*
 * Splits UTF-16 text into words and answers the questions a spelling check asks of them: letter
 * classes, capitals, sentence starts, address-like runs, accents and edit distance. Scanning rests
 * on codePointAt, which joins surrogate pairs, and on the class tests, which settle ASCII by
 * comparison and pass the rest to one shared C.UTF-8 locale. nextWord yields a Word of unit
 * offsets, which blankDelimitedRun widens and opensSentence looks back from. The locale, created
 * on first use, is the only state kept between calls.
 */
#include "SpellText.h"

#include "Bedrock/Text/Unicode.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <cwctype>
#include <locale.h>
#include <numeric>
#include <vector>

namespace QbSpellText {
namespace {

constexpr char32_t highSurrogateFirst = 0xD800;
constexpr char32_t lowSurrogateFirst = 0xDC00;
constexpr char32_t surrogateEnd = 0xE000;
constexpr char32_t firstNonAscii = 0x80;

/// Unicode's classes, whatever the program's locale is.
locale_t unicodeLocale()
{
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return locale;
}

bool isCombiningMark(char32_t code)
{
    return (code >= 0x300 && code < 0x370) || (code >= 0x1AB0 && code < 0x1B00) || (code >= 0x1DC0 && code < 0x1E00) ||
           (code >= 0x20D0 && code < 0x2100) || (code >= 0xFE20 && code < 0xFE30);
}

bool isWordUnitCode(char32_t code)
{
    // Combining marks count, so a letter written as a base and a separate accent doesn't split its
    // word.
    return isLetter(code) || isDigit(code) || isCombiningMark(code);
}

/// The base letters of U+00C0 to U+00FF and of U+0100 to U+017F; '*' has none.
constexpr std::u16string_view latin1Bases = u"aaaaaaaceeeeiiiidnooooo*ouuuuyts"
                                            u"aaaaaaaceeeeiiiidnooooo*ouuuuyty";
constexpr std::u16string_view extendedABases = u"aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiiiiijjkkklllllll"
                                               u"lllnnnnnnnnnoooooooorrrrrrssssssssttttttuuuuuuuuuuuuwwyyyzzzzzzs";

char16_t baseLetter(char16_t unit)
{
    // U+00E9 gives index 0x29, the tenth letter of the second row, 'e'. The multiplication and
    // division signs share these rows with the letters, hence the '*' that leaves them as they
    // are.
    if (unit >= 0xC0 && unit < 0x100) {
        const char16_t base = latin1Bases[unit - 0xC0];
        return base == u'*' ? unit : base;
    }
    if (unit >= 0x100 && unit < 0x180) {
        return extendedABases[unit - 0x100u];
    }
    return unit;
}

} // namespace

// The position must lie inside the text. A surrogate without its partner comes back as itself with
// a count of 1, so scanning loops still advance. For D83D DE00 the sum is 0x10000 + 0xF400 + 0x200
// = 0x1F600, with a count of 2.
char32_t codePointAt(std::u16string_view text, std::size_t position, std::size_t* units)
{
    const char32_t first = text[position];
    char32_t code = first;
    std::size_t count = 1;
    if (first >= highSurrogateFirst && first < lowSurrogateFirst && position + 1 < text.size()) {
        const char32_t second = text[position + 1];
        if (second >= lowSurrogateFirst && second < surrogateEnd) {
            code = 0x10000 + ((first - highSurrogateFirst) << 10) + (second - lowSurrogateFirst);
            count = 2;
        }
    }
    if (units)
        *units = count;
    return code;
}

bool isLetter(char32_t code)
{
    if (code < firstNonAscii)
        return (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z');
    if (code >= highSurrogateFirst && code < surrogateEnd)
        return false;
    return iswalpha_l(static_cast<wint_t>(code), unicodeLocale()) != 0;
}

bool isDigit(char32_t code)
{
    if (code < firstNonAscii)
        return code >= '0' && code <= '9';
    return iswdigit_l(static_cast<wint_t>(code), unicodeLocale()) != 0;
}

bool isSpace(char32_t code)
{
    if (code < firstNonAscii)
        return code == ' ' || (code >= '\t' && code <= '\r');
    // U+00A0 is named because a C library may leave the no-break space out of its space class.
    return code == 0xA0 || iswspace_l(static_cast<wint_t>(code), unicodeLocale()) != 0;
}

bool isUpper(char32_t code)
{
    return code < firstNonAscii ? code >= 'A' && code <= 'Z'
                                : iswupper_l(static_cast<wint_t>(code), unicodeLocale()) != 0;
}

bool isLower(char32_t code)
{
    return code < firstNonAscii ? code >= 'a' && code <= 'z'
                                : iswlower_l(static_cast<wint_t>(code), unicodeLocale()) != 0;
}

// These join a word only between two word characters; nextWord checks the neighbours, so a quote
// or dash at a word's edge stays outside.
bool isWordJoiner(char32_t code)
{
    return code == '\'' || code == '-' || code == 0x2019 || code == 0x2010 || code == 0x2011;
}

// Walks back when the cursor is inside a word, otherwise skips forward to the next one. When there
// is none, the answer is an empty word with both offsets at the text's end, as also happens for a
// start beyond it.
Word nextWord(std::u16string_view text, std::size_t from)
{
    std::size_t position = std::min(from, text.size());
    // A cursor on the second half of a surrogate pair moves to the first, so that the whole
    // character is read below.
    if (position < text.size() && text[position] >= lowSurrogateFirst && text[position] < surrogateEnd && position > 0)
        --position;
    // Back to the start of a word that `from` falls inside.
    const bool inside = position < text.size() && isWordUnitCode(codePointAt(text, position));
    while (inside && position > 0) {
        std::size_t units = 1;
        std::size_t before = position - 1;
        if (before > 0 && text[before] >= lowSurrogateFirst && text[before] < surrogateEnd)
            --before;
        const char32_t code = codePointAt(text, before, &units);
        if (!isWordUnitCode(code)) {
            // From the 't' of "don't" the apostrophe has 'n' before it and 't' after it, so the
            // walk goes on to the 'd'.
            const bool joins = isWordJoiner(code) && before > 0 && position < text.size() &&
                               isWordUnitCode(codePointAt(text, before - 1)) &&
                               isWordUnitCode(codePointAt(text, position));
            if (!joins)
                break;
        }
        position = before;
    }
    while (position < text.size()) {
        std::size_t units = 1;
        if (isWordUnitCode(codePointAt(text, position, &units)))
            break;
        position += units;
    }
    Word word{position, position};
    while (word.end < text.size()) {
        std::size_t units = 1;
        const char32_t code = codePointAt(text, word.end, &units);
        if (isWordUnitCode(code)) {
            word.end += units;
            continue;
        }
        // Looking one character ahead keeps "rock-n-roll" whole, ends "dogs'" after the 's', and
        // stops "a--b" after the 'a'.
        if (isWordJoiner(code) && word.end + units < text.size() &&
            isWordUnitCode(codePointAt(text, word.end + units))) {
            word.end += units;
            continue;
        }
        break;
    }
    return word;
}

// Words end at marks such as '.', '/' and '@', so an address is cut into several of them; the run
// up to the blanks on both sides gives looksLikeAddress the whole of it.
Word blankDelimitedRun(std::u16string_view text, const Word& word)
{
    Word run = word;
    while (run.start > 0 && !isSpace(text[run.start - 1]))
        --run.start;
    while (run.end < text.size() && !isSpace(text[run.end]))
        ++run.end;
    return run;
}

bool looksLikeAddress(std::u16string_view run)
{
    constexpr std::array<std::u16string_view, 3> markers{u"://", u"www.", u"\\\\"};
    if (std::ranges::any_of(markers, [&](std::u16string_view marker) { return run.find(marker) != run.npos; }))
        return true;
    // The full stop has to follow the first '@', so "@home" doesn't pass here. Below, a single
    // slash or backslash is enough, which takes in file paths.
    const std::size_t at = run.find(u'@');
    if (at != run.npos && run.find(u'.', at) != run.npos)
        return true;
    return run.find(u'/') != run.npos || run.find(u'\\') != run.npos;
}

bool opensSentence(std::u16string_view text, const Word& word)
{
    std::size_t position = word.start;
    while (position > 0 && isSpace(text[position - 1]))
        --position;
    // This test has to precede the next one: a word at offset 0 has no blank before it either, yet
    // it opens a sentence.
    if (position == 0)
        return true;
    // Without a blank in between, the word continues what is before it, as after the stop in
    // "3.x".
    if (position == word.start)
        return false;
    const char16_t before = text[position - 1];
    return before == u'.' || before == u'!' || before == u'?';
}

// Works unit by unit, so the result has the length of the word and offsets into one hold for the
// other.
std::u16string toLower(std::u16string_view word)
{
    std::u16string lower(word);
    for (char16_t& unit : lower)
        unit = tlv::Unicode::toLower(unit);
    return lower;
}

// The rest is lowered as well: "mcDonald" becomes "Mcdonald".
std::u16string capitalised(std::u16string_view word)
{
    std::u16string result = toLower(word);
    if (!result.empty())
        result[0] = tlv::Unicode::toUpper(result[0]);
    return result;
}

bool hasDigit(std::u16string_view word)
{
    return std::ranges::any_of(word, [](char16_t unit) { return isDigit(unit); });
}

// Steps by code points, since the halves of a surrogate pair, taken singly, are not letters.
bool hasLetter(std::u16string_view word)
{
    for (std::size_t position = 0; position < word.size();) {
        std::size_t units = 1;
        if (isLetter(codePointAt(word, position, &units)))
            return true;
        position += units;
    }
    return false;
}

bool isAllCapitals(std::u16string_view word)
{
    bool anyLetter = false;
    for (std::size_t position = 0; position < word.size();) {
        std::size_t units = 1;
        const char32_t code = codePointAt(word, position, &units);
        if (isLower(code))
            return false;
        anyLetter = anyLetter || isLetter(code);
        position += units;
    }
    // Digits and joiners don't count against capitals, but at least one letter is needed: "A4"
    // passes, "42" doesn't.
    return anyLetter;
}

// Each unit maps to one unit, so ligatures shrink to their first letter: "œuvre" becomes "ouvre".
// Separate combining marks stay.
std::u16string foldAccents(std::u16string_view word)
{
    std::u16string folded = toLower(word);
    for (char16_t& unit : folded)
        unit = baseLetter(unit);
    return folded;
}

// Counts insertions, deletions, replacements and swaps of neighbouring units, each costing 1, so
// "teh" is 1 away from "the". A swapped pair isn't edited again, which makes "ca" and "abc" 3
// apart. With an empty first word the answer is the length of the second.
int editDistance(std::u16string_view a, std::u16string_view b)
{
    const std::size_t columns = b.size() + 1;
    std::vector<int> previous(columns), current(columns), beforePrevious(columns);
    std::iota(previous.begin(), previous.end(), 0);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = static_cast<int>(i);
        for (std::size_t j = 1; j < columns; ++j) {
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                current[j] = std::min(current[j], beforePrevious[j - 2] + 1);
        }
        // The swaps turn the rows round without copying: the finished row becomes previous, and
        // the oldest is left in current to be overwritten.
        beforePrevious.swap(previous);
        previous.swap(current);
    }
    return previous[b.size()];
}

std::string toUtf8(std::u16string_view text)
{
    return tlv::Unicode::toUtf8(text);
}

std::u16string toUtf16(std::string_view text)
{
    return tlv::Unicode::toUtf16(text);
}

// No value means there was no byte-order mark, which lets a caller tell other encodings from a
// marked but empty text.
std::optional<std::u16string> fromMarkedUtf16(std::string_view bytes)
{
    constexpr std::string_view littleEndianMark = "\xFF\xFE";
    constexpr std::string_view bigEndianMark = "\xFE\xFF";
    constexpr int bitsPerByte = 8;
    const bool bigEndian = bytes.starts_with(bigEndianMark);
    if (!bigEndian && !bytes.starts_with(littleEndianMark))
        return std::nullopt;
    bytes.remove_prefix(littleEndianMark.size());
    std::u16string text;
    text.reserve(bytes.size() / 2);
    // Two bytes make one unit: after a little-endian mark, 41 00 gives 'A'. An odd last byte is
    // dropped.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // Through unsigned char, because a signed E9 would extend to FFE9 and overwrite the other
        // byte in the OR.
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        text += static_cast<char16_t>(bigEndian ? (first << bitsPerByte) | second : (second << bitsPerByte) | first);
    }
    return text;
}

} // namespace QbSpellText
