#pragma once

#include "TalvoDB/Elements/Element.h"

namespace tlv {

/// Stands in for an element of a workset that is not open.
class Surrogate : public Element {
    TLV_RUNTIME_CLASS(Surrogate, Element);

public:
    explicit Surrogate(ElementId original = {});

    ElementId getOriginalId() const;
    bool isOriginalAvailable() const;
    /// False when the document does not hold the element.
    bool openWorkset() const;
};

} // namespace tlv
