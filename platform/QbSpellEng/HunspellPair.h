#pragma once

#include <memory>
#include <string>
#include <vector>

struct Hunhandle;

namespace QbSpellEngine {

/// A loaded pair of affix and word files. Pairs are shared: a path is loaded once for the life of the program.
class HunspellPair {
public:
    /// Null when either file is missing or unreadable. `base` is the path without ".aff" and ".dic".
    static std::shared_ptr<const HunspellPair> load(const std::string& base);

    ~HunspellPair();
    HunspellPair(const HunspellPair&) = delete;
    HunspellPair& operator=(const HunspellPair&) = delete;

    bool spell(const std::u16string& word) const;
    std::vector<std::u16string> suggest(const std::u16string& word) const;

private:
    HunspellPair(Hunhandle* handle, std::string encoding);

    /// Empty when the word cannot be written in the pair's encoding.
    std::string encode(const std::u16string& word) const;
    std::u16string decode(const std::string& text) const;

    Hunhandle* m_handle;
    std::string m_encoding;
    bool m_utf8;
};

} // namespace QbSpellEngine
