/*
 * Converts between UTF-8 and UTF-16 and classifies single UTF-16 units. `transcode` drives both
 * conversions: a `takeCodePoint` overload removes one code point from the front of the view, and
 * an `appendCodePoint` overload writes it in the other encoding. Decoding yields U+FFFD for
 * malformed input, so the writers only meet valid code points and check nothing. Case and space
 * queries use a fixed locale of their own instead of the process's.
 */
#include "Unicode.h"

#include <clocale>
#include <cwctype>

namespace tlv::Unicode {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;
constexpr char32_t firstHighSurrogate = 0xD800;
constexpr char32_t firstLowSurrogate = 0xDC00;
constexpr char32_t afterSurrogates = 0xE000;
constexpr char32_t firstSupplementary = 0x10000;
constexpr char32_t lastCodePoint = 0x10FFFF;
constexpr int surrogateBits = 10;

constexpr int continuationBits = 6;
constexpr unsigned continuationMark = 0x80;
constexpr unsigned continuationMask = (1 << continuationBits) - 1;

/// A length of UTF-8 sequence: the mark of its first byte, that byte's payload, and the least code point it may hold.
struct Sequence {
    unsigned mark;
    unsigned payload;
    char32_t least;
    int continuations;
};
// Must run from the longest sequence to the shortest: `appendCodePoint` takes the first row whose
// least code point is not above the code. The last row's 0 ends that search.
constexpr Sequence sequences[] = {
    {0xF0, 0x07, firstSupplementary, 3}, {0xE0, 0x0F, 0x800, 2}, {0xC0, 0x1F, 0x80, 1}, {0x00, 0x7F, 0, 0}};

bool isSurrogate(char32_t code)
{
    return code >= firstHighSurrogate && code < afterSurrogates;
}

// The view must not be empty. For 0xC3 0xA9 the third row matches, the lead gives 3, and 3 << 6 |
// 0x29 is U+00E9.
char32_t takeCodePoint(std::string_view& utf8)
{
    const auto front = [&]() -> unsigned { return static_cast<unsigned char>(utf8.front()); };
    const unsigned lead = front();
    utf8.remove_prefix(1);
    for (const Sequence& sequence : sequences) {
        if ((lead & ~sequence.payload) != sequence.mark)
            continue;
        char32_t code = lead & sequence.payload;
        for (int i = 0; i < sequence.continuations; ++i) {
            // The byte that breaks a sequence is left in the view, so that it is decoded as the
            // start of the next one.
            if (utf8.empty() || (front() & ~continuationMask) != continuationMark)
                return replacementCharacter;
            code = code << continuationBits | (front() & continuationMask);
            utf8.remove_prefix(1);
        }
        // Refuses overlong forms, such as 0xC0 0x80 for 0, as well as surrogates and codes beyond
        // Unicode's range.
        return code < sequence.least || code > lastCodePoint || isSurrogate(code) ? replacementCharacter : code;
    }
    // Reached for a lead byte that fits no row, such as a stray continuation byte.
    return replacementCharacter;
}

char32_t takeCodePoint(std::u16string_view& utf16)
{
    const char32_t first = utf16.front();
    utf16.remove_prefix(1);
    if (!isSurrogate(first))
        return first;
    // At the end of the text, 0 stands in for the missing unit and fails the test for a low
    // surrogate.
    const char32_t second = utf16.empty() ? 0 : utf16.front();
    if (first >= firstLowSurrogate || second < firstLowSurrogate || !isSurrogate(second))
        return replacementCharacter;
    // The second unit is removed only once the pair is valid; otherwise it is decoded by itself.
    // 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10 | 0x200), which is U+1F600.
    utf16.remove_prefix(1);
    return firstSupplementary + ((first - firstHighSurrogate) << surrogateBits | (second - firstLowSurrogate));
}

void appendCodePoint(std::u16string& utf16, char32_t code)
{
    if (code < firstSupplementary) {
        utf16 += static_cast<char16_t>(code);
        return;
    }
    code -= firstSupplementary;
    utf16 += static_cast<char16_t>(firstHighSurrogate + (code >> surrogateBits));
    utf16 += static_cast<char16_t>(firstLowSurrogate + (code & ((1 << surrogateBits) - 1)));
}

void appendCodePoint(std::string& utf8, char32_t code)
{
    const Sequence* sequence = sequences;
    while (code < sequence->least)
        ++sequence;
    utf8 += static_cast<char>(sequence->mark | code >> (continuationBits * sequence->continuations));
    for (int i = sequence->continuations - 1; i >= 0; --i)
        utf8 += static_cast<char>(continuationMark | (code >> (continuationBits * i) & continuationMask));
}

template <class Result, class View>
Result transcode(View text)
{
    Result result;
    // Enough for UTF-16, which never needs more units than UTF-8 has bytes; UTF-8 output may still
    // grow.
    result.reserve(text.size());
    while (!text.empty())
        appendCodePoint(result, takeCodePoint(text));
    return result;
}

locale_t neutralLocale()
{
    // Created once and kept for the life of the process. Where "C.UTF-8" is not available, the
    // plain "C" locale takes its place.
    static const locale_t locale = [] {
        const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    return locale;
}

} // namespace

std::u16string toUtf16(std::string_view utf8)
{
    return transcode<std::u16string>(utf8);
}

std::string toUtf8(std::u16string_view utf16)
{
    return transcode<std::string>(utf16);
}

char16_t toLower(char16_t unit)
{
    return static_cast<char16_t>(towlower_l(unit, neutralLocale()));
}

char16_t toUpper(char16_t unit)
{
    return static_cast<char16_t>(towupper_l(unit, neutralLocale()));
}

bool isSpace(char16_t unit)
{
    return iswspace_l(unit, neutralLocale()) != 0;
}

} // namespace tlv::Unicode
