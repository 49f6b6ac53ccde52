#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Files/FilePath.h"
#include "Bedrock/Text/AString.h"

#include <cstdint>
#include <optional>

namespace tlv {

class ADocument;

/// A thread that keeps asking the process to reclaim memory, counting the passes that freed something.
namespace MemoryReclamationTest {

bool isRunning();
/// Restarts the count and launches the thread, having waited for any thread of an earlier run to end. Stays idle when
/// no thread could be started.
void start();
/// Waits for the thread to end and answers how many of its passes freed memory.
std::uint64_t stop();

} // namespace MemoryReclamationTest

/// A classification and its name, such as ("Category", "Walls"); letter case does not tell keys apart.
struct CategoryStatisticsKey {
    AString type;
    AString classification;
};

struct CategoryStatisticsKeyLess {
    bool operator()(const CategoryStatisticsKey& a, const CategoryStatisticsKey& b) const;
};

using CategoryStatistics = Map<CategoryStatisticsKey, int, CategoryStatisticsKeyLess>;

/// The elements of the document that are not types, counted by built-in category and, for views, by view family.
CategoryStatistics countElementCategories(const ADocument& document);

/// Appends rows to the CSV of this run, made in the journal folder the first time and headed once. Warns and answers
/// nothing when the file cannot be opened.
std::optional<FilePath> appendCategoryStatistics(const AString& documentTitle, const CategoryStatistics& statistics);

} // namespace tlv
