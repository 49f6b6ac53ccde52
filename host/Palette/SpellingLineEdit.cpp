/*
 * Underlines misspelled words in a one-line text field and offers corrections in its context menu.
 * Each change of the text reaches recheckAfterEdit, which narrows the check to the edited stretch,
 * moves the ranges behind it and merges in what the checker finds; checkAll does the whole text
 * instead. During a narrowed check the checker gets this object to ask for text and word breaks,
 * and both answers come from m_previous. m_ranges holds the misspelled stretches as start and end
 * positions, from which the underlines and the menu are made.
 */
#include "SpellingLineEdit.h"

#include "Bedrock/Journal/JournalData.h"
#include "Bedrock/Text/Unicode.h"
#include "ShellMFC/Qt/QtText.h"

#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QTextCharFormat>

#include <algorithm>

namespace tlv {
namespace {

// Apostrophes and hyphens keep a word like don't in one piece. Surrogates count as well, so a word
// never breaks in the middle of a pair.
bool isWordUnit(char16_t unit)
{
    return QChar(unit).isLetterOrNumber() || unit == u'\'' || unit == u'-' || QChar(unit).isSurrogate();
}

SpellingCorrector& spelling()
{
    return *manageSpellingCorrection().getSpellChecker();
}

/// Adding a word changes what later checks ask, so a replay adds it too.
const JournalDirective<AString> addedToDictionary{"AddToDictionary", "2.200",
                                                  [](const AString& word) { spelling().addToDictionary(word); }};

} // namespace

SpellingLineEdit::SpellingLineEdit(QWidget* parent) : QLineEdit(parent)
{
    // Unlike textEdited, textChanged also comes when the program sets the text, so an initial
    // value is checked too.
    connect(this, &QLineEdit::textChanged, this, &SpellingLineEdit::recheckAfterEdit);
}

void SpellingLineEdit::getText(AString& text) const
{
    text = m_previous;
}

// In "a don't b", position 4 gives 2 towards the start and 7 towards the end. A position outside
// the text is first brought to its nearer end.
int SpellingLineEdit::findWordBreak(int position, bool toStart) const
{
    const AString& text = m_previous;
    position = std::clamp(position, 0, text.length());
    if (toStart) {
        while (position > 0 && isWordUnit(text[position - 1]))
            --position;
    } else {
        while (position < text.length() && isWordUnit(text[position]))
            ++position;
    }
    return position;
}

void SpellingLineEdit::recheckAfterEdit(const QString& qtext)
{
    const AString text = toAString(qtext);
    // With no earlier text there is nothing to compare with; with spelling turned off, checkAll
    // removes the underlines.
    if (m_previous.empty() || !spelling().getInContextSpellingEnabled()) {
        m_previous = text;
        checkAll();
        return;
    }
    // What changed lies between the common beginning and the common end of the old and the new text.
    const std::u16string_view now = text.view();
    const std::u16string_view before = m_previous.view();
    const int head = static_cast<int>(std::ranges::mismatch(now, before).in1 - now.begin());
    // The backward comparison stops at the common beginning, so that no character counts twice.
    // From "aa" to "aaa" the head is 2 and the tail 0; without the limit the tail would be 2, and
    // both together longer than the text.
    const auto reversed = std::mismatch(now.rbegin(), now.rend() - head, before.rbegin(),
                                        before.rend() - std::min<std::ptrdiff_t>(head, std::ssize(before)));
    const int tail = static_cast<int>(reversed.first - now.rbegin());
    const int delta = text.length() - m_previous.length();
    const int previousLength = m_previous.length();
    // Must be set before the check, as getText and findWordBreak answer the checker from it.
    m_previous = text;
    // From "helo world" to "hello world" the head is 3 and the tail 7, which gives 3 to 4. A
    // deletion leaves no new character, so the range is widened to one and then cut at the end of
    // the text.
    m_checkRange = {head, std::max(head + 1, text.length() - tail)};
    m_checkRange.second = std::min(m_checkRange.second, text.length());
    // A length of its own, so that an edit that keeps the length is checked where it was made, not where the last one
    // was.
    constexpr int noPreviousLength = -1;
    const SpellCheckInformation found = spelling().getMisspelledIndicesInContext(
        false, false, m_previousStart, m_previousEnd, noPreviousLength, 0, this);
    m_previousStart = found.startPos;
    m_previousEnd = found.endPos;

    Arr<std::pair<int, int>> kept;
    for (auto [start, end] : m_ranges) {
        // A range wholly in the common end moves with its text: in the example above, 5 to 10
        // becomes 6 to 11. One that reaches into the edited stretch is dropped.
        if (start >= previousLength - tail) {
            start += delta;
            end += delta;
        } else if (end > head) {
            continue;
        }
        // Inside the stretch just checked the new findings replace the old ranges, so only those
        // outside it are kept.
        if (end <= found.startPos || start > found.endPos)
            kept.emplace_back(start, end);
    }
    kept.insert(kept.end(), found.misspelledRanges.begin(), found.misspelledRanges.end());
    // Sorting gives both lists the same order, without which the comparison below could see a
    // difference where there is none.
    std::ranges::sort(kept);
    // Drawing the underlines again lays out the whole text, which typing at a place without them need not do.
    if (kept == m_ranges)
        return;
    m_ranges = std::move(kept);
    showUnderlines();
}

void SpellingLineEdit::checkAll()
{
    const AString text = toAString(this->text());
    m_ranges = spelling().getInContextSpellingEnabled() ? spelling().spellCheckInContext(text, 0, text.length())
                                                        : Arr<std::pair<int, int>>();
    showUnderlines();
}

void SpellingLineEdit::showUnderlines()
{
    QList<QInputMethodEvent::Attribute> formats;
    QTextCharFormat wavy;
    wavy.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    wavy.setUnderlineColor(Qt::red);
    for (const auto& [start, end] : m_ranges)
        formats.append({QInputMethodEvent::TextFormat, start - cursorPosition(), end - start, wavy});
    QInputMethodEvent event(QString(), formats);
    // The event carries no text, so it changes only the formats and does not set off another
    // check. An empty list removes the old underlines.
    inputMethodEvent(&event);
}

const std::pair<int, int>* SpellingLineEdit::rangeAt(int position) const
{
    const auto found = std::ranges::find_if(m_ranges, [position](const std::pair<int, int>& range) {
        // Both ends count, so a cursor just behind the last letter still finds the word.
        return position >= range.first && position <= range.second;
    });
    return found == m_ranges.end() ? nullptr : &*found;
}

// Nullopt means that no misspelled word is here; an empty list means that there is one but the
// checker has no suggestion for it.
std::optional<Arr<AString>> SpellingLineEdit::suggestionsAt(int position) const
{
    const std::pair<int, int>* range = rangeAt(position);
    if (!range)
        return std::nullopt;
    const AString word = toAString(text()).mid(range->first, range->second - range->first);
    Arr<AString> suggestions;
    spelling().getSuggestionList(std::u16string(word.view()).c_str(), &suggestions);
    return suggestions;
}

void SpellingLineEdit::replaceWordAt(int position, const AString& replacement)
{
    const std::pair<int, int>* range = rangeAt(position);
    if (!range)
        return;
    // Copied out, because insert changes the text, and the check that follows may replace m_ranges
    // and leave the pointer dangling.
    const auto [start, end] = *range;
    setSelection(start, end - start);
    insert(toQString(replacement));
}

void SpellingLineEdit::addWordAtToDictionary(int position)
{
    const std::pair<int, int>* range = rangeAt(position);
    if (!range)
        return;
    const AString word = toAString(text()).mid(range->first, range->second - range->first);
    // Only a successful addition is journaled, for the directive to repeat in a replay.
    if (spelling().addToDictionary(word))
        addedToDictionary.drop(word);
    // The same word may be underlined elsewhere in the text, so all of it is checked again.
    checkAll();
}

void SpellingLineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    const int position = cursorPositionAt(event->pos());
    if (const std::optional<Arr<AString>> suggestions = suggestionsAt(position)) {
        // Everything is inserted before the same action, so the suggestions keep their order, with
        // the dictionary entry and a separator after them. Null makes Qt append instead.
        QAction* first = menu->actions().isEmpty() ? nullptr : menu->actions().front();
        for (const AString& suggestion : *suggestions) {
            auto* action = new QAction(toQString(suggestion), menu);
            connect(action, &QAction::triggered, this,
                    [this, position, suggestion] { replaceWordAt(position, suggestion); });
            menu->insertAction(first, action);
        }
        auto* add = new QAction(toQString(AString::loadString(ResourceId("IDS_SPELL_ADD_TO_DICTIONARY"))), menu);
        connect(add, &QAction::triggered, this, [this, position] { addWordAtToDictionary(position); });
        menu->insertAction(first, add);
        menu->insertSeparator(first);
    }
    menu->exec(event->globalPos());
    // The added actions are children of the menu and go with it; exec has returned by now, so the
    // chosen one has already run.
    delete menu;
}

} // namespace tlv
