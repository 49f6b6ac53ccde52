#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The character classes and word boundaries of the spelling engine. They are those of Unicode, in any locale.
namespace QbSpellText {

/// The code point at `position`; a surrogate pair is read whole, a lone surrogate as itself.
char32_t codePointAt(std::u16string_view text, std::size_t position, std::size_t* units = nullptr);

bool isLetter(char32_t code);
bool isDigit(char32_t code);
bool isSpace(char32_t code);
bool isUpper(char32_t code);
bool isLower(char32_t code);

/// An apostrophe or a hyphen, which belongs to a word only between two of its letters.
bool isWordJoiner(char32_t code);

/// One word: letters and digits, with apostrophes and hyphens inside.
struct Word {
    std::size_t start = 0;
    std::size_t end = 0;
    std::size_t length() const { return end - start; }
};

/// The first word that ends after `from`; a word that `from` falls inside is given whole. `end` is the text's length
/// when there is none.
Word nextWord(std::u16string_view text, std::size_t from);

/// The run of non-blank units around the word, such as an address that holds it.
Word blankDelimitedRun(std::u16string_view text, const Word& word);
/// Whether a run of non-blank units reads as a web, mail or file address.
bool looksLikeAddress(std::u16string_view run);

/// Whether the word opens the text or follows the end of a sentence.
bool opensSentence(std::u16string_view text, const Word& word);

std::u16string toLower(std::u16string_view word);
/// The first letter in capitals, the rest small.
std::u16string capitalised(std::u16string_view word);
bool hasDigit(std::u16string_view word);
bool hasLetter(std::u16string_view word);
/// Whether it holds letters and none of them is small.
bool isAllCapitals(std::u16string_view word);
/// The word in small letters without accents, to find the accented form of a word typed without them.
std::u16string foldAccents(std::u16string_view word);

/// The fewest insertions, deletions, substitutions and swaps of neighbours that turn one into the other.
int editDistance(std::u16string_view a, std::u16string_view b);

std::string toUtf8(std::u16string_view text);
std::u16string toUtf16(std::string_view text);
/// The text of bytes that open with a UTF-16 byte-order mark, in either byte order; nothing without one. An odd last
/// byte is dropped.
std::optional<std::u16string> fromMarkedUtf16(std::string_view bytes);

} // namespace QbSpellText
