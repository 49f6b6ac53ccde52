#pragma once

#include "Bedrock/Files/FilePath.h"

#include <optional>

namespace tlv {

/// What the check of a model file finds, from the file itself to the central model of a local copy.
enum class FCModelState {
    Normal = 0,
    Missing = 1,
    Unreadable = 2,
    NotAModel = 3,
    NewerVersion = 4,
    Truncated = 5,
    BadChecksum = 6,
    MissingStream = 7,
    BadElementData = 8,
    BadReference = 9,
    CentralMissing = 10,
    CentralCorrupt = 11,
};

inline constexpr int fcModelStateCount = 12;

/// The state's name, such as "BadChecksum"; none for a value that is no state.
std::optional<const char*> fcModelStateName(int state);

/// Reads the model file as opening would, without opening it: its parts and their checksums, every element, the
/// elements they name and, for a local copy, its central model.
class FCDetectingTask {
public:
    /// `workshared` asks for the central to be checked even when the file does not say it is a local copy.
    static FCModelState runAndGetResult(const FilePath& path, bool workshared);
};

} // namespace tlv
