#pragma once

#include "Bedrock/Files/FilePath.h"

namespace tlv::FamilyFileUtils {

/// Moves a file that failed a test out of the tree below `root` into `failureFolder`, in the same folder below it as
/// it had below the root, so that files of one name from different folders stay apart. Replaces nothing: false when
/// a file is there already, the file is not below the root, or it cannot be moved.
bool moveBadFilesOut(const FilePath& file, const FilePath& root, const FilePath& failureFolder);

} // namespace tlv::FamilyFileUtils
