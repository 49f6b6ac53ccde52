#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Resources/ResourceId.h"
#include "Bedrock/Text/AString.h"

namespace tlv::StringUtil {

/// The first `shown` of `items` that are not in `left`, a line each, and then `more` formatted with the number of
/// the rest, when there are any.
AString createAndXMoreString(std::size_t shown, const Set<AString>& items, const Set<AString>& left,
                             const ResourceId& more);

} // namespace tlv::StringUtil
