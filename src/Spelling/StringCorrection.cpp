// Checks one text, one problem word a call, and carries out what the user answers about it.

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Journal/JournalData.h"
#include "Bedrock/Text/National.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoUI/Spelling/SpellingCorrector.h"
#include "TalvoUI/Spelling/TextFindReplace.h"

#include <algorithm>
#include <array>
#include <cwctype>
#include <optional>
#include <vector>

namespace tlv {
namespace {

/// The engine takes texts of a signed 16-bit length: longer ones are checked in pieces cut at white space.
constexpr int maxPieceLength = 32524;
// Spare room behind each piece, for the closing NUL and for a replacement longer than the word it
// replaces. With the longest piece it fills the largest buffer exactly: 32524 + 243 = 32767.
constexpr int pieceSlack = 243;
constexpr int maxBufferSize = 32767;
constexpr int suggestionBufferSize = 1297;
constexpr int maxSuggestions = 16;
constexpr int lowestSuggestionScore = 50;
constexpr int suggestionScoreSpan = 20;

constexpr QbSpell_S32 askedBits = QbSpell::Result::misspelled | QbSpell::Result::suggested |
                                  QbSpell::Result::wrongCapitals | QbSpell::Result::sentenceStart |
                                  QbSpell::Result::missingAccents | QbSpell::Result::repeated;

using WordBuffer = std::array<char16_t, QbSpell::wordBuffer>;

// Length up to the first NUL, or -1 when there is none within `size`. Callers use the -1 to refuse
// a buffer that is not terminated.
int unitLength(const char16_t* text, int size)
{
    const char16_t* end = std::find(text, text + size, u'\0');
    return end == text + size ? -1 : static_cast<int>(end - text);
}

bool isWhiteSpace(char16_t unit)
{
    return std::iswspace(static_cast<wint_t>(unit)) != 0;
}

/// The reason to give the dialog, in the order in which the bits are tested.
long reasonOf(QbSpell_S32 result)
{
    if (result & (QbSpell::Result::misspelled | QbSpell::Result::suggested))
        return SpellReason::misspelled;
    // The bit itself is returned as the reason, so these SpellReason values must stay equal to the
    // engine's result bits. `repeated` is what remains, which holds only because callers come here
    // with at least one of `askedBits` set.
    for (const long reason : {SpellReason::sentenceStart, SpellReason::missingAccents, SpellReason::wrongCapitals})
        if (result & reason)
            return reason;
    return SpellReason::repeated;
}

// Writes a word pair into the session's temporary lexicon; `action` decides what the engine does
// when it meets the word again.
Err addPair(const QbSpellSession* session, const char16_t* word, int wordSize, const char16_t* other, int otherSize,
            char16_t action, const char* failure)
{
    if (!session || !word || !other)
        return Err::BadInput;
    // Zero is refused as well as -1: neither side of a pair may be empty, so a deletion cannot be
    // stored as one.
    if (wordSize < 0 || otherSize < 0 || unitLength(word, wordSize) <= 0 || unitLength(other, otherSize) <= 0)
        return Err::Failure;
    if (QbSpell_AddToLex(session->sessionId, session->tempLexiconId, word, action, other) < 0) {
        dbgWarn(failure);
        return Err::Failure;
    }
    return Err::Success;
}

Err addAutoSuggestWord(const QbSpellSession* session, const char16_t* word, int wordSize, const char16_t* other,
                       int otherSize)
{
    return addPair(session, word, wordSize, other, otherSize, QbSpell::suggestAction,
                   "Error when adding an auto-suggest word to spelling lexicon.");
}

Err addAutoReplaceWord(const QbSpellSession* session, const char16_t* word, int wordSize, const char16_t* other,
                       int otherSize)
{
    return addPair(session, word, wordSize, other, otherSize, QbSpell::autoChangeAction,
                   "Error when adding an autoreplace word to spelling lexicon.");
}

void moveCursorToNextWord(const QbSpellSession* session, const char16_t* text, QbSpell_S32* cursor)
{
    if (!session || !text) {
        dbgWarn("Bad arguments to moveCursorToNextWord.");
        return;
    }
    WordBuffer word{};
    const QbSpell_S32 length =
        QbSpell_GetStringWord(session->sessionId, text, *cursor, word.data(), QbSpell::wordBuffer);
    // A failure leaves the cursor where it was; success moves it by at least one unit, even for an
    // empty word, so that the check cannot stand still.
    if (length < 0)
        dbgWarn("QbSpell_GetStringWord failed to get the word at the cursor");
    else
        *cursor += std::max<QbSpell_S32>(length, 1);
}

/// The part of a text that one call gives the engine. A NUL ends a piece, so that what follows it is neither lost nor
/// shifted.
struct Piece {
    int offset = 0;
    int end = 0;
    int cursor = 0;
};

// Chooses the piece around a cursor that lies inside the text. In a short text it is the whole run
// between two NULs, so the engine also sees what stands before the cursor: in "ab\0cd" with the
// cursor at 4, the piece is 3 to 5 and its own cursor is 1. In a long text the piece starts at the
// cursor.
std::optional<Piece> choosePiece(const AString& text, int cursor)
{
    const std::u16string_view units = text.view();
    const std::size_t nul = units.find(u'\0', static_cast<std::size_t>(cursor));
    const int stop = nul == units.npos ? text.length() : static_cast<int>(nul);
    Piece piece;
    if (text.length() < maxPieceLength) {
        // At cursor 0 the subtraction would wrap to the largest size, and rfind would then search
        // the whole text, finding NULs behind the cursor.
        const std::size_t before = cursor > 0 ? units.rfind(u'\0', static_cast<std::size_t>(cursor - 1)) : units.npos;
        piece.offset = before == units.npos ? 0 : static_cast<int>(before) + 1;
        piece.end = stop;
    } else {
        piece.offset = cursor;
        if (stop - cursor <= maxPieceLength) {
            piece.end = stop;
        } else {
            // More than a full piece is left, so `end` is a valid index. Walking back to white
            // space keeps a word from being split; the white space itself stays out and begins the
            // next piece. A run without any white space cannot be cut and fails.
            int end = cursor + maxPieceLength;
            while (end > cursor && !isWhiteSpace(text[end]))
                --end;
            if (end == cursor) {
                dbgWarn("Cannot find a space to break the string!");
                return std::nullopt;
            }
            piece.end = end;
        }
    }
    piece.cursor = cursor - piece.offset;
    return piece;
}

} // namespace

void SpellingCorrector::getSuggestionList(const char16_t* word, Arr<AString>* out)
{
    if (out)
        out->clear();
    if (!word || !out) {
        dbgWarn("Bad arguments to getSuggestionList.");
        return;
    }
    // One buffer serves all calls, so two calls must not overlap. The words are copied out before
    // the method returns.
    static std::array<char16_t, suggestionBufferSize> buffer;
    std::array<QbSpell_S16, maxSuggestions> scores{};
    // The engine writes the words one behind the other, each closed by a NUL. Clearing what an
    // earlier call left makes the first empty word a reliable end for the loop below.
    buffer.fill(u'\0');
    const QbSpell_S32 count = QbSpell_Suggest(m_session.sessionId, word, m_session.suggestionDepth, buffer.data(),
                                              suggestionBufferSize, scores.data(), maxSuggestions);
    if (count < 0) {
        dbgWarn("Failure while looking up suggestions for misspelled word.");
        return;
    }
    std::size_t start = 0;
    for (int i = 0; i < std::min(count, maxSuggestions) && buffer[start] != u'\0'; ++i) {
        // The list stops at the first weak score, counted from the first one. With a first score
        // of 90, anything under 70 ends it; with 60, the fixed floor of 50 does, not 40.
        if (scores[i] < lowestSuggestionScore || scores[i] < scores[0] - suggestionScoreSpan)
            break;
        const int length =
            unitLength(buffer.data() + start, std::min<int>(QbSpell::wordBuffer, suggestionBufferSize - int(start)));
        if (length < 0) {
            dbgWarn("Failure while looking up suggestions for misspelled word.");
            break;
        }
        out->push_back(AString(std::u16string(buffer.data() + start, static_cast<std::size_t>(length))));
        start += static_cast<std::size_t>(length) + 1;
    }
}

SpellResult SpellingCorrector::showDialog(long reason, const AString& text, const AString& word,
                                          Arr<AString>& suggestions, long start, long end, bool canUndo,
                                          AString& replacement)
{
    // Without a dialog each question counts as answered with Ignore, so the check steps over the
    // word and goes on.
    if (!m_pDialog)
        return SpellResult::Ignore;
    m_pDialog->reset();
    m_pDialog->setReason(reason);
    m_pDialog->setUndoEnabled(canUndo);
    m_pDialog->setText(text, word);
    m_pDialog->setSuggestions(suggestions);
    m_pDialog->setWordRange(start, end);
    m_pDialog->show();
    const SpellResult result = m_pDialog->getResult();
    // For other answers `replacement` keeps what the caller passed in.
    if (result == SpellResult::Change || result == SpellResult::ChangeAll)
        m_pDialog->getReplacement(replacement);
    return result;
}

// Makes the change twice: first in the engine's buffer, then in the element, in a transaction of
// its own. `cursor` counts within the piece and `pieceOffset` turns it into a place in the
// element's text. On return `advance` tells the caller whether to step over the word; Continue
// alone does not prove a change, since equal words give it too.
SpellingCorrector::Status
SpellingCorrector::replaceWord(ADocument* document, QbSpellSession* session, SpellUndoManager& undo, bool automatic,
                               ElementId id, long& cursor, int pieceOffset, char16_t* buffer, QbSpell_S16 bufferSize,
                               std::uint64_t& bufferLength, const char16_t* word, QbSpell_S16 wordSize,
                               const char16_t* replacement, QbSpell_S16 replacementSize, bool deleteWord, bool& advance)
{
    if (!session || !word || !replacement || wordSize < 0 || replacementSize < 0)
        return Status::Failed;
    const int wordLength = unitLength(word, wordSize);
    const int replacementLength = unitLength(replacement, replacementSize);
    if (wordLength < 0 || replacementLength < 0)
        return Status::Failed;
    if (wordLength == 0)
        dbgWarn("How is an empty string a misspelled word?");
    // Nothing would change, so no transaction or undo entry is made. Stepping over the word keeps
    // the next call from finding it again.
    if (std::u16string_view(word) == std::u16string_view(replacement)) {
        advance = true;
        return Status::Continue;
    }
    if (!buffer || unitLength(buffer, bufferSize) < 0)
        return Status::Failed;

    Element* element = document ? document->getElement(id) : nullptr;
    if (!element) {
        dbgWarn("Failed to get element from the document!");
        return Status::Failed;
    }
    // Kept to restore the buffer if a later step fails or the element refuses the text.
    const std::u16string before(buffer, static_cast<std::size_t>(bufferLength));
    const long wordStart = cursor;
    int removed = 0;
    // Used for a repeated word that the user replaces with nothing. The engine may move the cursor
    // and take more than the word, so the number of removed units is measured: if 11 units become
    // 7, `removed` is 4, even for a word of 3.
    if (replacementLength == 0 && deleteWord) {
        WordBuffer deleted{};
        const QbSpell_S32 at = QbSpell_DelStringWord(session->sessionId, buffer, static_cast<QbSpell_S32>(cursor),
                                                     deleted.data(), QbSpell::wordBuffer);
        if (at < 0) {
            dbgWarn("QbSpell_DelStringWord failed.");
            return Status::Failed;
        }
        cursor = at;
        const int length = unitLength(buffer, bufferSize);
        removed = static_cast<int>(bufferLength) - length;
        bufferLength = static_cast<std::uint64_t>(length);
    } else {
        if (QbSpell_DelStringText(session->sessionId, buffer, static_cast<QbSpell_S32>(cursor), wordLength) < 0) {
            dbgWarn("QbSpell_DelStringWord failed.");
            return Status::Failed;
        }
        const int shorter = unitLength(buffer, bufferSize);
        // An empty buffer is an error only if the word was not all of it. Deleting "teh" from a
        // buffer that holds just "teh" rightly leaves 0.
        if (shorter <= 0 && wordLength < static_cast<int>(bufferLength)) {
            dbgWarn("QbSpell_DelStringWord failed.");
            return Status::Failed;
        }
        // The insertion counts as done only when the engine returns more than the length left
        // after the deletion. An empty replacement skips it, and the deletion stands alone.
        if (replacementLength > 0 &&
            QbSpell_InsertStringText(session->sessionId, buffer, bufferSize, static_cast<QbSpell_S32>(cursor),
                                     replacement) <= shorter) {
            dbgWarn("QbSpell_InsertStringText failed.");
            // `bufferLength` has not been updated yet, so putting the units and the NUL back is
            // enough.
            std::ranges::copy(before, buffer);
            buffer[before.size()] = u'\0';
            return Status::Failed;
        }
        const int length = unitLength(buffer, bufferSize);
        if (length < 0)
            return Status::Failed;
        bufferLength = static_cast<std::uint64_t>(length);
        removed = wordLength;
    }
    advance = false;

    // Must be read before the replacement: an undo restores this whole text.
    const AString textBefore = TextFindReplace::textOf(element);
    Transaction transaction(TransactionIdentity(), document, ResourceId("IDS_SPELLCORRECT", 40987));
    // The range covers the old text, whatever the length of the replacement. With the piece at
    // 100, the cursor at 12 and 3 units removed, it is 112 to 115.
    const int start = pieceOffset + static_cast<int>(cursor);
    const bool taken =
        TextFindReplace::replaceSubstring(element, AString(std::u16string(replacement)), start, start + removed);
    if (!taken) {
        // The model refused the new text: the buffer goes back, and nothing is there to undo.
        transaction.rollBack();
        std::ranges::copy(before, buffer);
        buffer[before.size()] = u'\0';
        bufferLength = before.size();
        // A deletion may have moved the cursor. With it back on the word and `advance` set, the
        // caller can step over the refused word.
        cursor = wordStart;
        advance = true;
        return Status::NotEditable;
    }
    // Regenerating before the commit keeps its effects in the same transaction as the text.
    document->regenerate();
    transaction.commit();
    // Records the word's own start, not the cursor that a deletion may have moved. The last field
    // stays empty here; askAboutWord fills it after a change-all.
    undo.entries.push_back({id, automatic, pieceOffset + wordStart, textBefore, {}});
    return Status::Continue;
}

/// One piece of a text in the engine's buffer, the problem word found in it, and what became of it.
struct SpellingCorrector::PieceCheck {
    PieceCheck(const AString& text, int offset_, int end_, int cursor_)
        : offset(offset_),
          end(end_),
          bufferSize(static_cast<QbSpell_S16>(end_ - offset_ + pieceSlack)),
          buffer(static_cast<std::size_t>(bufferSize), u'\0'),
          bufferLength(static_cast<std::uint64_t>(end_ - offset_)),
          cursor(cursor_)
    {
        // The rest of the buffer is already zero, which gives the engine its closing NUL.
        std::copy_n(text.view().data() + offset, end - offset, buffer.begin());
    }

    /// Takes the outcome of a replacement; false when the cursor must not step over the word, which then resumes
    /// behind a change that asked for it.
    bool settle(Status replaced, long& textCursor)
    {
        status = replaced;
        // Without `resumeAt` the text cursor stays where the call began, so the next call scans
        // the changed text again, replacement included. A replacement that failed leaves `advance`
        // true, and the word is stepped over.
        if (status == Status::EndOfText || !advance) {
            if (resumeAt)
                textCursor = *resumeAt;
            return false;
        }
        return true;
    }

    int offset = 0;
    int end = 0;
    // Must stay declared before `buffer`, whose size is taken from it: members are initialised in
    // the order of their declaration.
    QbSpell_S16 bufferSize = 0;
    std::vector<char16_t> buffer;
    std::uint64_t bufferLength = 0;
    QbSpell_S32 cursor = 0; ///< within the piece
    WordBuffer word{};
    WordBuffer other{};
    int wordLength = 0;

    Status status = Status::Failed;
    bool advance = true;
    bool changed = false;
    // Place in the whole text, not in the piece, from which the next call goes on after a change.
    std::optional<long> resumeAt;
    /// Whether the cursor moves on to behind the word, and the word's range is reported.
    bool record = true;
    // False when the cursor has already been moved and must not be moved by the word's length as
    // well.
    bool advanceWord = true;
};

void SpellingCorrector::autoChangeWord(PieceCheck& check, ADocument* document, SpellUndoManager& undo, ElementId id,
                                       long& cursor)
{
    // A copy, so that `check.cursor` still marks the start of the word if it has to be stepped
    // over.
    long at = check.cursor;
    const Status replaced = replaceWord(document, &m_session, undo, true, id, at, check.offset, check.buffer.data(),
                                        check.bufferSize, check.bufferLength, check.word.data(), QbSpell::wordBuffer,
                                        check.other.data(), QbSpell::wordBuffer, false, check.advance);
    // Both tests are needed: an equal replacement also returns Continue, but with `advance` true.
    check.changed = replaced == Status::Continue && !check.advance;
    // Going on behind the new text keeps a replacement that contains the word from being changed
    // without end. If "beam" at 10 becomes "steel beam", the check resumes at 20.
    if (check.changed)
        check.resumeAt = check.offset + at + unitLength(check.other.data(), QbSpell::wordBuffer);
    check.record = check.settle(replaced, cursor);
}

void SpellingCorrector::askAboutWord(PieceCheck& check, QbSpell_S32 result, ADocument* document, SpellUndoManager& undo,
                                     ElementId id, long& cursor)
{
    const long reason = reasonOf(result);
    Arr<AString> suggestions;
    // Suggestions are looked up only for a misspelt word. For the other reasons the engine has
    // already put its proposal in `other`, and a repeated word gets none.
    if (reason == SpellReason::misspelled)
        getSuggestionList(check.word.data(), &suggestions);
    else if (reason != SpellReason::repeated)
        suggestions.push_back(AString(std::u16string(check.other.data())));
    // Changes made without asking do not count: an undo passes through them to one the user chose,
    // so there must be at least one of those.
    const bool canUndo = std::ranges::any_of(undo.entries, [](const SpellUndoEntry& entry) { return !entry.chained; });
    AString replacement;
    const SpellResult answer = m_visitAllTextAndAddAllMisspelledWords
                                   ? SpellResult::Add
                                   : showDialog(reason, AString(std::u16string(check.buffer.data())),
                                                AString(std::u16string(check.word.data())), suggestions, check.cursor,
                                                check.cursor + check.wordLength, canUndo, replacement);
    // The replacement has to fit a word buffer together with its NUL, so it is cut before the
    // copy. The shortened text is also what the resume position is counted from.
    if (replacement.length() > QbSpell::maxWord) {
        dbgWarn("Replacement text for mispelled word is longer than allowed.");
        replacement = replacement.left(QbSpell::maxWord);
    }
    WordBuffer replaced{};
    std::ranges::copy(replacement.view(), replaced.begin());
    switch (answer) {
    case SpellResult::Close:
        check.status = Status::Cancelled;
        check.record = false;
        break;
    case SpellResult::Change:
    case SpellResult::ChangeAll: {
        long at = check.cursor;
        // Tells whether replaceWord added an entry. Without this, a refused change would mark the
        // entry of an older one with its change-all word.
        const std::size_t entriesBefore = undo.entries.size();
        const Status outcome =
            replaceWord(document, &m_session, undo, false, id, at, check.offset, check.buffer.data(), check.bufferSize,
                        check.bufferLength, check.word.data(), QbSpell::wordBuffer, replaced.data(),
                        QbSpell::wordBuffer, reason == SpellReason::repeated, check.advance);
        check.changed = outcome == Status::Continue && !check.advance;
        // The pair is stored even if this element refused the change, so the answer still holds
        // for the word elsewhere. A deletion and a repeated word leave no pair.
        if (reason != SpellReason::repeated && !replacement.empty()) {
            if (answer == SpellResult::ChangeAll) {
                if (addAutoReplaceWord(&m_session, check.word.data(), QbSpell::wordBuffer, replaced.data(),
                                       QbSpell::wordBuffer) == Err::Success &&
                    undo.entries.size() > entriesBefore)
                    undo.entries.back().changeAllWord = AString(std::u16string(check.word.data()));
            } else {
                addAutoSuggestWord(&m_session, check.word.data(), QbSpell::wordBuffer, replaced.data(),
                                   QbSpell::wordBuffer);
            }
        }
        // Behind a change made everywhere, so that a replacement that holds the word is not changed again.
        if (check.changed && answer == SpellResult::ChangeAll)
            check.resumeAt = check.offset + at + replacement.length();
        check.record = check.settle(outcome, cursor);
        break;
    }
    // `record` stays true, so the cursor moves behind the word.
    case SpellResult::Ignore:
        check.status = Status::Continue;
        break;
    case SpellResult::IgnoreAll:
        if (QbSpell_AddToLex(m_session.sessionId, m_session.tempLexiconId, check.word.data(), QbSpell::ignoreAction,
                             nullptr) < 0) {
            // The word is stepped over in this case too; only the status tells the caller of the
            // failure.
            dbgWarn("Error when adding an ignore-all word to spelling lexicon.");
            check.status = Status::Failed;
        } else {
            check.status = Status::Continue;
        }
        break;
    // Nothing is taken back here. The cursor and the text stay as they are, and the caller does
    // the undo when it sees the status.
    case SpellResult::UndoChange:
        check.advance = false;
        check.status = Status::UndoRequested;
        check.record = false;
        break;
    case SpellResult::Add:
        // A failed addition only warns: the word is passed over and the check goes on.
        if (spellAddToDict(&m_session, check.word.data(), QbSpell::wordBuffer) != Err::Success)
            dbgWarn("Unable to add word to user dictionary.");
        check.status = Status::Continue;
        break;
    default:
        dbgWarn("Unknown return result from showDialog function");
        check.status = Status::Cancelled;
        check.record = false;
        break;
    }
}

// Deals with at most one problem word and leaves `cursor` where the next call must begin, so a
// text is checked by calling again with the same `cursor` and `text`. In context it asks and
// changes nothing and needs no document.
SpellingCorrector::Status SpellingCorrector::correctStringItem(bool inContext, ADocument* document,
                                                               SpellUndoManager& undo, ElementId id, long& cursor,
                                                               AString& text, Arr<std::pair<int, int>>* ranges)
{
    if (!document && !inContext)
        dbgWarn("If using the spell check dialog, pADoc should not be null.");
    if (cursor < 0) {
        dbgWarn("Negative cursor value");
        return Status::Failed;
    }
    if (cursor >= text.length()) {
        if (cursor > text.length())
            dbgWarn("Cursor has moved beyond end of string!");
        return Status::EndOfText;
    }
    // Pieces end at a NUL, so the cursor can come to rest on one. It is stepped over here, one
    // unit a call.
    if (text[static_cast<int>(cursor)] == u'\0') {
        ++cursor;
        return cursor >= text.length() ? Status::EndOfText : Status::Continue;
    }
    const std::optional<Piece> piece = choosePiece(text, static_cast<int>(cursor));
    if (!piece)
        return Status::Failed;
    // Has to come before PieceCheck, which narrows this sum to 16 bits.
    if (piece->end - piece->offset + pieceSlack > maxBufferSize) {
        dbgWarn("Calculation to chop string into pieces smaller than MAX_SHORT failed.");
        return Status::Failed;
    }
    PieceCheck check(text, piece->offset, piece->end, piece->cursor);
    if (check.cursor >= piece->end - piece->offset)
        return Status::EndOfText;

    // Moves `check.cursor` to the word it reports and fills `word` and, where it has one, the
    // proposal in `other`.
    const QbSpell_S32 result =
        QbSpell_CheckString(m_session.sessionId, check.buffer.data(), &check.cursor, check.word.data(),
                            QbSpell::wordBuffer, check.other.data(), QbSpell::wordBuffer);
    check.wordLength = std::max(0, unitLength(check.word.data(), QbSpell::wordBuffer));

    if (result < 0) {
        // The engine failed, so there is no word to step over: the caller ends this text.
        check.status = Status::Failed;
        check.record = false;
    } else if (check.wordLength == 1) {
        // A word of one unit is passed over whatever the engine says of it, without a question or
        // a range.
        check.status = Status::Continue;
        check.cursor += 1;
        check.advanceWord = false;
    } else if ((result & ~QbSpell::Result::nothingMore) == 0) {
        // The rest of the piece has no problem word. In "ab\0cd" the first piece ends at 2, which
        // gives Continue: the next call steps over the NUL and the one after checks "cd".
        cursor = piece->end;
        return piece->end == text.length() ? Status::EndOfText : Status::Continue;
    } else if (inContext) {
        // In context, Failed also stands for a word found wrong. `record` remains true, so the
        // cursor moves on and the range is reported, whereas an engine failure does neither.
        check.status = Status::Failed;
    } else if (result & QbSpell::Result::autoChange) {
        // Tested before the bits that call for a question, so a word with a stored change is
        // replaced without asking.
        autoChangeWord(check, document, undo, id, cursor);
    } else if ((result & askedBits) == 0) {
        dbgWarn("Unexpected result.");
        check.status = Status::Failed;
    } else {
        askAboutWord(check, result, document, undo, id, cursor);
    }

    if (check.record) {
        if (check.advanceWord) {
            if (check.wordLength > 0)
                check.cursor += check.wordLength;
            else {
                dbgWarn("Invalid length of error word.");
                moveCursorToNextWord(&m_session, check.buffer.data(), &check.cursor);
            }
        }
        cursor = check.offset + check.cursor;
        // The cursor now stands behind the word, so its start is one word length back: with the
        // piece at 100 and a word of 3 at 12, the range is 112 to 115.
        if (ranges && check.wordLength > 1)
            ranges->emplace_back(static_cast<int>(cursor) - check.wordLength, static_cast<int>(cursor));
    }
    // Puts the edited piece between the untouched parts of the old text; `check.end` still counts
    // in that old text, so the piece may have grown or shrunk. The caller's text must keep
    // matching the element's, because the next replacement takes its positions from it.
    if (!inContext && check.changed)
        text = text.left(check.offset) + AString(std::u16string(check.buffer.data(), check.bufferLength)) +
               text.mid(check.end);
    return check.status;
}

} // namespace tlv
