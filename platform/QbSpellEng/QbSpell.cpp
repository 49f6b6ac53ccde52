/*
 * Offers spell checking as plain functions over numbered sessions, each with its own numbered
 * lexicons. A caller opens a session, opens or creates lexicons in it and walks a text with
 * `QbSpell_CheckString`, which stops at one finding a call and leaves the cursor there. `Checker`
 * judges single words by the session's word lists and Hunspell pairs. The functions that cut and
 * insert text work in the caller's own buffer and use the session only to validate its id. The
 * sessions sit in one map without a lock, so calls must not overlap.
 */
#include "QbSpell.h"

#include "HunspellPair.h"
#include "SpellText.h"
#include "WordList.h"

#include "Bedrock/Text/Unicode.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace QbSpellEngine {
namespace {

using namespace QbSpell;

/// A main dictionary or a word list, as opened in one session.
struct Lexicon {
    // Set for a ".dct". `QbSpell_AddToLex` and `QbSpell_ClearLex` refuse such a lexicon, and
    // `findEntry` passes over it.
    bool main = false;
    WordList words;
    // Filled only by "pair" lines of a main dictionary. The pairs are shared with other sessions.
    std::vector<std::shared_ptr<const HunspellPair>> pairs;
};

struct Session {
    QbSpell_S32 language = 0;
    QbSpell_S32 options = 0;
    // Ordered by id, which decides whose entry wins when several lexicons hold the same word.
    std::map<QbSpell_S16, Lexicon> lexicons;
    // Where the search for the next id begins. It moves on with each id given out, so the id of a
    // closed lexicon is not reused at once.
    QbSpell_S16 nextLexicon = 1;

    bool has(QbSpell_S32 option) const { return (options & option) != 0; }
};

// Ids run from 1 to this; 0 is never given out.
constexpr QbSpell_S16 maxId = 32767;
constexpr std::string_view pairDirective = "pair ";
// Scores of suggestions, the best being a replacement entered in a word list. Then come words that
// differ only in case, and then others by their number of edits.
constexpr int caseOnlyScore = 95;
constexpr int pairScore = 100;
constexpr int oneEditScore = 80;
constexpr int scorePerEdit = 10;

/// Never destroyed, so that sessions closed by other static objects at exit find it.
std::map<QbSpell_S16, Session>& sessions()
{
    static auto* open = new std::map<QbSpell_S16, Session>;
    return *open;
}

// The pointer stays good while other sessions open and close, as a map does not move its nodes.
Session* findSession(QbSpell_S16 id)
{
    const auto found = sessions().find(id);
    return found == sessions().end() ? nullptr : &found->second;
}

// Null for an unknown session as well as an unknown lexicon, so callers that report the two apart
// look up the session first.
Lexicon* findLexicon(QbSpell_S16 sessionId, QbSpell_S16 lexiconId)
{
    Session* session = findSession(sessionId);
    if (!session)
        return nullptr;
    const auto found = session->lexicons.find(lexiconId);
    return found == session->lexicons.end() ? nullptr : &found->second;
}

/// The first id above `start` that `taken` lacks, or a failure.
template <class Map>
QbSpell_S16 freeId(const Map& taken, QbSpell_S16& start)
{
    // Begins with `start` itself and leaves it one past the id returned. With 1 and 2 taken and
    // `start` at 2, it passes over 2, returns 3 and leaves 4. After `maxId` tries every id has
    // been seen once.
    for (int tries = 0; tries < maxId; ++tries) {
        const QbSpell_S16 id = start;
        // Wraps before adding, so that the sum stays within 16 bits.
        start = start == maxId ? 1 : static_cast<QbSpell_S16>(start + 1);
        if (!taken.contains(id))
            return id;
    }
    return Error::noRoom;
}

std::size_t unitLength(const char16_t* text)
{
    return std::char_traits<char16_t>::length(text);
}

std::optional<std::string> readBytes(const std::string& path)
{
    std::error_code error;
    // Opening a directory as a stream can succeed, so it is ruled out first. An empty file is no
    // failure and gives an empty string.
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    std::ifstream stream(path, std::ios::binary);
    if (!stream)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

/// A ".dct": UTF-8 lines, each a word, a comment after '#', or "pair BASE" naming a Hunspell pair beside the file or
/// at an absolute path.
QbSpell_S16 loadMainDictionary(const std::string& path, const std::string& bytes, Lexicon& lexicon)
{
    lexicon.main = true;
    std::istringstream lines(bytes);
    std::string line;
    while (std::getline(lines, line)) {
        // `getline` leaves the carriage return of files with Windows line ends.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line.front() == '#')
            continue;
        // The directive includes its blank, so a line with just "pair" is an ordinary word.
        if (line.starts_with(pairDirective)) {
            std::filesystem::path base(line.substr(pairDirective.size()));
            // In "/dicts/main.dct" the line "pair de" loads "/dicts/de.aff" and "/dicts/de.dic".
            if (base.is_relative())
                base = std::filesystem::path(path).parent_path() / base;
            auto pair = HunspellPair::load(base.string());
            // One pair that does not load fails the whole dictionary; the caller then drops the
            // lexicon.
            if (!pair)
                return Error::cannotOpen;
            lexicon.pairs.push_back(std::move(pair));
            continue;
        }
        const std::u16string word = QbSpellText::toUtf16(line);
        // Lines that are no valid word are passed over without an error.
        if (isValidLexiconWord(word))
            lexicon.words.add({word, ignoreAction, {}});
    }
    return 0;
}

bool isMainDictionaryPath(const std::string& path)
{
    std::string extension = std::filesystem::path(path).extension().string();
    // Case does not matter, so "MAIN.DCT" is a main dictionary too. Any other extension is read as
    // a word list.
    std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
    return extension == ".dct";
}

/// Copies at most `size - 1` units and a terminator.
void copyOut(std::u16string_view from, char16_t* to, QbSpell_S32 size)
{
    // A null target is accepted because `QbSpell_DelStringWord` passes its `word` unchecked.
    if (!to || size <= 0)
        return;
    // With a size of 5, "letter" is cut to "lett" and the terminator.
    const std::size_t count = std::min(from.size(), static_cast<std::size_t>(size - 1));
    std::copy_n(from.begin(), count, to);
    to[count] = u'\0';
}

/// Checks words one by one against the lexicons of a session.
class Checker {
public:
    // Keeps a reference, so the session must stay open while the checker is in use.
    explicit Checker(const Session& session) : m_session(session) {}

    const LexEntry* findEntry(std::u16string_view word) const
    {
        // Yields entries of word lists only, whatever their action; the first lexicon by id wins.
        for (const auto& [id, lexicon] : m_session.lexicons)
            if (const LexEntry* entry = lexicon.words.find(word); entry && !lexicon.main)
                return entry;
        return nullptr;
    }

    bool isCorrect(const std::u16string& word) const
    {
        // A token without letters, such as a number, is never an error.
        if (!QbSpellText::hasLetter(word))
            return true;
        for (const auto& [id, lexicon] : m_session.lexicons) {
            // An entry with another action does not vouch for its word, though a pair may still
            // accept it.
            if (const LexEntry* entry = lexicon.words.find(word); entry && entry->action == ignoreAction)
                return true;
            for (const auto& pair : lexicon.pairs)
                if (pair->spell(word))
                    return true;
        }
        return false;
    }

    std::vector<std::u16string> pairSuggestions(const std::u16string& word) const
    {
        std::vector<std::u16string> all;
        // Suggestions keep the order of the lexicons and their pairs; one that several pairs make
        // stays at its first place.
        for (const auto& [id, lexicon] : m_session.lexicons)
            for (const auto& pair : lexicon.pairs)
                for (std::u16string& suggestion : pair->suggest(word))
                    if (std::ranges::find(all, suggestion) == all.end())
                        all.push_back(std::move(suggestion));
        return all;
    }

    /// The answer for a misspelt word, and the word to offer.
    QbSpell_S32 judgeMisspelt(const std::u16string& word, const LexEntry* entry, std::u16string& other) const
    {
        // A replacement from a word list goes before all guesses.
        if (entry && entry->action == suggestAction) {
            other = entry->other;
            return Result::misspelled | Result::suggested;
        }
        // The capitalised form is tried first, so "berlin" is answered with "Berlin" where a
        // lexicon knows that. A variant equal to the word is skipped, as the word has already
        // failed.
        for (const std::u16string& variant : {QbSpellText::capitalised(word), QbSpellText::toLower(word)}) {
            if (variant != word && isCorrect(variant)) {
                other = variant;
                return Result::wrongCapitals;
            }
        }
        if (m_session.has(Option::findAccents)) {
            const std::u16string folded = QbSpellText::foldAccents(word);
            for (const std::u16string& suggestion : pairSuggestions(word)) {
                // Equal once the accents are folded means that only accents or their absence tell
                // the two apart, as with "cafe" and "café".
                if (suggestion != word && QbSpellText::foldAccents(suggestion) == folded) {
                    other = suggestion;
                    return Result::missingAccents;
                }
            }
        }
        // `other` is left as it came, which is empty in `QbSpell_CheckString`.
        return Result::misspelled;
    }

    bool isSkipped(std::u16string_view word) const
    {
        // Words longer than `maxWord` are passed over whatever the options say.
        return word.size() > static_cast<std::size_t>(maxWord) ||
               (m_session.has(Option::ignoreDigits) && QbSpellText::hasDigit(word)) ||
               (m_session.has(Option::ignoreCapitals) && QbSpellText::isAllCapitals(word));
    }

private:
    const Session& m_session;
};

/// The word that ends right before the blanks in front of `position`, if any.
std::optional<QbSpellText::Word> wordBefore(std::u16string_view text, std::size_t position)
{
    std::size_t end = position;
    while (end > 0 && QbSpellText::isSpace(text[end - 1]))
        --end;
    // Nothing but blanks in front means no word, and would make `end - 1` wrap around. Without any
    // blank, the position does not follow a separated word.
    if (end == 0 || end == position)
        return std::nullopt;
    const QbSpellText::Word word = QbSpellText::nextWord(text, end - 1);
    // If punctuation stands before the blanks, the word found does not end there and is no
    // predecessor.
    return word.end == end ? std::optional(word) : std::nullopt;
}

bool isRepeat(std::u16string_view text, const std::optional<QbSpellText::Word>& previous, const QbSpellText::Word& word)
{
    if (!previous)
        return false;
    // Only blanks may stand between the two, so "no, no" is no repeat. Case is ignored, so "The
    // the" is one.
    for (std::size_t i = previous->end; i < word.start; ++i)
        if (!QbSpellText::isSpace(text[i]))
            return false;
    return QbSpellText::toLower(text.substr(previous->start, previous->length())) ==
           QbSpellText::toLower(text.substr(word.start, word.length()));
}

int scoreOf(const std::u16string& word, const std::u16string& suggestion)
{
    // Both are lowered first, so a distance of 0 means a difference in case at most.
    const int distance = QbSpellText::editDistance(QbSpellText::toLower(word), QbSpellText::toLower(suggestion));
    if (distance == 0)
        return caseOnlyScore;
    // One edit scores 80, three score 60, and nine or more score 0.
    return std::max(0, oneEditScore - scorePerEdit * (distance - 1));
}

} // namespace
} // namespace QbSpellEngine

using namespace QbSpellEngine;
using namespace QbSpell;

QbSpell_S16 QbSpell_OpenSession(QbSpell_S32 languageId, QbSpell_S32 options)
{
    // Kept between calls, so the number of a closed session comes up again only after the others
    // have had their turn.
    static QbSpell_S16 next = 1;
    const QbSpell_S16 id = freeId(sessions(), next);
    if (id < 0)
        return id;
    sessions()[id] = Session{.language = languageId, .options = options};
    return id;
}

QbSpell_S16 QbSpell_CloseSession(QbSpell_S16 session)
{
    // The lexicons go with the session, while Hunspell pairs stay loaded for the next one.
    return sessions().erase(session) ? 0 : Error::badSession;
}

QbSpell_S16 QbSpell_CreateLex(QbSpell_S16 sessionId, const char* file, QbSpell_S32)
{
    Session* session = findSession(sessionId);
    if (!session)
        return Error::badSession;
    // A new lexicon lives in memory only, so naming a file is refused.
    if (file)
        return Error::badArgument;
    const QbSpell_S16 id = freeId(session->lexicons, session->nextLexicon);
    if (id >= 0)
        session->lexicons[id] = Lexicon{};
    return id;
}

QbSpell_S16 QbSpell_OpenLex(QbSpell_S16 sessionId, const char* path, QbSpell_S32)
{
    Session* session = findSession(sessionId);
    if (!session)
        return Error::badSession;
    if (!path || !*path)
        return Error::badArgument;
    const std::optional<std::string> bytes = readBytes(path);
    if (!bytes)
        return Error::cannotOpen;
    // Filled before it gets an id, so a failed load leaves the session as it was.
    Lexicon lexicon;
    if (isMainDictionaryPath(path)) {
        if (const QbSpell_S16 failure = loadMainDictionary(path, *bytes, lexicon))
            return failure;
    } else {
        // Each word of a plain list is entered as correct, without a replacement.
        for (std::u16string& word : readLexiconWords(*bytes))
            lexicon.words.add({std::move(word), ignoreAction, {}});
    }
    const QbSpell_S16 id = freeId(session->lexicons, session->nextLexicon);
    if (id >= 0)
        session->lexicons[id] = std::move(lexicon);
    return id;
}

QbSpell_S16 QbSpell_CloseLex(QbSpell_S16 sessionId, QbSpell_S16 lexicon)
{
    Session* session = findSession(sessionId);
    if (!session)
        return Error::badSession;
    return session->lexicons.erase(lexicon) ? 0 : Error::badLexicon;
}

QbSpell_S16 QbSpell_ClearLex(QbSpell_S16 sessionId, QbSpell_S16 lexiconId)
{
    if (!findSession(sessionId))
        return Error::badSession;
    Lexicon* lexicon = findLexicon(sessionId, lexiconId);
    if (!lexicon)
        return Error::badLexicon;
    if (lexicon->main)
        return Error::readOnly;
    lexicon->words.clear();
    return 0;
}

QbSpell_S16 QbSpell_GetLexInfo(QbSpell_S16 sessionId, QbSpell_S16 lexiconId, QbSpell_S32* size, QbSpell_S16* format,
                               void* reserved)
{
    if (!findSession(sessionId))
        return Error::badSession;
    const Lexicon* lexicon = findLexicon(sessionId, lexiconId);
    if (!lexicon)
        return Error::badLexicon;
    if (!size || !format || reserved)
        return Error::badArgument;
    // Counts what `QbSpell_GetLex` writes: for each entry the word, a tab, the action, the
    // replacement and a zero, and one zero at the end. A list with just "colour" takes 6 + 3 + 1 =
    // 10 units. Words known only to Hunspell pairs are not counted.
    std::size_t units = 1;
    for (const LexEntry& entry : lexicon->words.entries())
        units += entry.word.size() + entry.other.size() + 3;
    *size = static_cast<QbSpell_S32>(std::min<std::size_t>(units, INT32_MAX));
    *format = lexicon->main ? mainLexicon : textLexicon;
    return 0;
}

QbSpell_S32 QbSpell_GetLex(QbSpell_S16 sessionId, QbSpell_S16 lexiconId, char16_t* buffer, QbSpell_S32 size)
{
    if (!findSession(sessionId))
        return Error::badSession;
    const Lexicon* lexicon = findLexicon(sessionId, lexiconId);
    if (!lexicon)
        return Error::badLexicon;
    if (!buffer || size <= 0)
        return Error::badArgument;
    std::u16string all;
    // The word ends at the tab, and the single unit after that is the action. Keep this layout in
    // step with the size given by `QbSpell_GetLexInfo`.
    for (const LexEntry& entry : lexicon->words.entries())
        ((all += entry.word) += u'\t') += (std::u16string(1, entry.action) + entry.other + u'\0');
    // All or nothing: a buffer that is too small is left untouched.
    if (all.size() + 1 > static_cast<std::size_t>(size))
        return Error::noRoom;
    std::ranges::copy(all, buffer);
    buffer[all.size()] = u'\0';
    return static_cast<QbSpell_S32>(lexicon->words.entries().size());
}

QbSpell_S16 QbSpell_AddToLex(QbSpell_S16 sessionId, QbSpell_S16 lexiconId, const char16_t* word, char16_t action,
                             const char16_t* other)
{
    if (!findSession(sessionId))
        return Error::badSession;
    Lexicon* lexicon = findLexicon(sessionId, lexiconId);
    if (!lexicon)
        return Error::badLexicon;
    if (lexicon->main)
        return Error::readOnly;
    if (!word || !isValidLexiconWord(word))
        return Error::badArgument;
    // These two actions need a replacement; with `ignoreAction`, `other` is disregarded and stored
    // empty.
    const bool pairs = action == suggestAction || action == autoChangeAction;
    if (!pairs && action != ignoreAction)
        return Error::badArgument;
    if (pairs && (!other || !isValidLexiconWord(other)))
        return Error::badArgument;
    if (lexicon->words.entries().size() >= static_cast<std::size_t>(maxEntryCount))
        return Error::noRoom;
    lexicon->words.add({word, action, pairs ? std::u16string(other) : std::u16string()});
    return 0;
}

QbSpell_S16 QbSpell_DelFromLex(QbSpell_S16 sessionId, QbSpell_S16 lexiconId, const char16_t* word)
{
    if (!findSession(sessionId))
        return Error::badSession;
    Lexicon* lexicon = findLexicon(sessionId, lexiconId);
    if (!lexicon)
        return Error::badLexicon;
    if (!word)
        return Error::badArgument;
    // A word that is not in the list is answered with the same code as a null one.
    return lexicon->words.remove(word) ? 0 : Error::badArgument;
}

QbSpell_S32 QbSpell_CheckString(QbSpell_S16 sessionId, const char16_t* textPointer, QbSpell_S32* cursor, char16_t* word,
                                QbSpell_S32 wordSize, char16_t* other, QbSpell_S32 otherSize)
{
    const Session* session = findSession(sessionId);
    if (!session)
        return Error::badSession;
    if (!textPointer || !cursor || *cursor < 0 || !word || wordSize <= 0 || !other || otherSize <= 0)
        return Error::badArgument;
    const std::u16string_view text(textPointer, unitLength(textPointer));
    const Checker checker(*session);
    // A cursor beyond the end is moved to the end, where the search finds nothing more.
    std::size_t position = std::min(static_cast<std::size_t>(*cursor), text.size());
    // Nothing is remembered between calls, so the predecessor is read back from the text. In "the
    // the" with the cursor at 4, this finds the first "the" and lets the second be reported as a
    // repeat.
    std::optional<QbSpellText::Word> previous = wordBefore(text, position);
    // Emptied first, so that the caller reads no leftovers when nothing is found.
    copyOut({}, word, wordSize);
    copyOut({}, other, otherSize);

    while (true) {
        const QbSpellText::Word found = QbSpellText::nextWord(text, position);
        if (found.start >= text.size()) {
            *cursor = static_cast<QbSpell_S32>(text.size());
            return Result::nothingMore;
        }
        // Advanced before any `continue`, or the loop would find the same word for ever.
        position = found.end;
        if (session->has(Option::ignoreAddresses)) {
            // An address is judged by the whole run between blanks, since a single word out of it
            // does not show what it is.
            const QbSpellText::Word run = QbSpellText::blankDelimitedRun(text, found);
            if (QbSpellText::looksLikeAddress(text.substr(run.start, run.length()))) {
                position = run.end;
                previous.reset();
                continue;
            }
        }
        const std::u16string current(text.substr(found.start, found.length()));
        // Must be asked before `previous` is replaced by this word.
        const bool repeats = isRepeat(text, previous, found);
        // Set before the skip below, so a word that is not judged can still be the first half of a
        // repeat.
        previous = found;
        if (checker.isSkipped(current))
            continue;

        QbSpell_S32 result = 0;
        std::u16string offered;
        const LexEntry* entry = checker.findEntry(current);
        if (entry && entry->action == autoChangeAction) {
            // Comes before the spelling check, so a word with an automatic replacement is reported
            // even if a dictionary accepts it.
            result = Result::autoChange;
            offered = entry->other;
        } else if (!(entry && entry->action == ignoreAction) && !checker.isCorrect(current)) {
            // Reached only if no ignoring entry vouches for the word. A misspelt word is reported
            // as such even when it is also a repeat.
            result = checker.judgeMisspelt(current, entry, offered);
        } else if (repeats && session->has(Option::flagRepeated)) {
            // Nothing is offered here; `other` stays empty.
            result = Result::repeated;
        } else if (session->has(Option::flagSentenceStart) && QbSpellText::isLower(current.front()) &&
                   QbSpellText::opensSentence(text, found)) {
            result = Result::sentenceStart;
            offered = current;
            offered[0] = tlv::Unicode::toUpper(offered[0]);
        }
        if (result != 0) {
            *cursor = static_cast<QbSpell_S32>(found.start);
            // The cursor now stands at the start of the word, not behind it. The caller must
            // change the text or move the cursor, or the next call reports the same word again.
            copyOut(current, word, wordSize);
            copyOut(offered, other, otherSize);
            return result;
        }
    }
}

QbSpell_S32 QbSpell_Suggest(QbSpell_S16 sessionId, const char16_t* wordPointer, QbSpell_S16 depth, char16_t* buffer,
                            QbSpell_S32 size, QbSpell_S16* scores, QbSpell_S32 scoreCount)
{
    const Session* session = findSession(sessionId);
    if (!session)
        return Error::badSession;
    if (!wordPointer || !buffer || size <= 0 || !scores || scoreCount < 0 || depth < 0)
        return Error::badArgument;
    const std::u16string word(wordPointer);
    const Checker checker(*session);
    std::vector<std::pair<std::u16string, int>> offered;
    if (const LexEntry* entry = checker.findEntry(word); entry && entry->action == suggestAction)
        offered.emplace_back(entry->other, pairScore);
    // Suggestions keep the dictionaries' order and are not sorted by score. One that equals the
    // word list's replacement is left out.
    for (std::u16string& suggestion : checker.pairSuggestions(word))
        if (std::ranges::none_of(offered, [&](const auto& item) { return item.first == suggestion; }))
            offered.emplace_back(suggestion, scoreOf(word, suggestion));

    // A depth or a score count of 0 gives no suggestions, just the final zero.
    const std::size_t limit =
        std::min<std::size_t>({offered.size(), static_cast<std::size_t>(depth), static_cast<std::size_t>(scoreCount)});
    std::size_t used = 0;
    QbSpell_S32 count = 0;
    for (std::size_t i = 0; i < limit; ++i) {
        const std::u16string& text = offered[i].first;
        // The two extra units are this word's zero and the one that ends the list. With a size of
        // 10, "word" uses 5; "ward" would then need 5 + 4 + 2 = 11, so the list stops at one.
        if (used + text.size() + 2 > static_cast<std::size_t>(size))
            break;
        std::ranges::copy(text, buffer + used);
        used += text.size();
        buffer[used++] = u'\0';
        scores[count++] = static_cast<QbSpell_S16>(offered[i].second);
    }
    buffer[used] = u'\0';
    return count;
}

QbSpell_S32 QbSpell_GetStringWord(QbSpell_S16 sessionId, const char16_t* textPointer, QbSpell_S32 cursor,
                                  char16_t* word, QbSpell_S32 wordSize)
{
    if (!findSession(sessionId))
        return Error::badSession;
    if (!textPointer || cursor < 0 || !word || wordSize <= 0)
        return Error::badArgument;
    const std::u16string_view text(textPointer, unitLength(textPointer));
    const QbSpellText::Word found = QbSpellText::nextWord(text, static_cast<std::size_t>(cursor));
    copyOut(text.substr(found.start, found.length()), word, wordSize);
    // The full length, even if the copy was cut to `wordSize`; 0 means that no word was found.
    return static_cast<QbSpell_S32>(found.length());
}

QbSpell_S32 QbSpell_DelStringWord(QbSpell_S16 sessionId, char16_t* textPointer, QbSpell_S32 cursor, char16_t* word,
                                  QbSpell_S32 wordSize)
{
    if (!findSession(sessionId))
        return Error::badSession;
    if (!textPointer || cursor < 0)
        return Error::badArgument;
    const std::size_t length = unitLength(textPointer);
    const std::u16string_view text(textPointer, length);
    const QbSpellText::Word found = QbSpellText::nextWord(text, static_cast<std::size_t>(cursor));
    if (found.start >= length)
        return Error::badArgument;
    // Copied before the text moves, because the view looks into the buffer that is about to
    // change.
    copyOut(text.substr(found.start, found.length()), word, wordSize);
    std::size_t from = found.start;
    std::size_t to = found.end;
    // The blanks before the word go with it, so that one gap remains: cutting "two" from "one two
    // three" leaves "one three" and returns 3.
    while (from > 0 && QbSpellText::isSpace(text[from - 1]))
        --from;
    // At the start of the text there is no gap to keep, so the blanks after the word go instead:
    // "one two" becomes "two".
    if (from == 0)
        while (to < length && QbSpellText::isSpace(text[to]))
            ++to;
    // The ranges overlap, hence `memmove`; the extra unit brings the terminator along.
    std::memmove(textPointer + from, textPointer + to, (length - to + 1) * sizeof(char16_t));
    return static_cast<QbSpell_S32>(from);
}

QbSpell_S32 QbSpell_DelStringText(QbSpell_S16 sessionId, char16_t* textPointer, QbSpell_S32 cursor, QbSpell_S32 count)
{
    if (!findSession(sessionId))
        return Error::badSession;
    if (!textPointer || cursor < 0 || count < 0)
        return Error::badArgument;
    const std::size_t length = unitLength(textPointer);
    // Both ends are limited to the text, so too large a count is no error: from "abcdef", cursor 4
    // and count 10 remove "ef" and return 4.
    const std::size_t from = std::min(static_cast<std::size_t>(cursor), length);
    const std::size_t to = std::min(from + static_cast<std::size_t>(count), length);
    std::memmove(textPointer + from, textPointer + to, (length - to + 1) * sizeof(char16_t));
    return static_cast<QbSpell_S32>(length - (to - from));
}

QbSpell_S32 QbSpell_InsertStringText(QbSpell_S16 sessionId, char16_t* textPointer, QbSpell_S32 capacity,
                                     QbSpell_S32 cursor, const char16_t* insert)
{
    if (!findSession(sessionId))
        return Error::badSession;
    if (!textPointer || !insert || cursor < 0 || capacity <= 0)
        return Error::badArgument;
    const std::size_t length = unitLength(textPointer);
    const std::size_t added = unitLength(insert);
    // Unlike in deletion, a cursor beyond the end is refused; one right at the end appends.
    if (static_cast<std::size_t>(cursor) > length)
        return Error::badArgument;
    // The capacity includes the terminator: "abc" with "de" inserted needs 6.
    if (length + added + 1 > static_cast<std::size_t>(capacity))
        return Error::noRoom;
    // The tail and its terminator move up first to open the gap. `insert` must not point into the
    // same text, since this move could overwrite it before it is copied.
    std::memmove(textPointer + cursor + added, textPointer + cursor, (length - cursor + 1) * sizeof(char16_t));
    std::copy_n(insert, added, textPointer + cursor);
    return static_cast<QbSpell_S32>(length + added);
}
