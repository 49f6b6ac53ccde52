#pragma once

#include "Bedrock/Resources/ResourceId.h"
#include "ShellMFC/Navigation/DynViewMode.h"

namespace tlv {

/// How a navigation mode presents itself.
struct DynViewModeTraits {
    ResourceId cursor;
    ResourceId prompt;
    CoreId undoName;
};

/// A value that is no mode has the traits of `None`.
const DynViewModeTraits& traitsOf(DynViewMode mode);

} // namespace tlv
