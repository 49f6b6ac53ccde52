#pragma once

#include "Bedrock/Text/AString.h"

namespace tlv {

/// What came of loading a linked model.
struct LinkLoadResult {
    enum class Type { Loaded, NotFound, NotOpenable };

    Type type = Type::Loaded;
    AString path;
};

} // namespace tlv
