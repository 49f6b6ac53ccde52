/*
 * Counts the live force-wait scopes of the process, and reads the process's memory from the Linux
 * proc file system to note it in the journal.
 */
#include "BatchSupport.h"

#include "Bedrock/Journal/FYI.h"
#include "TalvoDB/Document/ADocument.h"

#include <cstdio>

#include <unistd.h>

namespace tlv {
namespace {

// A count and not a flag, so that the end of an inner scope leaves the outer one active.
int forcedWaits = 0;

} // namespace

ForceWaitScope::ForceWaitScope()
{
    ++forcedWaits;
}

ForceWaitScope::~ForceWaitScope()
{
    --forcedWaits;
}

bool ForceWaitScope::isActive()
{
    return forcedWaits > 0;
}

Owner<ForceWaitScope> makeForceWaitScope()
{
    return std::make_unique<ForceWaitScope>();
}

std::size_t residentMemoryBytes()
{
    std::FILE* statm = std::fopen("/proc/self/statm", "re");
    if (!statm)
        return 0;
    unsigned long pages = 0;
    unsigned long resident = 0;
    // The first two fields of statm are the total and the resident size, both in pages. With pages
    // of 4096 bytes, 25600 resident pages make 104857600 bytes, which the journal shows as 100.0
    // MB.
    const bool read = std::fscanf(statm, "%lu %lu", &pages, &resident) == 2;
    std::fclose(statm);
    return read ? resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)) : 0;
}

void testMemUseByHelpersOnLoad(ADocument* document, const AString& label, bool countElements)
{
    constexpr double bytesPerMegabyte = 1024.0 * 1024.0;
    AString text = AString::format("%s: %.1f MB in use", label, residentMemoryBytes() / bytesPerMegabyte);
    // A null document is allowed even with countElements; the comment then gives the memory alone.
    if (countElements && document)
        text += AString::format(", %d elements", static_cast<int>(document->elements().all().size()));
    FYI::fyiComment(text);
}

namespace DebugModes {

DebugMode TemplateCreation("TemplateCreation", Category::Behaviour,
                           "offer to create a family without a template; family tests visit family templates");
DebugMode DebugTestRetrievalExport("DebugTestRetrievalExport", Category::Testing,
                                   "The retrieval test exports drawings of the model that it opened");

} // namespace DebugModes
} // namespace tlv
