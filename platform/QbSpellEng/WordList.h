#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace QbSpellEngine {

struct LexEntry {
    std::u16string word;
    char16_t action = u'i';
    std::u16string other;
};

/// Entries in the order added, found by their word. A word has one entry: adding it again replaces that one.
class WordList {
public:
    void add(LexEntry entry);
    bool remove(std::u16string_view word);
    void clear();

    /// The entry of the word; for a capitalised or all-capital word also that of its small form.
    const LexEntry* find(std::u16string_view word) const;
    const std::vector<LexEntry>& entries() const { return m_entries; }
    bool empty() const { return m_entries.empty(); }

private:
    const LexEntry* findExact(std::u16string_view word) const;

    std::vector<LexEntry> m_entries;
    std::unordered_map<std::u16string, std::size_t> m_index;
};

/// Whether a word may stand in a lexicon: 1 to 80 units, no blank at its ends, no control character, no lone
/// surrogate.
bool isValidLexiconWord(std::u16string_view word);

/// The valid words of a lexicon file, a line each: UTF-16 with a byte-order mark, else UTF-8. Lines that are too
/// long, hold control characters or are badly encoded are skipped.
std::vector<std::u16string> readLexiconWords(std::string_view bytes);

} // namespace QbSpellEngine
