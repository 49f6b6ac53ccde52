#pragma once

#include "Bedrock/Text/AString.h"

#include <cstdint>

/// The user's language and country, from the POSIX locale of the process (LC_ALL, LC_MESSAGES, then LANG), and those
/// of the program's own texts.
namespace tlv::National {

/// The language's numeric code, such as 1033 for American English; the "C" and "POSIX" locales count as 1033, and an
/// unknown language as 0.
std::uint16_t getUserNNNN();
/// Three letters, such as "ENU"; empty for an unknown language.
AString getUserXXX();
/// Three letters of the country, such as "USA"; empty for an unknown one.
AString getCountryXXX();

/// The language of the program's texts: English.
AString getTalvoLanguageName();
AString getTalvoXXX();

} // namespace tlv::National
