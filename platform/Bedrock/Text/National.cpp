/*
 * Derives the user's language and country codes from the locale variables of the environment.
 * `messageLocale` picks and shortens the locale name, `userLocale` looks it up in a fixed table,
 * and the public functions return one column of the row found. Nothing is cached: the environment
 * is read again at each query.
 */
#include "National.h"

#include <array>
#include <cstdlib>
#include <string>

namespace tlv::National {
namespace {

constexpr std::uint16_t unknownLanguage = 0;
constexpr std::uint16_t americanEnglish = 1033;

struct LocaleRow {
    const char* name; ///< language and country, as the locale names them
    std::uint16_t code;
    const char* language;
    const char* country;
};

// American English must stay first, as `userLocale` returns the front row for "C" and "POSIX".
constexpr std::array<LocaleRow, 12> locales{{
    {"en_US", 1033, "ENU", "USA"},
    {"en_GB", 2057, "ENG", "GBR"},
    {"en_CA", 4105, "ENC", "CAN"},
    {"en_AU", 3081, "ENA", "AUS"},
    {"fr_FR", 1036, "FRA", "FRA"},
    {"fr_CA", 3084, "FRC", "CAN"},
    {"fr_BE", 2060, "FRB", "BEL"},
    {"de_DE", 1031, "DEU", "DEU"},
    {"de_AT", 3079, "DEA", "AUT"},
    {"de_CH", 2055, "DES", "CHE"},
    {"it_IT", 1040, "ITA", "ITA"},
    {"es_ES", 3082, "ESN", "ESP"},
}};

/// The locale of messages, without its encoding and modifier: "de_DE" of "de_DE.UTF-8@euro".
std::string messageLocale()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty counts as unset, and the next one is tried.
        if (value && *value) {
            std::string name(value);
            return name.substr(0, name.find_first_of(".@"));
        }
    }
    return "C";
}

const LocaleRow* userLocale()
{
    const std::string name = messageLocale();
    if (name == "C" || name == "POSIX")
        return &locales.front();
    // The match is exact: "de_DE" is found, while "de" or "nl_NL" ends in null.
    for (const LocaleRow& row : locales)
        if (name == row.name)
            return &row;
    return nullptr;
}

} // namespace

std::uint16_t getUserNNNN()
{
    const LocaleRow* row = userLocale();
    return row ? row->code : (messageLocale().empty() ? americanEnglish : unknownLanguage);
}

AString getUserXXX()
{
    const LocaleRow* row = userLocale();
    return row ? AString(row->language) : AString();
}

AString getCountryXXX()
{
    const LocaleRow* row = userLocale();
    return row ? AString(row->country) : AString();
}

AString getTalvoLanguageName()
{
    return "English";
}

AString getTalvoXXX()
{
    return "ENU";
}

} // namespace tlv::National
