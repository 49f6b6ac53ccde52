#pragma once

#include "Bedrock/Journal/JournaledSetting.h"

namespace tlv::SpellingOptions {

/// The language of the spell check, -1 until the user chooses one.
inline constexpr int languageUnset = -1;
/// Capitals, digits, addresses and repeated words: the first four of the options, in their order.
inline constexpr int defaultOptions = 15;

const JournaledSetting& language();
/// The user's options, a bit each: ignore words in capitals, ignore words with digits, ignore web and file addresses,
/// flag repeated words, flag a small letter opening a sentence.
const JournaledSetting& options();
/// Whether the words being typed are checked.
const JournaledSetting& checkAsYouType();

/// Empty when the user chose none.
AString customDictionaryPath();
AString architecturalDictionaryPath();
bool setCustomDictionaryPath(const AString& path);
bool setArchitecturalDictionaryPath(const AString& path);

} // namespace tlv::SpellingOptions
