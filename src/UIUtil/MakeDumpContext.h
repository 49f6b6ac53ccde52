#pragma once

#include "Bedrock/Diagnostics/ADumpContext.h"
#include "Bedrock/Files/TextFile.h"

namespace tlv {

/// A dump context that takes over an open file, leaving `file` empty.
inline Owner<ADumpContext> makeDumpContext(Owner<FileUtil::TextFile>& file)
{
    return std::make_unique<ADumpContext>(std::move(file));
}

} // namespace tlv
