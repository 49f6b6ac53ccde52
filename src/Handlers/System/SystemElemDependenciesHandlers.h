#pragma once

#include "Bedrock/Core/Containers.h"

namespace tlv {

class ADumpContext;

namespace FileUtil {
class TextFile;
}

/// A dump context that writes into `file`, which it takes over and closes when it ends. `file` is empty afterwards.
Owner<ADumpContext> makeDumpContext(Owner<FileUtil::TextFile>& file);

} // namespace tlv
