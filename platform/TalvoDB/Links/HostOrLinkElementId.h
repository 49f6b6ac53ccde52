#pragma once

#include "Bedrock/Core/ElementId.h"

namespace tlv {

/// Names an element of another document.
struct ForeignElemRef {
    ElementId elementId;

    bool isEmpty() const { return !elementId.isValid(); }
    auto operator<=>(const ForeignElemRef&) const = default;
};

/// An element of the document, or one of a model that is linked into it. By default, none.
struct HostOrLinkElementId {
    ElementId hostElementId; ///< The link instance, for an element of a linked model.
    ForeignElemRef linkedElement;

    bool isValid() const { return hostElementId.isValid(); }
    bool isInLink() const { return !linkedElement.isEmpty(); }
    auto operator<=>(const HostOrLinkElementId&) const = default;
};

} // namespace tlv
