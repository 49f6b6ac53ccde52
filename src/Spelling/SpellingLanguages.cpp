/*
 * Holds the fixed table of spelling languages and finds a row by its code. The rows live as long
 * as the program, so callers may keep the span and the pointers handed out here.
 */
#include "SpellingLanguages.h"

#include <algorithm>
#include <array>

namespace tlv {
namespace {

constexpr std::int32_t engineLanguage(char first, char second)
{
    // Packs two letters into one number, the first in the high byte: 'a' and 'm' give 0x61 and
    // 0x6D, so 0x616D or 24941.
    return (static_cast<std::int32_t>(first) << 8) | second;
}

using enum SpellingLanguageCode;

// Rows may share dictionaries: both French rows open the same two files and differ in code, tag,
// name and engine options. A file name therefore does not identify a language.
constexpr std::array<SpellingLanguageEntry, 8> table{{
    {EnglishAmerican, u"enu", ResourceId("String_Talvo_SPELLAPI1", 11214), "enu.dct", "enu2.dct", "ENU",
     engineLanguage('a', 'm'), 1033, 0x4000},
    {EnglishBritish, u"eng", ResourceId("String_Talvo_SPELLAPI3", 11215), "eng.dct", "eng2.dct", "ENG",
     engineLanguage('b', 'r'), 2057, 0x4000},
    {French, u"fra", ResourceId("String_Talvo_SPELLAPI12", 11208), "fra.dct", "fra2.dct", "FRA",
     engineLanguage('f', 'r'), 1036, 0x80800},
    {FrenchCanadian, u"frc", ResourceId("String_Talvo_SPELLAPI11", 11209), "fra.dct", "fra2.dct", "FRA",
     engineLanguage('f', 'r'), 1036, 0x800},
    {German, u"deu", ResourceId("String_Talvo_SPELLAPI32", 11210), "deu.dct", "deu2.dct", "DEU",
     engineLanguage('g', 'e'), 1031, 0x81000},
    {GermanAlternate, u"duo", ResourceId("String_Talvo_SPELLAPI33", 11211), "deu.dct", "deuo2.dct", "DEU",
     engineLanguage('g', 'e'), 1031, 0x81000},
    {Italian, u"ita", ResourceId("String_Talvo_SPELLAPI15", 11212), "ita.dct", "ita2.dct", "ITA",
     engineLanguage('i', 't'), 1040, 0x80800},
    {Spanish, u"esp", ResourceId("String_Talvo_SPELLAPI34", 11213), "esp.dct", "esp2.dct", "ESP",
     engineLanguage('s', 'p'), 3082, 0x80000},
}};

} // namespace

std::span<const SpellingLanguageEntry> spellingLanguageTable()
{
    return table;
}

const SpellingLanguageEntry* findSpellingLanguage(SpellingLanguageCode code)
{
    // A code without a row gives null, so callers must test the result before they use it.
    const auto* found = std::ranges::find(table, code, &SpellingLanguageEntry::languageCode);
    return found == table.end() ? nullptr : found;
}

} // namespace tlv
