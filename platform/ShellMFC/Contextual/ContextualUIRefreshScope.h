#pragma once

#include "Bedrock/Core/NonCopyable.h"
#include "Bedrock/Diagnostics/DebugModes.h"

namespace tlv {

/// Holds back refreshes of the contextual toolbar; the end of the outermost scope makes up for them with one.
class [[nodiscard]] ContextualUIRefreshScope : NonCopyable {
public:
    explicit ContextualUIRefreshScope(bool refreshInAnyCase = false);
    ~ContextualUIRefreshScope();

    /// Whether a scope is open. If so the refresh is noted, and the caller leaves it.
    static bool deferRefresh();
};

namespace DebugModes {

/// Updates the option bars and the contextual toolbar at each change, not once at idle.
extern DebugMode ContextualUISyncUpdate;

} // namespace DebugModes
} // namespace tlv
