/*
 * Keeps lexicon entries in a list with a hash index from word to position, and reads words from
 * the bytes of a lexicon file. Adding, removing and clearing change list and index together,
 * because a lookup uses the position from the index without checking it. Reading decodes the
 * bytes, splits the text into lines and returns those that pass the validity test; it touches no
 * list.
 */
#include "WordList.h"

#include "QbSpell.h"
#include "SpellText.h"

namespace QbSpellEngine {
namespace {

constexpr char16_t replacementCharacter = 0xFFFD;
constexpr char16_t firstPrintable = 0x20;
constexpr char16_t deleteCharacter = 0x7F;
constexpr char16_t firstC1Control = 0x80;
constexpr char16_t firstAfterC1 = 0xA0;

// U+FFFD is what decoders commonly put in place of bytes they cannot read, so a word that holds it
// has lost part of its text.
bool isControlOrBroken(char16_t unit)
{
    return unit < firstPrintable || unit == deleteCharacter || (unit >= firstC1Control && unit < firstAfterC1) ||
           unit == replacementCharacter;
}

bool hasLoneSurrogate(std::u16string_view word)
{
    for (std::size_t position = 0; position < word.size(); ++position) {
        const char16_t unit = word[position];
        if (unit >= 0xD800 && unit < 0xDC00) {
            if (position + 1 >= word.size() || word[position + 1] < 0xDC00 || word[position + 1] >= 0xE000)
                return true;
            // Steps over the low half, which the next round would otherwise take for a lone
            // surrogate.
            ++position;
        } else if (unit >= 0xDC00 && unit < 0xE000) {
            return true;
        }
    }
    return false;
}

std::u16string decodeLexicon(std::string_view bytes)
{
    if (std::optional<std::u16string> text = QbSpellText::fromMarkedUtf16(bytes))
        return std::move(*text);
    // Without this the mark would stay in front of the first word as U+FEFF, which the control
    // character test lets through.
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    return QbSpellText::toUtf16(bytes);
}

} // namespace

void WordList::add(LexEntry entry)
{
    if (const auto found = m_index.find(entry.word); found != m_index.end()) {
        m_entries[found->second] = std::move(entry);
        return;
    }
    // The index needs the word and the old size, which is the new entry's position, before the
    // entry is moved into the list.
    m_index.emplace(entry.word, m_entries.size());
    m_entries.push_back(std::move(entry));
}

bool WordList::remove(std::u16string_view word)
{
    const auto found = m_index.find(std::u16string(word));
    if (found == m_index.end())
        return false;
    const std::size_t position = found->second;
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(position));
    m_index.erase(found);
    // Entries behind the gap have moved down by one: after position 1 of 4 goes, positions 2 and 3
    // become 1 and 2. Removal therefore takes time in proportion to the list.
    for (auto& [key, index] : m_index)
        if (index > position)
            --index;
    return true;
}

void WordList::clear()
{
    m_entries.clear();
    m_index.clear();
}

const LexEntry* WordList::findExact(std::u16string_view word) const
{
    const auto found = m_index.find(std::u16string(word));
    return found == m_index.end() ? nullptr : &m_entries[found->second];
}

const LexEntry* WordList::find(std::u16string_view word) const
{
    if (const LexEntry* exact = findExact(word))
        return exact;
    // A word typed small stops here, so "paris" does not find an entry "Paris".
    if (word.empty() || !QbSpellText::isUpper(QbSpellText::codePointAt(word, 0)))
        return nullptr;
    if (const LexEntry* small = findExact(QbSpellText::toLower(word)))
        return small;
    // "HVAC" written "Hvac" is still wrong; "ROOM" for "room" or "Room" is not.
    if (QbSpellText::isAllCapitals(word))
        return findExact(QbSpellText::capitalised(word));
    return nullptr;
}

bool isValidLexiconWord(std::u16string_view word)
{
    if (word.empty() || word.size() > static_cast<std::size_t>(QbSpell::maxWord))
        return false;
    if (QbSpellText::isSpace(word.front()) || QbSpellText::isSpace(word.back()))
        return false;
    for (const char16_t unit : word)
        if (isControlOrBroken(unit))
            return false;
    return !hasLoneSurrogate(word);
}

std::vector<std::u16string> readLexiconWords(std::string_view bytes)
{
    const std::u16string text = decodeLexicon(bytes);
    std::vector<std::u16string> words;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(u'\n', start);
        if (end == std::u16string::npos)
            end = text.size();
        std::u16string_view line(text.data() + start, end - start);
        if (line.ends_with(u'\r'))
            line.remove_suffix(1);
        if (isValidLexiconWord(line))
            words.emplace_back(line);
        // Steps past the line feed. The starts for "a\nb" are 0, 2 and then 4, which is beyond the
        // size of 3 and ends the loop.
        start = end + 1;
    }
    return words;
}

} // namespace QbSpellEngine
