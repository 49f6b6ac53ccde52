#pragma once

#include "Bedrock/Text/AString.h"

#include <cstdint>
#include <optional>

namespace tlv::UserDictionaries {

inline constexpr char customDictionaryName[] = "Custom.dic";

/// The modification time in nanoseconds, or nothing when the file's status cannot be read.
std::optional<std::int64_t> modificationTime(const AString& path);

/// Whether a dictionary can be kept at the path: it names a file there already, or one that can be made, in a folder
/// that is there and can be written or that can be made.
bool canHoldDictionary(const AString& path);

/// Creates an empty dictionary that only its owner may write, and only where there is no file yet; its folder is made
/// when missing. False, after a debug warning, when that fails.
bool createDictionaryFile(const AString& path);

/// Writes the words as UTF-16LE with a byte-order mark, a line each, beside the file, then puts the new file in its
/// place, still private to its owner.
bool writeDictionaryFile(const AString& path, const Arr<AString>& words);

} // namespace tlv::UserDictionaries
