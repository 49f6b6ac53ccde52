/*
 * Generates one CAT_ id constant per category, negating its listed number.
 */
#pragma once

#include "Bedrock/Core/ElementId.h"

namespace tlv {

#define TLV_CATEGORY(symbol, number, type, parent) inline constexpr ElementId CAT_##symbol{-(number)};
#include "BuiltInCategories.def"
#undef TLV_CATEGORY

} // namespace tlv
