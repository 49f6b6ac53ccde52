/*
 * Turns archive error codes into names that can be shown or logged. A code is first brought into
 * the range of the enumeration, and its distance from `softwareProblem` then picks the name from a
 * table. The table must therefore keep the order and the gaps of the enumeration: a new enumerator
 * needs an entry at the matching place.
 */
#include "ArchiveException.h"

namespace tlv::Archive {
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

} // namespace

Error knownError(Error code)
{
    using enum Error;
    // The enumeration can hold any int, such as one cast from a number. 100 and 130 lie outside
    // 101 to 129 and become `softwareProblem`, which keeps the table index in bounds.
    return code >= softwareProblem && code <= unknownError ? code : softwareProblem;
}

const char* errorName(Error code)
{
    // `badClassTag` is 118, so its index is 17. The number 125 has no enumerator; its entry, at
    // index 24, repeats "softwareProblem" so that `tooManyMissingElements`, 126, stays at index
    // 25.
    return archiveErrorNames[static_cast<int>(knownError(code)) - static_cast<int>(Error::softwareProblem)];
}

} // namespace tlv::Archive
