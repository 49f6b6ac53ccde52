#pragma once

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Events/Signal.h"
#include "Bedrock/Hooks/UIIFun.h"

namespace tlv {

enum class DbgWarnAction : int {
    Abort = 0,        ///< End the process here, for the debugger or a core dump.
    Ignore = 1,       ///< Carry on.
    IgnoreAlways = 2, ///< Carry on, and show this warning no more in this run.
};

enum class DbgWarnMessageType : int {
    Full = 0,    ///< Several lines, for the assertion dialog and issue reports.
    OneLine = 1, ///< For logs.
};

/// The record of one debug warning.
struct DbgWarnInfo {
    DbgWarnSeverity severity = DbgWarnSeverity::Warn;
    AString message;
    AString author; ///< Who answers for the warning: the layer that raised it.
    AString date;   ///< When it was raised.
    AString file;
    int line = 0;
    AString function;
    bool suppressible = true;

    /// Written by whoever shows the warning.
    mutable DbgWarnAction action = DbgWarnAction::Ignore;

    AString composeWarningMessage(DbgWarnMessageType type = DbgWarnMessageType::Full) const;
};

/// Shows a warning and answers what to do about it. It is given the fields of `DbgWarnInfo` in their order,
/// the severity last. Without it, and for a warning raised while one is shown, the warning is only logged.
TLV_UIIFUN(dbgWarn,
           DbgWarnAction(const AString& message, const AString& author, const AString& date, const AString& file,
                         int line, const AString& function, bool suppressible, DbgWarnSeverity severity))

namespace CustomHandling {

/// When set, the user interface hands warnings to this function in place of the assertion dialog.
inline void (*pCustomDiagnosticsHandler)(const DbgWarnInfo&) = nullptr;

} // namespace CustomHandling

/// Raised for each warning before it is shown; the journal listens.
Signal<const DbgWarnInfo&>& dbgWarnRaised();

/// While it lives, the newest interceptor sees each warning first. One that it answers true for goes no further.
class DbgWarnInterceptor : NonCopyable {
public:
    explicit DbgWarnInterceptor(std::function<bool(const DbgWarnInfo&)> intercept);
    ~DbgWarnInterceptor();

    static bool intercepts(const DbgWarnInfo& warning);

private:
    std::function<bool(const DbgWarnInfo&)> m_intercept;
};

} // namespace tlv
