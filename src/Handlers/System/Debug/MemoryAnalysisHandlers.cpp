// The developers' commands that look at memory: reports of the process and of the document, the exhaustion tests,
// the reclamation test, and the element counts by category.

#include "Bedrock/Core/ThreadPool.h"
#include "Bedrock/Diagnostics/ADumpContext.h"
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Diagnostics/DebugModes.h"
#include "Bedrock/Diagnostics/MemoryReport.h"
#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "TalvoDB/Categories/CategoryTable.h"
#include "TalvoDB/Debug/ElementDump.h"
#include "TalvoDB/Debug/ExpansionData.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementType.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/ViewType.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TalvoUI/Handlers/System/Debug/MemoryAnalysis.h"

#include <fstream>
#include <mutex>

namespace tlv {
namespace {

DebugModes::DebugMode createMemorySizeResultFile("CreateMemorySizeResultFile", DebugModes::Category::Testing,
                                                 "Record memory consumption in Results file");

/// The size of each block that the heap test takes.
constexpr std::size_t heapTestBlockSize = 0x20000000;
/// Elements larger than this are listed as large.
constexpr std::size_t largeElementBytes = 64 * 1024;

class MemoryCommand : public ACommandHandler {
public:
    Ws will() const override { return W_Execute; }
};

class DocumentMemoryCommand : public MemoryCommand {
public:
    Ns need() const override { return N_Document; }
    Rs request() const override { return R_UndoTransaction; }
};

void writeDocumentMemory(ADumpContext& output, const ADocument& document)
{
    Map<std::string, std::pair<int, std::size_t>> byClass;
    for (const ElementId id : document.elements().all()) {
        const Element& element = *document.getElement(id);
        auto& [count, bytes] = byClass[element.getClassName()];
        ++count;
        bytes += memoryUse(element);
    }
    output.printf("Document %s: %d elements\n", document.getTitleForDisplay(),
                  static_cast<int>(document.elements().size()));
    for (const auto& [name, use] : byClass)
        output.printf("%s\t%d\t%I64u bytes\n", AString(name), use.first, use.second);
}

class MemStatsHandler final : public DocumentMemoryCommand {
public:
    Err execute(const ACommandContext& context) const override
    {
        const ADocument& document = *context.getADocument();
        ADumpContext& output = dbgOut();
        writeDocumentMemory(output, document);
        ExpansionData::debugExpansionStats(output, document, false);
        if (createMemorySizeResultFile.isSet()) {
            const FilePath results = AutoName::journalDirectory() / "MemorySizeResults.txt";
            std::ofstream file(results.native(), std::ios::app);
            file << document.getTitleForDisplay().utf8() << "\t" << MemoryReport::statusKibibytes("VmRSS") << " KiB\n";
        }
        output.Flush();
        return Err::Success;
    }
};

class ExhaustVMHandler final : public MemoryCommand {
public:
    Err execute(const ACommandContext&) const override
    {
        const std::uint64_t reserved = MemoryReport::exhaustAddressSpace();
        FYI::fyiComment(AString::format("Allocated memory: %d MBs", static_cast<std::int64_t>(reserved)));
        dbgOut().write(MemoryReport::summaryText());
        dbgOut().Flush();
        return Err::Success;
    }
};

class TriggerOutOfMemoryHandler final : public MemoryCommand {
public:
    Err execute(const ACommandContext&) const override
    {
        switch (MemoryReport::exhaustHeap(heapTestBlockSize)) {
        case MemoryReport::HeapExhaustion::NullReturned:
            dbgWarn("Exhausted memory (nullptr return)");
            break;
        case MemoryReport::HeapExhaustion::BadAlloc:
            dbgWarn("Exhausted memory (bad_alloc)");
            break;
        case MemoryReport::HeapExhaustion::NotExhausted:
            dbgWarn("Failed to exhaust memory");
            break;
        }
        return Err::Success;
    }
};

class MemoryReclamationTestHandler final : public MemoryCommand {
public:
    explicit MemoryReclamationTestHandler(bool startsTest) : m_startsTest(startsTest) {}

    Expected<bool> isEnabled(const ACommandContext&) const override
    {
        return MemoryReclamationTest::isRunning() != m_startsTest;
    }
    Err execute(const ACommandContext&) const override
    {
        if (m_startsTest)
            MemoryReclamationTest::start();
        else if (MemoryReclamationTest::stop() == 0)
            dbgWarn("No deallocations happened during memory Reclamation test");
        return Err::Success;
    }

private:
    bool m_startsTest;
};

class MemUsageHandler final : public DocumentMemoryCommand {
public:
    Err execute(const ACommandContext& context) const override
    {
        ADumpContext& output = dbgOut();
        output.write(MemoryReport::summaryText());
        output.write(MemoryReport::allocatorXml());
        writeDocumentMemory(output, *context.getADocument());
        output.Flush();
        return Err::Success;
    }
};

class AllocatorDiagnosticsHandler final : public MemoryCommand {
public:
    Err execute(const ACommandContext&) const override
    {
        FYI::fyiComment("This command does nothing - we no longer have the old logDiagnostics");
        return Err::Success;
    }
};

class ExpansionStatsHandler final : public DocumentMemoryCommand {
public:
    explicit ExpansionStatsHandler(bool statsOption) : m_statsOption(statsOption) {}

    Err execute(const ACommandContext& context) const override
    {
        ExpansionData::debugExpansionStats(dbgOut(), *context.getADocument(), m_statsOption);
        return Err::Success;
    }

private:
    bool m_statsOption;
};

class FindLargeElemsAndGRepsHandler final : public DocumentMemoryCommand {
public:
    Err execute(const ACommandContext& context) const override
    {
        stdMessageBox(ResourceId("IDS_DBG_DUMP_BIG_ELEMS_WARNING", 49742));
        const ADocument& document = *context.getADocument();
        ADumpContext& output = dbgOut();
        output.printf("Elements of more than %I64u bytes, with their graphics:\n", largeElementBytes);
        for (const ElementId id : document.elements().all()) {
            const Element& element = *document.getElement(id);
            const std::size_t bytes = memoryUse(element);
            const std::shared_ptr<const GRep> graphics = element.getGRep();
            const std::size_t graphicsBytes = graphics ? memoryUse(*graphics) : 0;
            if (bytes + graphicsBytes > largeElementBytes)
                output.printf("%s\t%I64u\t%I64u\n", dumpElementOneLine(element), bytes, graphicsBytes);
        }
        output.Flush();
        return Err::Success;
    }
};

/// The graphics that each open view keeps of its own.
class ViewSpecificDataStatisticsHandler final : public MemoryCommand {
public:
    Err execute(const ACommandContext& context) const override
    {
        ADumpContext& output = dbgOut();
        const ADocument* document = context.getADocument();
        if (!document) {
            output.write("No document is open, so no view keeps graphics of its own.\n");
        } else {
            for (const ElementId id : document->getOpenDBViews()) {
                const auto* view = document->getElement<DBView>(id);
                std::size_t owned = 0;
                std::size_t bytes = 0;
                for (const ElementId element : document->elements().ownedByView(id)) {
                    ++owned;
                    bytes += memoryUse(*document->getElement(element));
                }
                output.printf("View %d %s\t%I64u elements of its own\t%I64u bytes\n", id.value(),
                              view ? view->getName() : AString(), owned, bytes);
            }
        }
        output.Flush();
        return Err::Success;
    }
};

class DumpElementCategoryStatisticsHandler final : public MemoryCommand {
public:
    Ns need() const override { return N_Document; }
    Err execute(const ACommandContext& context) const override
    {
        const CategoryStatistics statistics = countElementCategories(*context.getADocument());
        const std::optional<FilePath> file =
            appendCategoryStatistics(context.getADocument()->getTitleForDisplay(), statistics);
        if (!file)
            return Err::Failure;
        stdMessageBoxAsIs(AString::format("The element counts were added to %s.", file->asAString()));
        return Err::Success;
    }
};

const RegisteredHandler<MemStatsHandler> memStats{Cmd::DebugMemStats};
const RegisteredHandler<ExhaustVMHandler> exhaustAddressSpace{Cmd::DebugExhaustAddressSpace};
const RegisteredHandler<TriggerOutOfMemoryHandler> exhaustHeap{Cmd::DebugExhaustHeap};
const RegisteredHandler<MemoryReclamationTestHandler> reclamationStart{Cmd::DebugReclamationStart, true};
const RegisteredHandler<MemoryReclamationTestHandler> reclamationStop{Cmd::DebugReclamationStop, false};
const RegisteredHandler<MemUsageHandler> memUsage{Cmd::DebugMemUsage};
const RegisteredHandler<AllocatorDiagnosticsHandler> allocatorDiagnostics{Cmd::DebugAllocatorDiagnostics};
const RegisteredHandler<ExpansionStatsHandler> expansionStatsDetailed{Cmd::DebugExpansionStatsDetailed, true};
const RegisteredHandler<ExpansionStatsHandler> expansionStats{Cmd::DebugExpansionStats, false};
const RegisteredHandler<FindLargeElemsAndGRepsHandler> findLargeElements{Cmd::DebugFindLargeElements};
const RegisteredHandler<ViewSpecificDataStatisticsHandler> viewDataStats{Cmd::DebugViewDataStats};
const RegisteredHandler<DumpElementCategoryStatisticsHandler> categoryStats{Cmd::DebugCategoryStats};

} // namespace
} // namespace tlv
