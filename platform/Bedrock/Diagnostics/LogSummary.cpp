#include "LogSummary.h"

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Objects/Singleton.h"

#include <atomic>
#include <mutex>

namespace tlv {
namespace {

struct Counts {
    std::mutex mutex;
    Map<std::pair<AString, AString>, std::int32_t> byItemAndKey;
};

std::atomic<int> hiddenScopes{0};

} // namespace

const AString& LogSummary::getDBGWarnOnlyFuncKey()
{
    static const AString key("DBG_WARN");
    return key;
}

void LogSummary::count(const AString& item, const AString& key)
{
    Counts& counts = singleton<Counts>();
    const std::scoped_lock lock(counts.mutex);
    ++counts.byItemAndKey[{item, key}];
}

std::int32_t LogSummary::ItemAccessor::getValue() const
{
    Counts& counts = singleton<Counts>();
    const std::scoped_lock lock(counts.mutex);
    const auto found = counts.byItemAndKey.find({m_item, m_key});
    return found == counts.byItemAndKey.end() ? 0 : found->second;
}

const LogSummary::ItemAccessor& accessDBG_WARNING()
{
    static const LogSummary::ItemAccessor accessor(LogSummary::countItem, LogSummary::getDBGWarnOnlyFuncKey());
    return accessor;
}

WarningsHiddenScope::WarningsHiddenScope()
{
    ++hiddenScopes;
}

WarningsHiddenScope::~WarningsHiddenScope()
{
    --hiddenScopes;
}

bool WarningsHiddenScope::isActive()
{
    return hiddenScopes > 0;
}

Owner<WarningsHiddenScope> tempDisableAllWarningsKeepDumping(bool hide)
{
    return hide ? std::make_unique<WarningsHiddenScope>() : nullptr;
}

} // namespace tlv
