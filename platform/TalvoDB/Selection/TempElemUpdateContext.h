#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Core/Flags.h"

#include <optional>

namespace tlv {

class GView;

/// What is left out when the temporary elements of a selection are rebuilt.
enum class RestrictTempElemCreation : std::uint32_t {
    None = 0,
    NoControls = 0x1,
    NoDialogBars = 0x20, ///< The option bars stay as they are.
    Default = 0x40,
    Combine = 0x8000,    ///< Keeps only those restrictions of the last rebuild that are named here too.
    KeepStored = 0xffff, ///< The restrictions of the last rebuild.
};
TLV_FLAG_OPERATORS(RestrictTempElemCreation);

/// How much work a rebuild of the temporary elements may do.
enum class ExpensiveUpdatesRestriction : int {
    High = -1, ///< None at all: a bulk operation is under way.
    Low = 0,   ///< As much as goes unnoticed.
    None = 1,  ///< The user has asked for everything.
};

/// Where and how temporary elements are to be rebuilt. What is left out is taken from the active view.
struct TempElemUpdateContext {
    TempElemUpdateContext() = default;
    explicit TempElemUpdateContext(ElementId viewId, const GView* gView = nullptr) : viewId(viewId), gView(gView) {}
    explicit TempElemUpdateContext(RestrictTempElemCreation restriction) : restriction(restriction) {}
    TempElemUpdateContext(ElementId viewId, const GView* gView, RestrictTempElemCreation restriction)
        : viewId(viewId), gView(gView), restriction(restriction)
    {
    }

    std::optional<ElementId> viewId;
    const GView* gView = nullptr;
    RestrictTempElemCreation restriction = RestrictTempElemCreation::Default;
    /// Transient elements of the caller's making, which are to go with the rest.
    const Arr<ElementId>* additionalTempElements = nullptr;
};

} // namespace tlv
