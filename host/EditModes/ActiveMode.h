#pragma once

#include "Bedrock/Resources/CoreId.h"
#include "Bedrock/Text/AString.h"

namespace tlv {

/// What the active document is in the middle of, such as a paste. The main window shows its toolbar.
struct ActiveMode {
    /// Without a toolbar when it is in the middle of nothing.
    static ActiveMode current();

    CoreId toolbar;
    AString title;
};

} // namespace tlv
