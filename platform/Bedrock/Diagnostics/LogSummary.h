#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/NonCopyable.h"
#include "Bedrock/Text/AString.h"

#include <cstdint>

namespace tlv {

/// Counts what the program reported during the run, by item and key, from the start of the process.
namespace LogSummary {

/// The key under which every debug warning and every journal error is counted, also those that a scope hides.
const AString& getDBGWarnOnlyFuncKey();

/// Adds one to the count of the item under the key. Any thread may call this.
void count(const AString& item, const AString& key);

/// Reads one count.
class ItemAccessor {
public:
    ItemAccessor(AString item, AString key) : m_item(std::move(item)), m_key(std::move(key)) {}

    std::int32_t getValue() const;

private:
    AString m_item;
    AString m_key;
};

/// The item that every report adds to.
inline constexpr const char* countItem = "Count";

} // namespace LogSummary

/// The number of debug warnings and journal errors so far. A batch test reads it before and after a file: a
/// difference means that the file raised some.
const LogSummary::ItemAccessor& accessDBG_WARNING();

/// While one lives, debug warnings are not shown to anybody; they are still written to the log and counted.
class [[nodiscard]] WarningsHiddenScope : NonCopyable {
public:
    WarningsHiddenScope();
    ~WarningsHiddenScope();

    static bool isActive();
};

/// With `hide` false nothing changes: the scope that comes back is empty.
Owner<WarningsHiddenScope> tempDisableAllWarningsKeepDumping(bool hide);

} // namespace tlv
