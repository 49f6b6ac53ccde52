#pragma once

#include <cstdint>

/// The spelling engine: sessions that check UTF-16 texts against the lexicons opened in them.
///
/// Ids are small signed numbers and a negative answer is a failure. Texts and words are NUL-terminated UTF-16,
/// cursors and lengths count UTF-16 units, buffer sizes count units with the terminator, and paths are UTF-8.
///
/// A lexicon is a main dictionary (".dct": a word list of our own, or the name of a Hunspell pair) or a word list
/// (".dic", UTF-16LE with a byte-order mark, or UTF-8, a word a line). Its entries carry an action: ignore the word,
/// suggest another one first, or change it to another one without asking.
using QbSpell_S16 = std::int16_t;
using QbSpell_S32 = std::int32_t;

namespace QbSpell {

inline constexpr QbSpell_S32 maxWord = 80;    ///< units of a word, without its terminator
inline constexpr QbSpell_S32 wordBuffer = 81; ///< what a buffer for one word holds
inline constexpr QbSpell_S32 maxEntryCount = 32767;

/// Action letters of lexicon entries.
inline constexpr char16_t ignoreAction = u'i';
inline constexpr char16_t suggestAction = u'C';
inline constexpr char16_t autoChangeAction = u'A';

/// `QbSpell_CheckString` answers a combination of these.
namespace Result {
inline constexpr QbSpell_S32 misspelled = 0x01;
inline constexpr QbSpell_S32 autoChange = 0x02;     ///< the other word replaces the word
inline constexpr QbSpell_S32 suggested = 0x04;      ///< misspelt, and the other word is the one to offer first
inline constexpr QbSpell_S32 wrongCapitals = 0x08;  ///< the other word is the word with the right capitals
inline constexpr QbSpell_S32 sentenceStart = 0x10;  ///< a small letter opens a sentence; the other word mends it
inline constexpr QbSpell_S32 missingAccents = 0x20; ///< the other word is the word with its accents
inline constexpr QbSpell_S32 nothingMore = 0x40;    ///< no word to report up to the end of the text
inline constexpr QbSpell_S32 repeated = 0x80;       ///< the word repeats the one before it
} // namespace Result

/// Option bits of `QbSpell_OpenSession`; the others mean nothing to the engine.
namespace Option {
inline constexpr QbSpell_S32 ignoreAddresses = 0x001;
inline constexpr QbSpell_S32 flagRepeated = 0x002;
inline constexpr QbSpell_S32 ignoreDigits = 0x004;
inline constexpr QbSpell_S32 ignoreCapitals = 0x008;
inline constexpr QbSpell_S32 flagSentenceStart = 0x100;
inline constexpr QbSpell_S32 findAccents = 0x80000; ///< look for the accented form of a misspelt word
} // namespace Option

/// Failure codes.
namespace Error {
inline constexpr QbSpell_S32 badSession = -1;
inline constexpr QbSpell_S32 badLexicon = -2;
inline constexpr QbSpell_S32 badArgument = -3;
inline constexpr QbSpell_S32 cannotOpen = -4;
inline constexpr QbSpell_S32 badFormat = -5;
inline constexpr QbSpell_S32 noRoom = -6;
inline constexpr QbSpell_S32 readOnly = -7;
} // namespace Error

/// The lexicon formats of `QbSpell_GetLexInfo`.
inline constexpr QbSpell_S16 textLexicon = 1;
inline constexpr QbSpell_S16 mainLexicon = 2;

} // namespace QbSpell

QbSpell_S16 QbSpell_OpenSession(QbSpell_S32 languageId, QbSpell_S32 options);
QbSpell_S16 QbSpell_CloseSession(QbSpell_S16 session);

/// A lexicon of this session alone, saved nowhere; `file` must be null.
QbSpell_S16 QbSpell_CreateLex(QbSpell_S16 session, const char* file, QbSpell_S32 languageId);
QbSpell_S16 QbSpell_OpenLex(QbSpell_S16 session, const char* path, QbSpell_S32 flags);
QbSpell_S16 QbSpell_CloseLex(QbSpell_S16 session, QbSpell_S16 lexicon);
QbSpell_S16 QbSpell_ClearLex(QbSpell_S16 session, QbSpell_S16 lexicon);

/// `size` is what `QbSpell_GetLex` needs, in units. `reserved` must be null.
QbSpell_S16 QbSpell_GetLexInfo(QbSpell_S16 session, QbSpell_S16 lexicon, QbSpell_S32* size, QbSpell_S16* format,
                               void* reserved);
/// The entries in the order added, back to back, each "word\taction[other]" and a NUL. Answers their count.
QbSpell_S32 QbSpell_GetLex(QbSpell_S16 session, QbSpell_S16 lexicon, char16_t* buffer, QbSpell_S32 size);
/// An entry that names the word again replaces the one before.
QbSpell_S16 QbSpell_AddToLex(QbSpell_S16 session, QbSpell_S16 lexicon, const char16_t* word, char16_t action,
                             const char16_t* other);

/// Finds the first word from `*cursor` to report and moves the cursor to its start; otherwise answers `nothingMore`
/// with the cursor at the end. Both buffers are filled, NUL-terminated, within their sizes.
QbSpell_S32 QbSpell_CheckString(QbSpell_S16 session, const char16_t* text, QbSpell_S32* cursor, char16_t* word,
                                QbSpell_S32 wordSize, char16_t* other, QbSpell_S32 otherSize);

/// Suggestions for a word, best first, NUL-separated and ended by an empty one, with a score of 0 to 100 each.
/// Answers their count.
QbSpell_S32 QbSpell_Suggest(QbSpell_S16 session, const char16_t* word, QbSpell_S16 depth, char16_t* buffer,
                            QbSpell_S32 size, QbSpell_S16* scores, QbSpell_S32 scoreCount);

/// The word at or after the cursor; answers its length.
QbSpell_S32 QbSpell_GetStringWord(QbSpell_S16 session, const char16_t* text, QbSpell_S32 cursor, char16_t* word,
                                  QbSpell_S32 wordSize);
/// Removes the word at the cursor and the blanks before it (after it, when the word opens the text); answers where the
/// text was removed.
QbSpell_S32 QbSpell_DelStringWord(QbSpell_S16 session, char16_t* text, QbSpell_S32 cursor, char16_t* word,
                                  QbSpell_S32 wordSize);
/// Removes `count` units at the cursor; answers the new length.
QbSpell_S32 QbSpell_DelStringText(QbSpell_S16 session, char16_t* text, QbSpell_S32 cursor, QbSpell_S32 count);
/// Inserts at the cursor when the result and its terminator fit in `capacity`; answers the new length.
QbSpell_S32 QbSpell_InsertStringText(QbSpell_S16 session, char16_t* text, QbSpell_S32 capacity, QbSpell_S32 cursor,
                                     const char16_t* insert);

/// Takes the word's entry out of a word list.
QbSpell_S16 QbSpell_DelFromLex(QbSpell_S16 session, QbSpell_S16 lexicon, const char16_t* word);
