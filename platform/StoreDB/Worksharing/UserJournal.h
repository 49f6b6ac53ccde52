#pragma once

#include "Bedrock/Text/AString.h"

namespace tlv {

/// Works from now on under the name of `user`, and says so in the journal that is being recorded, so that its replay
/// does too. Local copies and central models know users by name.
void workAsUser(const AString& user);

} // namespace tlv
