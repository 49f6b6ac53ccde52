#pragma once

#include "Bedrock/Text/AString.h"

namespace tlv {

/// Replaces each "%XX" by the UTF-8 byte that it stands for. Any other percent sign stays.
AString urlDecode(const AString& text);

} // namespace tlv
