#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Files/FilePath.h"

namespace tlv {

/// A file or template, and the command that opens it.
struct FileOffer {
    FilePath path;
    CoreId command;
};

Arr<FileOffer> recentFileOffers();
Arr<FileOffer> templateOffers();

} // namespace tlv
