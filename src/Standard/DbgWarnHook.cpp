#include "Bedrock/Diagnostics/DbgWarnInfo.h"
#include "TalvoUI/Dialog/AssertDialog.h"

namespace tlv {
namespace {

DbgWarnAction showDbgWarn(const AString& message, const AString& author, const AString& date, const AString& file,
                          int line, const AString& function, bool suppressible, DbgWarnSeverity severity)
{
    DbgWarnInfo warning{severity, message, author, date, file, line, function, suppressible};
    if (CustomHandling::pCustomDiagnosticsHandler)
        CustomHandling::pCustomDiagnosticsHandler(warning);
    else
        AssertDialog(warning).showModal();
    return warning.action;
}

const UIIFunInstallation dbgWarnHook(UIHook::dbgWarn, showDbgWarn);

} // namespace
} // namespace tlv
