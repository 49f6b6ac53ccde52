#pragma once

#include "Bedrock/Core/Expected.h"
#include "Bedrock/Text/AString.h"

namespace tlv {

class FilePath;

/// Opens the model that the command line names, with its first views, and journals that. The error is for the user.
Expected<void, AString> openModelAtStart(const FilePath& path);

} // namespace tlv
