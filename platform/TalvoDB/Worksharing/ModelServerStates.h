#pragma once

namespace tlv {

/// What a central model's store answered. The numbers are fixed: prompts, journals and add-ins rely on them.
enum class ModelServerStates : int {
    Valid = 0,
    NotApplicable = 1,
    OperationFailed = 2,
    Unchanged = 3,
    ModelNotFound = 4,
    ServerFailure = 5,
    ReadOnly = 6,
    FolderNotFound = 7,
    IncompatibleModel = 8,
    Rejected = 9,
    Unknown = 10,
    LockedBySynchronize = 11,
    Locked = 12,
    RequestFailed = 13,
    OlderServer = 14,
    Unauthorized = 15,
    Unauthenticated = 16,
    DiskFull = 17,
    ModelAlreadyExists = 18
};

} // namespace tlv
