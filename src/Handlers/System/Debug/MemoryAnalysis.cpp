#include "MemoryAnalysis.h"

#include "Bedrock/Core/ThreadPool.h"
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Diagnostics/MemoryReport.h"
#include "Bedrock/Files/AutoName.h"
#include "DebugDumpFile.h"
#include "TalvoDB/Categories/CategoryTable.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementType.h"
#include "TalvoDB/Views/DBView.h"

#include <fstream>
#include <mutex>

namespace tlv {
namespace {

constexpr std::size_t reclamationRequestBytes = 0x100000;
constexpr char reclamationThreadName[] = "FakeMemoryReclamationTask";

class FakeMemoryReclamationTask final : public Task {
public:
    /// The thread is not left running under the state that it uses.
    ~FakeMemoryReclamationTask() override
    {
        {
            const std::scoped_lock lock(mutex);
            keepRunning = false;
        }
        join();
    }

    std::mutex mutex;
    std::uint64_t deallocationCount = 0;
    bool keepRunning = false;

protected:
    int body() override
    {
        setThreadName(reclamationThreadName);
        for (;;) {
            const int freed = Hook::onOutOfMemory(0, reclamationRequestBytes);
            const std::scoped_lock lock(mutex);
            if (freed == -1)
                ++deallocationCount;
            if (!keepRunning)
                return 0;
        }
    }
};

FakeMemoryReclamationTask& reclamationTask()
{
    static FakeMemoryReclamationTask task;
    return task;
}

const char* viewFamilyName(ViewType type)
{
    switch (type) {
    case ViewType::Plan:
        return "Floor Plan";
    case ViewType::Elevation:
        return "Elevation";
    case ViewType::Section:
        return "Section";
    case ViewType::ThreeD:
        return "3D View";
    case ViewType::Schedule:
        return "Schedule";
    case ViewType::Sheet:
        return "Sheet";
    case ViewType::Report:
        return "Report";
    case ViewType::Drafting:
        return "Drafting View";
    case ViewType::Legend:
        return "Legend";
    case ViewType::Rendering:
        return "Rendering";
    case ViewType::Undefined:
        break;
    }
    return nullptr;
}

struct CategoryStatisticsFile {
    FilePath path;
    bool headerPending = true;
};

CategoryStatisticsFile& statisticsFile()
{
    static CategoryStatisticsFile file;
    return file;
}

} // namespace

namespace MemoryReclamationTest {

bool isRunning()
{
    FakeMemoryReclamationTask& task = reclamationTask();
    const std::scoped_lock lock(task.mutex);
    return task.keepRunning;
}

void start()
{
    FakeMemoryReclamationTask& task = reclamationTask();
    task.join();
    {
        const std::scoped_lock lock(task.mutex);
        task.keepRunning = true;
        task.deallocationCount = 0;
    }
    if (!task.tryLaunchBackgroundThread()) {
        const std::scoped_lock lock(task.mutex);
        task.keepRunning = false;
    }
}

std::uint64_t stop()
{
    FakeMemoryReclamationTask& task = reclamationTask();
    {
        const std::scoped_lock lock(task.mutex);
        task.keepRunning = false;
    }
    task.join();
    const std::scoped_lock lock(task.mutex);
    return task.deallocationCount;
}

} // namespace MemoryReclamationTest

bool CategoryStatisticsKeyLess::operator()(const CategoryStatisticsKey& a, const CategoryStatisticsKey& b) const
{
    if (const int byType = a.type.compareNoCase(b.type); byType != 0)
        return byType < 0;
    return a.classification.compareNoCase(b.classification) < 0;
}

CategoryStatistics countElementCategories(const ADocument& document)
{
    CategoryStatistics counts;
    const CategoryTable& categories = document.getCategoryTable();
    for (const ElementId id : document.elements().all()) {
        const Element& element = *document.getElement(id);
        if (isKind<ElementType>(&element))
            continue;
        const ElementId category = element.getCategoryId();
        if (category.isValid() && category.value() < 0) {
            if (const Category* found = categories.getCategory(category))
                ++counts[{"Category", found->getName()}];
        }
        if (const auto* view = kindCast<DBView>(&element)) {
            if (const char* family = viewFamilyName(view->getViewType()))
                ++counts[{"View Family", family}];
        }
    }
    return counts;
}

std::optional<FilePath> appendCategoryStatistics(const AString& documentTitle, const CategoryStatistics& statistics)
{
    CategoryStatisticsFile& file = statisticsFile();
    if (file.path.empty())
        file.path = AutoName::newFile(AutoName::journalDirectory(), "CategoryStats", "csv");
    std::ofstream stream(file.path.native(), std::ios::app);
    if (!stream) {
        dbgWarn(AString::format("Unable to open %s for writing", file.path.asAString()));
        return std::nullopt;
    }
    if (file.headerPending) {
        stream << "File,Classification Type,Classification,Count\n";
        file.headerPending = false;
    }
    for (const auto& [key, count] : statistics)
        stream << csvField(documentTitle) << "," << csvField(key.type) << "," << csvField(key.classification) << ","
               << count << "\n";
    stream.flush();
    return file.path;
}

} // namespace tlv
