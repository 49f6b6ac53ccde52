#pragma once

#include "Bedrock/Text/AString.h"

namespace tlv::Archive {

enum class Error : int {
    softwareProblem = 101,
    failOScall,
    futureFile,
    corruptHeader,
    corruptData,
    invalidDD,
    badSaveReference,
    wrongUnitSystem,
    failDelayedPropagation,
    userCancelledLoad,
    noViewsToOpen,
    userCancelledSave,
    retryLoad,
    testingExtraction,
    noDataDir_LocalLocal,
    noDataDir_CentralCentral,
    noDataDir_LocalCentral,
    badClassTag,
    badLoadReference,
    badByteCount,
    wydProjectFileOpened,
    failHighestNumberedBackupLock,
    obsoleteGroupFile,
    wrongDevBranch,
    tooManyMissingElements = 126,
    noSeekIndices,
    fabricationModelSaveFail,
    unknownError,
};

/// A code without a name of its own is `softwareProblem`.
Error knownError(Error code);
const char* errorName(Error code);

/// Ends the reading or writing of a model file.
struct Exception {
    Error code;
    AString fileName;
};

} // namespace tlv::Archive
