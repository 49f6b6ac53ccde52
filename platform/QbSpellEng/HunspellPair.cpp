/*
 * Loads Hunspell dictionaries and asks them about UTF-16 words. A word is turned into UTF-8 and,
 * unless the dictionary uses that itself, converted by iconv to the dictionary's encoding;
 * suggestions come back the opposite way. An empty text stands for a failed conversion. Loaded
 * pairs stay in a static map that has no lock, so `load` must not run on two threads at once.
 */
#include "HunspellPair.h"

#include "SpellText.h"

#include <hunspell/hunspell.h>

#include <filesystem>
#include <iconv.h>
#include <map>

namespace QbSpellEngine {
namespace {

std::string convert(const std::string& text, const char* from, const char* to)
{
    iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1))
        return {};
    std::string input = text;
    // Four bytes for each input byte leave room for letters that grow, as a one-byte Latin letter
    // does in UTF-8.
    std::string output(input.size() * 4 + 4, '\0');
    char* in = input.data();
    std::size_t inLeft = input.size();
    char* out = output.data();
    std::size_t outLeft = output.size();
    const std::size_t done = iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    // One character that the target encoding lacks voids the whole text, rather than leaving a
    // shortened word to be checked.
    if (done == static_cast<std::size_t>(-1))
        return {};
    output.resize(output.size() - outLeft);
    return output;
}

bool isUtf8Name(std::string name)
{
    // "utf-8" and "UTF8" both end up as "UTF8".
    std::erase(name, '-');
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name == "UTF8";
}

bool isReadableFile(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) && std::filesystem::file_size(path, error) > 0;
}

} // namespace

std::shared_ptr<const HunspellPair> HunspellPair::load(const std::string& base)
{
    static std::map<std::string, std::shared_ptr<const HunspellPair>> loaded;
    if (const auto found = loaded.find(base); found != loaded.end())
        return found->second;
    const std::string affixes = base + ".aff";
    const std::string words = base + ".dic";
    // Failures are not remembered, so a later call tries the files again.
    if (!isReadableFile(affixes) || !isReadableFile(words))
        return nullptr;
    Hunhandle* handle = Hunspell_create(affixes.c_str(), words.c_str());
    if (!handle)
        return nullptr;
    const char* encoding = Hunspell_get_dic_encoding(handle);
    // The constructor is private, which rules out `make_shared`. From here on the pair owns the
    // handle.
    std::shared_ptr<const HunspellPair> pair(new HunspellPair(handle, encoding ? encoding : "ISO8859-1"));
    loaded.emplace(base, pair);
    return pair;
}

// `m_utf8` reads the member, since the argument has been moved from; this relies on `m_encoding`
// being declared first.
HunspellPair::HunspellPair(Hunhandle* handle, std::string encoding)
    : m_handle(handle), m_encoding(std::move(encoding)), m_utf8(isUtf8Name(m_encoding))
{
}

HunspellPair::~HunspellPair()
{
    Hunspell_destroy(m_handle);
}

std::string HunspellPair::encode(const std::u16string& word) const
{
    const std::string utf8 = QbSpellText::toUtf8(word);
    return m_utf8 ? utf8 : convert(utf8, "UTF-8", m_encoding.c_str());
}

std::u16string HunspellPair::decode(const std::string& text) const
{
    return QbSpellText::toUtf16(m_utf8 ? text : convert(text, m_encoding.c_str(), "UTF-8"));
}

bool HunspellPair::spell(const std::u16string& word) const
{
    const std::string encoded = encode(word);
    // A word that the encoding cannot express counts as misspelt.
    return !encoded.empty() && Hunspell_spell(m_handle, encoded.c_str()) != 0;
}

std::vector<std::u16string> HunspellPair::suggest(const std::u16string& word) const
{
    std::vector<std::u16string> result;
    const std::string encoded = encode(word);
    if (encoded.empty())
        return result;
    char** list = nullptr;
    const int count = Hunspell_suggest(m_handle, &list, encoded.c_str());
    for (int i = 0; i < count; ++i)
        result.push_back(decode(list[i]));
    // The list is Hunspell's to free; `decode` has made copies by now.
    Hunspell_free_list(m_handle, &list, count);
    return result;
}

} // namespace QbSpellEngine
