#pragma once

#include "Bedrock/Objects/AObject.h"

#include <memory>

namespace tlv {

/// The user's clipboard, and the one that code uses so as to leave the user's alone.
enum class ClipboardType : int { None = -1, User = 0, Programmatic = 2 };

/// Where elements go that are pasted without being placed by hand.
enum class PasteAlignedMode : int {
    SamePlace,   ///< Exactly where they were copied from.
    CurrentView, ///< Straight above or below that, on the level of a plan.
    Level,       ///< Likewise, on a given level.
};

/// What pasted elements keep of their originals, beyond what they always do.
struct PreservationFlags {
    bool pins = false;
};

/// What a clipboard holds. Each kind is pasted by the `CuttingEnvironmentUI` that is registered for its class.
/// It is always held by a shared pointer.
class CuttingEnvironment : public AObject, public std::enable_shared_from_this<CuttingEnvironment> {
    TLV_RUNTIME_CLASS(CuttingEnvironment, AObject);
};

} // namespace tlv
