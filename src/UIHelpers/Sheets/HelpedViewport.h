#pragma once

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "TalvoDB/Views/Viewport.h"

namespace tlv {

/// The element of a helper that is registered for viewports; null, with a warning, if it is none.
inline const Viewport* helpedViewport(const Element* element)
{
    const auto* viewport = kindCast<Viewport>(element);
    if (!viewport)
        dbgWarn("Where is the Viewport?");
    return viewport;
}

} // namespace tlv
