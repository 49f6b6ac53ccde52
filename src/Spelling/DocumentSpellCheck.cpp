// The spell check of the notes of a document, its in-context form for editors, and additions to the dictionary.

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Diagnostics/DebugModes.h"
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Journal/JournalData.h"
#include "Bedrock/Text/National.h"
#include "QbSpellEng/SpellText.h"
#include "ShellMFC/Dialogs/ATaskDialog.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementType.h"
#include "TalvoDB/Families/FamilyFacts.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoUI/Spelling/SpellingCorrector.h"
#include "TalvoUI/Spelling/TextFindReplace.h"

#include <algorithm>
#include <cwctype>
#include <limits>
#include <locale.h>

namespace tlv {
namespace {

constexpr int windows1252Limit = 0x100;

DebugModes::DebugMode spellCheckJournalling{"SpellCheckJournalling", DebugModes::Category::Behaviour,
                                            "Enable spell check journalling."};

/// A journal that recorded a spell check says so before the check, and its playback runs as with spell check
/// journalling: it was made with the dictionaries that it is played with, as far as anyone knows.
class SpellCheckRecorded final : public JournalDataValue<bool> {
public:
    using JournalDataValue::JournalDataValue;
    const JournalDataClass& getJournalDataClass() const override;
};

const JournalDataClass spellCheckRecordedClass{journalFactory<SpellCheckRecorded>, "SpellCheckJournalled", "2.200",
                                               JournalRole::Data};

const JournalDataClass& SpellCheckRecorded::getJournalDataClass() const
{
    return spellCheckRecordedClass;
}

/// Sent nowhere: it only notes in the journal which languages were in play when a word was added.
const JournalDirective<AString> spellCheckAnalytics{"SpellCheckAnalytics", "2.200"};

/// The units of code page 1252 above 0x7F that are not those of Latin-1.
constexpr char16_t windows1252Extras[] = u"€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ";

// An é (0xE9) passes the range test and œ (0x153) is found among the extras, while ł (0x142) and
// the control unit 0x81 fail both. An empty word passes, so spellAddToDict refuses that case
// itself.
bool fitsWindows1252(std::u16string_view word)
{
    return std::ranges::all_of(word, [](char16_t unit) {
        return (unit < 0x80 || (unit >= 0xA0 && unit < windows1252Limit)) ||
               std::u16string_view(windows1252Extras).find(unit) != std::u16string_view::npos;
    });
}

/// Unicode's classes of a code unit, whatever the program's locale is, and for every unit, not only the first 256.
locale_t unicodeClasses()
{
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return locale;
}

// NUL, which unitAt gives outside the text, is not a space, so loops that stop at a space need a
// bounds test of their own.
bool isSpaceUnit(char16_t unit)
{
    return iswspace_l(static_cast<wint_t>(unit), unicodeClasses()) != 0;
}

// NUL is ruled out first, so a position outside the text never counts as punctuation and ends the
// widening loops in getMisspelledIndicesInContext.
bool isPunctuationUnit(char16_t unit)
{
    return unit != u'\0' && iswpunct_l(static_cast<wint_t>(unit), unicodeClasses()) != 0;
}

/// Outside the text reads as NUL.
char16_t unitAt(const AString& text, int position)
{
    return position >= 0 && position < text.length() ? text[position] : u'\0';
}

/// Group types collected while grouped notes are left out, each name once whatever its case.
using GroupTypeNames = std::set<AString, LessNoCase>;

// Takes the grouped notes out of ids, keeps the order of the rest and lowers both counts by the
// number of selected notes removed. The selected notes must stand at the front, before
// endOfSelected. With ids A, B, C, D, endOfSelected 2 and only B grouped, ids becomes A, C, D and
// both counts fall from 2 to 1, so correctDocument still asks its question between A and C.
void dropGroupedNotes(ADocument* document, Arr<ElementId>& ids, int& endOfSelected, int& selectedCount,
                      GroupTypeNames& names)
{
    Arr<ElementId> kept;
    int removedSelected = 0;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const Element* element = document->getElement(ids[i]);
        const ElementId group = element ? element->getGroupId() : ElementId();
        if (!group.isValid()) {
            kept.push_back(ids[i]);
            continue;
        }
        if (const Element* groupElement = document->getElement(group))
            if (const auto* type = document->getElement<ElementType>(groupElement->getTypeId()))
                names.insert(type->getName());
        // Compares with the old endOfSelected, which must stay unchanged until the loop is over
        // because i counts in the old list.
        if (static_cast<int>(i) < endOfSelected)
            ++removedSelected;
    }
    ids = std::move(kept);
    endOfSelected -= removedSelected;
    selectedCount -= removedSelected;
}

AString joinGroupNames(const GroupTypeNames& names)
{
    AString joined;
    for (const AString& name : names)
        joined += AString("\n\t") + name;
    return joined;
}

/// Tells the user that the check is through, naming the groups whose notes it left out and how many notes it could
/// not change.
void reportCheckDone(int nonEditableCount, const GroupTypeNames& groupNames, bool editingGroup)
{
    const AString nonEditable =
        nonEditableCount > 0
            ? AString::formatRes(ResourceId("IDS_SPELLCHECK_NITEMS_NONEDITABLE", 42179), nonEditableCount)
            : AString();
    // Names are gathered only outside group edit mode, so this branch and the next never compete
    // for one check.
    if (!groupNames.empty())
        ATaskDialog::show("TaskDialog_Spell_Check_Complete_For_File_Only",
                          {{"groups", joinGroupNames(groupNames)}, {"nonEditable", nonEditable}});
    else if (editingGroup)
        ATaskDialog::show("TaskDialog_Spell_Check_Complete_For_Edited_Group", {{"nonEditable", nonEditable}});
    else
        stdMessageBox(ResourceId("String_Talvo_SpellcheckComplete", 8463), nonEditable);
}

void warnOfPlayback()
{
    static bool warned = false;
    const bool playing = FYI::filePlaying() != nullptr;
    // Starts as true when no journal plays and as false during playback, so a true value in
    // playback can only have come from lookAhead, and the warning is then left out.
    SpellCheckRecorded record(!playing);
    record.lookAhead();
    if (!playing || warned || record.value() || spellCheckJournalling.isSet())
        return;
    warned = true;
    dbgWarn("Journal playback of spell checker might be different if dictionaries are different on  the recording and "
            "playback machines, or if dictionaries have changed. Journals including spell check may not play back on "
            "other machines.",
            DbgWarnSeverity::Info);
}

} // namespace

// The undo manager must report a clean transaction state, because the check opens a transaction
// group and transactions of its own. Rebar shape families are refused whatever the view.
bool SpellingCorrector::isEnabledInActiveView(ADocument* document, ViewType type) const
{
    if (!document) {
        dbgWarn("Bad arguments");
        return false;
    }
    if (!document->getUndoMgr().isTransactionStateClean(true))
        return false;
    if (document->fact(isRebarShapeFamily))
        return false;
    return isTextViewType(&type, nullptr);
}

RejectedViewRules SpellingCorrector::getHandlerRejectedViewRules() const
{
    return TextFindReplace::getHandlerRejectedViewRules();
}

// Fills out with the selected notes first and then the others of the view. With 2 selected notes
// in a view of 5, out gets 5 ids and both numbers are 2. Both numbers stay 0 on bad arguments, in
// group edit mode and when all text is visited, so correctDocument then has no end of a selection
// to ask about.
void SpellingCorrector::collectElementsForTesting(ADocument* document, const DBView* view, Arr<ElementId>& out,
                                                  int& nEndOfModScope, int& selectedCount)
{
    nEndOfModScope = 0;
    selectedCount = 0;
    if (!document || (!view && !m_visitAllTextAndAddAllMisspelledWords)) {
        dbgWarn("Bad argument.");
        return;
    }
    Set<ElementId> found;
    // Comes before the other cases: while a group is edited only its own notes are checked, even
    // when all text is to be visited.
    if (inGroupEditMode(document)) {
        TextFindReplace::collectTextElementsInOpenGroup(document, &found);
        out.insert(out.end(), found.begin(), found.end());
        return;
    }
    if (m_visitAllTextAndAddAllMisspelledWords) {
        TextFindReplace::collectTextElementsInDocument(document, &found);
        out.insert(out.end(), found.begin(), found.end());
        return;
    }
    if (!out.empty())
        dbgWarn("Expected the output array to be empty.  nEndOfModScope will not cover only modscope added elements.");
    TextFindReplace::collectTextElementsInModScope(document, &found);
    out.insert(out.end(), found.begin(), found.end());
    selectedCount = static_cast<int>(found.size());
    nEndOfModScope = static_cast<int>(out.size());
    Set<ElementId> inView;
    TextFindReplace::collectTextElementsInView(document, view, &inView);
    for (const ElementId id : inView)
        if (!found.contains(id))
            out.push_back(id);
}

// On false, cursor and text are as the caller had them, so the check can go on where it was.
bool SpellingCorrector::undoOneChange(ADocument* document, SpellUndoEntry& entry, long& cursor, AString& text)
{
    Element* element = document->getElement(entry.elementId);
    if (!element)
        return false;
    // Inside the check's group the change is taken back by writing the text as it was; a document that refuses that
    // keeps its text, and so does the check.
    Transaction transaction(TransactionIdentity(), document, ResourceId("IDS_SPELLCORRECT", 40987));
    const AString present = TextFindReplace::textOf(element);
    if (!TextFindReplace::replaceSubstring(element, entry.text, 0, present.length()) ||
        transaction.commit() != TransactionStatus::Committed)
        return false;
    // A change-all also has its word in the temporary lexicon. It is removed only after the
    // commit, so a refused undo leaves the text and the lexicon in step.
    if (!entry.changeAllWord.empty())
        QbSpell_DelFromLex(m_session.sessionId, m_session.tempLexiconId,
                           std::u16string(entry.changeAllWord.view()).c_str());
    cursor = entry.cursor;
    text = entry.text;
    return true;
}

// Takes back the newest change, and older ones as long as the entry just undone is marked chained.
// Returns the index of the note to resume in, which is the given index when nothing was undone. An
// entry is popped before it is tried, so one that can't be undone is not tried again.
std::size_t SpellingCorrector::takeBackChanges(ADocument* document, SpellUndoManager& undo, const Arr<ElementId>& ids,
                                               std::size_t index, long& cursor, AString& text)
{
    while (!undo.entries.empty()) {
        SpellUndoEntry entry = undo.entries.back();
        undo.entries.pop_back();
        std::size_t position = index;
        if (entry.elementId != ids[index]) {
            const auto earlier =
                std::find(std::make_reverse_iterator(ids.begin() + long(index)), ids.rend(), entry.elementId);
            if (earlier == ids.rend()) {
                dbgWarn("ElementId not found while walking up the element list for Spellcheck undo");
                break;
            }
            // base() points one past the note that was found, hence the 1 taken off. With ids A,
            // B, C, index 2 and an entry for B, the backward search starts at B, base() points to
            // C at 2, and position becomes 1.
            position = static_cast<std::size_t>(std::distance(ids.begin(), earlier.base()) - 1);
        }
        if (!undoOneChange(document, entry, cursor, text))
            break;
        index = position;
        if (!entry.chained)
            break;
    }
    return index;
}

// Gathers the notes, leaves out grouped ones unless a group is open, takes each note through
// correctStringItem and reports at the end. A null view is accepted only when all text is visited.
void SpellingCorrector::correctDocument(ADocument* document, const DBView* view)
{
    warnOfPlayback();
    if (!m_engineStarted) {
        dbgWarn("The spelling engine is not initialised");
        if (!m_visitAllTextAndAddAllMisspelledWords)
            stdMessageBox(ResourceId("IDS_SPELLCHECK_NO_DICTIONARY"), m_startFailure);
        return;
    }
    if (!document || (!view && !m_visitAllTextAndAddAllMisspelledWords)) {
        dbgWarn("Spell Checker requires valid Document and DBView pointers in order to correct the document.");
        return;
    }
    if (view && !isEnabledInActiveView(document, view->getViewType())) {
        dbgWarn("Calling correctDocument() in a view that does not support spell checking.");
        return;
    }
    // Saved and put back rather than set to false, so that a check started inside another does not
    // clear the outer one's flag. ManageSpellingCorrection keeps the corrector alive while the
    // flag is set.
    const bool wasRunning = m_checkRunning;
    m_checkRunning = true;

    Arr<ElementId> ids;
    int endOfSelected = 0;
    int selectedCount = 0;
    collectElementsForTesting(document, view, ids, endOfSelected, selectedCount);
    const bool editingGroup = inGroupEditMode(document);
    GroupTypeNames groupNames;
    if (!editingGroup)
        dropGroupedNotes(document, ids, endOfSelected, selectedCount, groupNames);

    // The value for a run that checks nothing. It does not hold back the report, so a view without
    // notes still ends with the message.
    Status status = Status::Failed;
    int nonEditableCount = 0;
    bool stoppedByUser = false;
    if (!ids.empty() && m_pDialog) {
        SpellUndoManager undo;
        TransactionGroup group(TransactionIdentity(), document);
        long cursor = 0;
        AString text;
        ElementId current;
        for (std::size_t i = 0; i < ids.size() && status != Status::Cancelled; ++i) {
            // With two selected notes of five, notes 0 and 1 are checked and the question comes at
            // i = 2. If no other notes follow the selected ones, the loop ends before it is asked.
            if (static_cast<int>(i) == endOfSelected && selectedCount > 0 &&
                ATaskDialog::show("TaskDialog_Continue_Spell_Checking") == ButtonId::No) {
                stoppedByUser = true;
                break;
            }
            Element* element = document->getElement(ids[i]);
            if (!element)
                continue;
            if (element->getCategoryId() != CAT_TextNotes) {
                dbgWarn("This is not a text note!");
                continue;
            }
            current = ids[i];
            text = TextFindReplace::textOf(element);
            cursor = 0;
            status = Status::Continue;
            while (status != Status::Failed && status != Status::EndOfText && status != Status::NotEditable &&
                   status != Status::Cancelled) {
                status = correctStringItem(false, document, undo, current, cursor, text, nullptr);
                if (status == Status::NotEditable)
                    ++nonEditableCount;
                if (status != Status::UndoRequested)
                    continue;
                status = Status::Continue;
                // Index, note, cursor and text must go back together. The check continues in the
                // earlier note, and the notes after it are visited again.
                i = takeBackChanges(document, undo, ids, i, cursor, text);
                current = ids[i];
            }
        }
        m_pDialog->close();
        group.assimilate();
    }
    // A change-all holds for one check only; left in the lexicon, its words would carry over into
    // the next.
    if (QbSpell_ClearLex(m_session.sessionId, m_session.tempLexiconId) < 0)
        dbgWarn("Failed to clear change-all lexicon.");
    m_checkRunning = wasRunning;

    if (status == Status::Cancelled || stoppedByUser || m_visitAllTextAndAddAllMisspelledWords)
        return;
    reportCheckDone(nonEditableCount, groupNames, editingGroup);
}

// In context

Arr<std::pair<int, int>> SpellingCorrector::spellCheckInContext(AString text, int start, int end)
{
    Arr<std::pair<int, int>> ranges;
    long position = start;
    while (position < end) {
        SpellUndoManager undo;
        // A call that leaves position where it was would be repeated forever, so it ends the loop.
        const long before = position;
        const Status status = correctStringItem(true, nullptr, undo, ElementId(), position, text, &ranges);
        if (status == Status::Cancelled || status == Status::CancelledAfterChange || status == Status::EndOfText ||
            status == Status::NotEditable || position == before)
            break;
    }
    // The last call may read past end. A range that begins before end is kept whole and any other
    // is dropped: with end 10, a range from 8 to 12 stays and one from 10 to 14 goes.
    std::erase_if(ranges, [end](const std::pair<int, int>& range) { return range.first >= end; });
    return ranges;
}

// Takes the range that the editor names, or the previous one, widens it to whole words and to the
// words linked to them by punctuation, and checks only that. An empty result comes back without an
// editor, for a bad range or when a word break can't be found.
SpellCheckInformation SpellingCorrector::getMisspelledIndicesInContext(bool checkAll, bool useStartOverride,
                                                                       int previousStart, int previousEnd,
                                                                       int previousLength, int startOverride,
                                                                       IRichTextEditorEngine* editor)
{
    if (!editor)
        return {};
    AString text;
    editor->getText(text);
    if (!getInContextSpellingEnabled())
        return {{}, 0, text.length(), {}};
    if (checkAll)
        return {spellCheckInContext(text, 0, text.length() - 1), 0, text.length() - 1, {}};

    auto [start, end] = editor->getCheckRange();
    if (start < 0) {
        dbgWarn("startPos is a negative integer.");
        return {};
    }
    if (end <= 0) {
        dbgWarn("endPos is not a positive integer.");
        return {};
    }
    bool failed = false;
    // A break that fails, or makes no progress, ends the widening.
    const auto findStart = [&](int position) {
        const int found = editor->findWordBreak(position, true);
        if (found < 0)
            failed = true;
        return found;
    };
    const auto findEnd = [&](int position) {
        const int found = editor->findWordBreak(position, false);
        if (found < 0)
            failed = true;
        return found;
    };
    // Read before the range may be swapped for the previous one, because it has to be the unit at
    // the end of the editor's own range.
    const char16_t last = unitAt(text, end - 1);
    const bool lengthUnchanged = text.length() == previousLength;
    // An unchanged length is taken to mean that nothing was typed, so the previous range is used
    // again. An override then replaces only its start.
    if (lengthUnchanged) {
        start = previousStart;
        end = previousEnd;
    }
    if (useStartOverride)
        start = startOverride;
    const bool recording = !lengthUnchanged && !isSpaceUnit(last) && !useStartOverride;
    std::set<int> wordStarts;

    // A tab or paragraph mark ends a word, so start goes back one break more to reach the word
    // before the mark.
    if (last == u'\t' || last == u'\r')
        start = findStart(start);
    start = findStart(start);
    int w = start;
    if (!failed && w > 0 && isPunctuationUnit(unitAt(text, w - 1)))
        w = findStart(w);
    // Each round takes in one more linked word on the left. In "well-known", with breaks on both
    // sides of the hyphen, start is 5 and w is 4; the round moves both to 0, where there is no
    // punctuation, so the whole compound is checked. The loop also ends at a space, at the start
    // of the text or when neither position moves.
    while (!failed && isPunctuationUnit(unitAt(text, w)) && w > 0 && !isSpaceUnit(unitAt(text, w - 1)) && start >= 1 &&
           !isSpaceUnit(unitAt(text, start - 1))) {
        if (recording)
            wordStarts.insert(start);
        const int newStart = findStart(w);
        const int newW = failed ? w : findStart(newStart);
        if (newStart == start && newW == w)
            break;
        start = newStart;
        w = newW;
    }
    if (!failed && recording)
        wordStarts.insert(start);

    int e = failed ? 0 : findEnd(end);
    if (!failed && e > 0 && isPunctuationUnit(unitAt(text, e - 1)))
        e = findEnd(e);
    while (!failed && e < text.length() && isPunctuationUnit(unitAt(text, e))) {
        if (recording) {
            end = findStart(e);
            wordStarts.insert(end);
        }
        // Two breaks are taken, one over the punctuation and one over the word after it. In
        // "well-known" with e at 4, the first gives 5 and the second 10, the end of the text.
        const int next = failed ? e : findEnd(findEnd(e));
        if (failed || next <= e)
            break;
        e = next;
    }
    if (!failed && recording) {
        end = findStart(e);
        wordStarts.insert(end);
    }
    // A failed break has left a negative value in the positions and perhaps in wordStarts, so all
    // of it is thrown away.
    if (failed) {
        dbgWarn("findWordBreak() has failed.");
        return {};
    }
    if (unitAt(text, e) != u'\r' && unitAt(text, e) != u'\t')
        e = e - 1;
    return {checkAround(text, start, e), start, e, std::move(wordStarts)};
}

Arr<std::pair<int, int>> SpellingCorrector::checkAround(const AString& text, int start, int end)
{
    // Only the range, the sentence before it and the word after it are read, so that a keystroke costs the same in a
    // long text as in a short one.
    constexpr int context = 200;
    // With start 1000 and end 1010 the piece runs at least from 800 to 1210 in a text that long.
    // Both ends then move outwards to a space or the end of the text, since a word cut in two
    // could be taken for a misspelling.
    int from = std::max(0, start - context);
    while (from > 0 && !isSpaceUnit(text[from - 1]))
        --from;
    int to = std::min(text.length(), end + context);
    while (to < text.length() && !isSpaceUnit(text[to]))
        ++to;
    Arr<std::pair<int, int>> ranges = spellCheckInContext(text.mid(from, to - from), start - from, end - from);
    // The ranges count from the start of the piece: with from at 795, a word found at 205 lies at
    // 1000 in the text.
    for (auto& [first, last] : ranges) {
        first += from;
        last += from;
    }
    return ranges;
}

bool SpellingCorrector::normaliseString(AString& text, bool toCrLf)
{
    const AString changed = toCrLf ? text.replaced("\n", "\r\n") : text.replaced("\r\n", "\n");
    if (changed == text)
        return false;
    text = changed;
    return true;
}

// The dictionary

bool SpellingCorrector::addToDictionary(const char16_t* word)
{
    if (!word)
        return false;
    const std::size_t length = std::char_traits<char16_t>::length(word);
    const std::size_t limit = 2 * length;
    // Twice the length leaves room for the closing NUL that spellAddToDict looks for, even after a
    // single letter. It has to fit a signed 16-bit number, so a word of 16383 units passes with
    // 32766 and one of 16384 is refused.
    if (limit > static_cast<std::size_t>(std::numeric_limits<QbSpell_S16>::max())) {
        dbgWarn("Value out of range for QbSpell_S16");
        return false;
    }
    return spellAddToDict(&m_session, word, static_cast<QbSpell_S16>(limit)) == Err::Success;
}

bool SpellingCorrector::addToDictionary(const AString& word)
{
    return addToDictionary(std::u16string(word.view()).c_str());
}

// Adds the word to the custom dictionary in the engine and then has its file written. A NUL must
// be found within limit units; without one the size equals limit and the word is refused, as are
// empty and overlong words. Nothing is changed unless the engine takes the word.
Err SpellingCorrector::spellAddToDict(const QbSpellSession* session, const char16_t* word, QbSpell_S16 limit)
{
    if (!session || !word)
        return Err::BadInput;
    if (limit < 0)
        return Err::Failure;
    const std::u16string_view units(word, std::find(word, word + limit, u'\0') - word);
    if (units.size() == static_cast<std::size_t>(limit) || units.empty() ||
        units.size() > static_cast<std::size_t>(QbSpell::maxWord))
        return Err::Failure;
    // A tab, CR or LF would break the lexicon and its file into other entries.
    if (units.find_first_of(u"\t\r\n") != units.npos || !fitsWindows1252(units))
        return Err::Failure;
    if (session->userLexicons.empty())
        return Err::Failure;
    // The custom dictionary is recognised by its path. A place other than the first only brings a
    // warning, but without the entry there is no lexicon to add to.
    const auto found = std::ranges::find(session->userLexicons, m_customDictPath, &LexiconEntry::path);
    if (found != session->userLexicons.begin())
        dbgWarn("Custom.dic is not the very first entry in userDictionaries");
    if (found == session->userLexicons.end()) {
        dbgWarn("Custom.dic was not found in userDictionaries");
        return Err::Failure;
    }
    const std::u16string copy(units);
    if (QbSpell_AddToLex(session->sessionId, found->lexiconId, copy.c_str(), QbSpell::ignoreAction, u"") < 0)
        return Err::Failure;
    // Set before the file is written; stopEngine writes the file once more if the flag is still
    // set by then.
    m_customDictModified = true;
    writeCustomDictionaryToFile();
    spellCheckAnalytics.drop(AString::format(
        "SpellCheckLanguage=\"%s\" WindowsUserLanguage=\"%s\" WindowsCountry=\"%s\" TalvoLanguage=\"%s\" "
        "WordAddedToDictionary=\"%s\"",
        getLanguageName(m_languageInUse), National::getUserXXX(), National::getCountryXXX(),
        National::getTalvoLanguageName(), AString(copy)));
    return Err::Success;
}

// Developer commands

void SpellingCorrector::addWordListMisspellingsToCustomDict()
{
    const AString path = wordListPath();
    const std::optional<std::string> bytes = FileUtil::readFile(FilePath(path));
    const std::optional<std::u16string> units = bytes ? QbSpellText::fromMarkedUtf16(*bytes) : std::nullopt;
    if (!units) {
        dbgWarn(AString::format("Input file %s must be UTF-16.", path));
        return;
    }
    const AString text(*units);
    std::set<AString> words;
    for (const AString& line : text.split(u'\n')) {
        // Trimming also removes the CR of a CRLF line end, and the set drops repeated words.
        const AString word = line.trimmed();
        if (word.length() >= 2)
            words.insert(word);
    }
    // Each word is checked against the dictionary as it stands by then, with the words added a
    // moment ago. One that addToDictionary refuses does not stop the rest.
    for (const AString& word : words)
        if (!spellCheckInContext(word, 0, word.length()).empty())
            addToDictionary(word);
}

// The flag lets correctDocument accept the null view and leave out its closing report. It is
// cleared after an early return too, so that the next ordinary check is not a visit-all run.
void SpellingCorrector::addAllTextNoteMisspellingsToCustomDict(ADocument* document)
{
    setVisitAllTextAndAddAllMisspelledWordsToCustDict(true);
    correctDocument(document, nullptr);
    setVisitAllTextAndAddAllMisspelledWordsToCustDict(false);
}

} // namespace tlv
