/*
 * Raises archive errors in one place, so that a debug warning goes before the exception.
 */
#include "ArchiveErrors.h"

#include "Bedrock/Diagnostics/DbgWarn.h"

namespace tlv {

void throwArchiveException(Archive::Error code, const AString& detail, const AString& fileName,
                           std::source_location where)
{
    // Done first, so that the warning and the exception carry the same code.
    code = Archive::knownError(code);
    dbgWarn(AString::format("An ArchiveException %d %hs is raised at line %d of %s%s", static_cast<int>(code),
                            Archive::errorName(code), where.line(), AString(sourceFileName(where)),
                            detail.empty() ? detail : ": " + detail),
            DbgWarnSeverity::Info, where);
    // The exception carries the file name but not `detail`, which appears only in the warning.
    throw Archive::Exception{code, fileName};
}

} // namespace tlv
