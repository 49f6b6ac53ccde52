#pragma once

#include "Bedrock/Files/FilePath.h"

#include <functional>
#include <optional>
#include <string>

namespace tlv {

class ADumpContext;

/// Writes a new numbered file "<base>.NNNN.<extension>" of the journal folder through `write`, and flushes it.
/// Answers its path; warns and answers nothing when it cannot be written.
std::optional<FilePath> writeJournalDumpFile(const char* baseName, const char* extension,
                                             const std::function<void(ADumpContext&)>& write);

/// A value of a CSV row: as it is, unless it holds a separator, a quote or a line break, which quoting, with its
/// quotes doubled, keeps in its column.
std::string csvField(const AString& value);

/// The value between double quotes, its own quotes doubled.
std::string quotedCsvField(const AString& value);

} // namespace tlv
