/*
 * Two tallies serve the whole process: element records copied for change, counted by class name,
 * and regenerations, held in one atomic number. The class counts lie in a map behind a mutex, and
 * readers take a copy of it through `countsByClass`, so that formatting and output happen with the
 * lock released. Restarting clears the map and resetting zeroes the number; both then leave a note
 * in the journal.
 */
#include "ExpansionData.h"

#include "Bedrock/Diagnostics/ADumpContext.h"
#include "Bedrock/Journal/FYI.h"
#include "TalvoDB/Document/ADocument.h"

#include <atomic>
#include <mutex>

namespace tlv::ExpansionData {
namespace {

struct Counts {
    std::mutex mutex;
    Map<std::string, std::uint64_t> byClass;
};

Counts& counts()
{
    // Built on the first call, so it is ready however early another file's code starts counting.
    static Counts kept;
    return kept;
}

AString documentTitle(const ADocument* document)
{
    return document ? document->getTitleForDisplay() : AString("no document");
}

} // namespace

void noteExpanded(const Element& element)
{
    Counts& kept = counts();
    const std::scoped_lock lock(kept.mutex);
    // A class not seen before is entered with 0 and then raised to 1.
    ++kept.byClass[element.getClassName()];
}

Map<std::string, std::uint64_t> countsByClass()
{
    Counts& kept = counts();
    const std::scoped_lock lock(kept.mutex);
    return kept.byClass;
}

std::uint64_t total()
{
    std::uint64_t sum = 0;
    for (const auto& [name, count] : countsByClass())
        sum += count;
    return sum;
}

void restartExpansionData(const ADocument* document, const AString& descriptor)
{
    {
        // This scope ends before the journal is written, so counting threads never wait for that
        // output.
        Counts& kept = counts();
        const std::scoped_lock lock(kept.mutex);
        kept.byClass.clear();
    }
    FYI::fyiComment(AString::format("Expansion checking restarted by %s in %s", descriptor, documentTitle(document)));
}

void journalExpansionData(const ADocument* document, const AString& descriptor)
{
    const Map<std::string, std::uint64_t> byClass = countsByClass();
    FYI::fyiComment(AString::format("Expansion data for %s in %s: %I64u records copied", descriptor,
                                    documentTitle(document), static_cast<std::int64_t>(total())));
    for (const auto& [name, count] : byClass)
        FYI::fyiComment(AString::format("Expanded %s: %I64u", AString(name), static_cast<std::int64_t>(count)));
}

void debugExpansionStats(ADumpContext& output, const ADocument& document, bool perElement)
{
    // Stays empty unless `perElement` is set, because filling it visits every element of the
    // document.
    Map<std::string, std::uint64_t> elements;
    if (perElement) {
        for (const ElementId id : document.elements().all())
            ++elements[document.getElement(id)->getClassName()];
    }
    output.printf("Records copied for change since the last restart: %I64u\n", static_cast<std::int64_t>(total()));
    for (const auto& [name, count] : countsByClass()) {
        if (perElement) {
            // A class can have a count and no element here, as when its elements were deleted
            // since; it then reads 0. The count can also exceed the number present, since an
            // element noted three times counts three.
            const std::uint64_t present = elements.contains(name) ? elements.at(name) : 0;
            output.printf("%s\t%I64u\tof %I64u elements\n", AString(name), static_cast<std::int64_t>(count),
                          static_cast<std::int64_t>(present));
        } else {
            output.printf("%s\t%I64u\n", AString(name), static_cast<std::int64_t>(count));
        }
    }
    output.Flush();
}

} // namespace tlv::ExpansionData

namespace tlv::RegenCounter {
namespace {

std::atomic<std::uint64_t> regenerations = 0;

} // namespace

void noteRegeneration()
{
    ++regenerations;
}

std::uint64_t count()
{
    return regenerations;
}

void dbgResetRegenCounter()
{
    // Reading and zeroing are one atomic step, so a regeneration noted meanwhile falls either in
    // the reported number or in the new count.
    const std::uint64_t before = regenerations.exchange(0);
    FYI::fyiComment(AString::format("Regeneration counter reset from %I64u", before));
}

} // namespace tlv::RegenCounter
