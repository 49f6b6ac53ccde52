#pragma once

#include "Bedrock/Core/Expected.h"
#include "Bedrock/Text/AString.h"

namespace tlv {

class FilePath;

// These open the model that the command line names, with its first views, and journal that.

/// As the Open command does: it asks and reports through dialogs, and notes the file among the recent ones.
void openModelForUser(const FilePath& path);
/// The error is for the user.
Expected<void, AString> openModelSilently(const FilePath& path);

} // namespace tlv
