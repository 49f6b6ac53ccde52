#include "ArchiveErrors.h"

#include "Bedrock/Diagnostics/DbgWarn.h"

namespace tlv {
namespace {

/// From `softwareProblem` on, one for each number.
constexpr const char* archiveErrorNames[] = {"softwareProblem",
                                             "failOScall",
                                             "futureFile",
                                             "corruptHeader",
                                             "corruptData",
                                             "invalidDD",
                                             "badSaveReference",
                                             "wrongUnitSystem",
                                             "failDelayedPropagation",
                                             "userCancelledLoad",
                                             "noViewsToOpen",
                                             "userCancelledSave",
                                             "retryLoad",
                                             "testingExtraction",
                                             "noDataDir_LocalLocal",
                                             "noDataDir_CentralCentral",
                                             "noDataDir_LocalCentral",
                                             "badClassTag",
                                             "badLoadReference",
                                             "badByteCount",
                                             "wydProjectFileOpened",
                                             "failHighestNumberedBackupLock",
                                             "obsoleteGroupFile",
                                             "wrongDevBranch",
                                             "softwareProblem",
                                             "tooManyMissingElements",
                                             "noSeekIndices",
                                             "fabricationModelSaveFail",
                                             "unknownError"};

Archive::Error knownArchiveError(Archive::Error code)
{
    using enum Archive::Error;
    return code >= softwareProblem && code <= unknownError ? code : softwareProblem;
}

} // namespace

const char* archiveErrorName(Archive::Error code)
{
    return archiveErrorNames[static_cast<int>(knownArchiveError(code)) -
                             static_cast<int>(Archive::Error::softwareProblem)];
}

void throwArchiveException(Archive::Error code, const AString& detail, const AString& fileName,
                           std::source_location where)
{
    code = knownArchiveError(code);
    dbgWarn(AString::format("An ArchiveException %d %hs is raised at line %d of %s%s", static_cast<int>(code),
                            archiveErrorName(code), where.line(), AString(sourceFileName(where)),
                            detail.empty() ? detail : ": " + detail),
            DbgWarnSeverity::Info, where);
    throw Archive::Exception{code, fileName};
}

} // namespace tlv
