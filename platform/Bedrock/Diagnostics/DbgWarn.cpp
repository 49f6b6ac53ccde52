/*
 * Takes a developer warning from the place that raised it to the log, the listeners and the user,
 * and ends the process when it is fatal or the answer is to abort. `dbgWarn` sets the order:
 * count, interceptor, log, hidden scope, then `showWarning`, where each step may end the matter
 * for those after it. The signal, the interceptors and the silenced places live in one
 * `WarningState` singleton.
 */
#include "DbgWarn.h"
#include "CrashReport.h"

#include "Bedrock/Core/ScopedValue.h"
#include "Bedrock/Objects/Singleton.h"
#include "DbgWarnInfo.h"
#include "DiagnosticAntecedentSetter.h"
#include "LogSummary.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace tlv {
namespace {

struct WarningState {
    Signal<const DbgWarnInfo&> raised;
    Arr<const DbgWarnInterceptor*> interceptors;
    Set<std::pair<AString, int>> silencedPlaces;
    bool reporting = false;
};

AString today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Ten characters and the terminating zero, just what "%F" needs for a four-digit year.
    char text[sizeof "2000-01-01"]{};
    std::strftime(text, sizeof text, "%F", localtime_r(&now, &local));
    return text;
}

DbgWarnInfo describeWarning(const AString& message, DbgWarnSeverity severity, const std::source_location& where)
{
    // The first folder of the path fills `author`: "Bedrock/Core/IdMap.h" gives "Bedrock".
    const AString file(sourceFileName(where));
    return {.severity = severity,
            .message = message,
            .author = file.split(u'/').front(),
            .date = today(),
            .file = file,
            .line = static_cast<int>(where.line()),
            .function = where.function_name(),
            .suppressible = severity != DbgWarnSeverity::Fatal};
}

void logWarning(const DbgWarnInfo& warning)
{
    std::fprintf(stderr, "%s\n", warning.composeWarningMessage(DbgWarnMessageType::OneLine).utf8().c_str());
}

DbgWarnAction showWarning(const DbgWarnInfo& warning)
{
    WarningState& state = singleton<WarningState>();
    // A warning raised by a listener or by the hook while another is being shown stops here, which
    // prevents endless recursion. It has been logged by then, and a fatal one still crashes in
    // `dbgWarn`.
    if (state.reporting)
        return DbgWarnAction::Ignore;
    const ScopedValue reporting(state.reporting, true);
    // Listeners are told before the silenced places are looked up, so they hear of those warnings
    // too.
    state.raised.raise(warning);

    const std::pair place(warning.file, warning.line);
    if (!UIHook::dbgWarn.isInstalled() || state.silencedPlaces.contains(place))
        return DbgWarnAction::Ignore;
    const DbgWarnAction action =
        UIHook::dbgWarn(warning.message, warning.author, warning.date, warning.file, warning.line, warning.function,
                        warning.suppressible, warning.severity);
    if (action == DbgWarnAction::IgnoreAlways)
        state.silencedPlaces.insert(place);
    return action;
}

} // namespace

void dbgWarn(const AString& message, DbgWarnSeverity severity, std::source_location where)
{
    const DbgWarnInfo warning = describeWarning(message, severity, where);
    LogSummary::count(LogSummary::countItem, LogSummary::getDBGWarnOnlyFuncKey());
    // An intercepted warning is counted but neither logged nor shown, and even a fatal one returns
    // here.
    if (DbgWarnInterceptor::intercepts(warning))
        return;
    logWarning(warning);
    if (WarningsHiddenScope::isActive() && severity != DbgWarnSeverity::Fatal)
        return;
    // `showWarning` stands first so that a fatal warning is shown too; the other order would skip
    // the call.
    if (showWarning(warning) == DbgWarnAction::Abort || severity == DbgWarnSeverity::Fatal)
        dbgCrash(where);
}

void dbgCrash(std::source_location where)
{
    const std::string file(sourceFileName(where));
    char reason[512];
    std::snprintf(reason, sizeof reason, "Assertion failed: line %d of %s", static_cast<int>(where.line()),
                  file.c_str());
    // Printed before the report is attempted, so the reason is seen even if no file can be
    // written.
    std::fprintf(stderr, "%s\n", reason);
    const FilePath report = CrashReports::writeCrashReport(reason);
    if (!report.empty())
        std::fprintf(stderr, "The crash report is %s\n", report.c_str());
    std::abort();
}

std::string_view sourceFileName(const std::source_location& where)
{
    // The build publishes each layer as include/<target>/<layer>.
    constexpr std::string_view published = "include/";
    std::string_view path = where.file_name();
    // "x/include/base/Bedrock/Core/IdMap.h" becomes "Bedrock/Core/IdMap.h". With no slash after
    // the target, `npos + 1` wraps to 0 and the path stays whole.
    if (const std::size_t root = path.rfind(published); root != path.npos)
        path.remove_prefix(path.find('/', root + published.size()) + 1);
    return path;
}

AString DbgWarnInfo::composeWarningMessage(DbgWarnMessageType type) const
{
    if (type == DbgWarnMessageType::OneLine)
        return AString::format("DBG_WARN: %s (line %d of %s)", message.replaced("\n", " "), line, file);

    AString text = AString::format("%s\n\nLine %d of %s\nIn %s", message, line, file, function);
    for (const AString& activity : DiagnosticAntecedentSetter::antecedents())
        text += "\nDuring " + activity;
    return text;
}

Signal<const DbgWarnInfo&>& dbgWarnRaised()
{
    return singleton<WarningState>().raised;
}

DbgWarnInterceptor::DbgWarnInterceptor(std::function<bool(const DbgWarnInfo&)> intercept)
    : m_intercept(std::move(intercept))
{
    singleton<WarningState>().interceptors.push_back(this);
}

DbgWarnInterceptor::~DbgWarnInterceptor()
{
    // Removal is by address, so interceptors may end in any order.
    std::erase(singleton<WarningState>().interceptors, this);
}

bool DbgWarnInterceptor::intercepts(const DbgWarnInfo& warning)
{
    const auto& interceptors = singleton<WarningState>().interceptors;
    // Only the newest interceptor is asked; when it declines, the older ones are not tried.
    return !interceptors.empty() && interceptors.back()->m_intercept(warning);
}

} // namespace tlv
