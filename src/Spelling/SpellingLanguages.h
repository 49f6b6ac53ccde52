#pragma once

#include "Bedrock/Resources/ResourceId.h"
#include "Bedrock/Text/AString.h"

#include <cstdint>
#include <span>

namespace tlv {

/// The host's code of a spelling language.
enum class SpellingLanguageCode : std::int32_t {
    EnglishAmerican = 0,
    EnglishBritish = 1,
    French = 6,
    FrenchCanadian = 7,
    GermanAlternate = 8,
    German = 9,
    Italian = 10,
    Spanish = 14,
};

/// One language that the spell check offers: its dictionaries, its engine settings and its name.
struct SpellingLanguageEntry {
    SpellingLanguageCode languageCode;
    const char16_t* tag;
    ResourceId nameId;
    const char* mainDictionaryFile;   ///< our word list
    const char* secondDictionaryFile; ///< names the Hunspell pair
    const char* abbreviation;
    std::int32_t engineLanguageId;
    std::uint16_t windowsLanguageId;
    std::int32_t engineOptions;
};

/// In the order that decides every look-up.
std::span<const SpellingLanguageEntry> spellingLanguageTable();

/// The first row of the code, or null.
const SpellingLanguageEntry* findSpellingLanguage(SpellingLanguageCode code);

} // namespace tlv
