#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Core/Err.h"

namespace tlv {

class ADocument;
class ElementType;

/// Accepts the types that an instance of one type can change to: those of the same class and category.
class TypeSymbolPredicate {
public:
    explicit TypeSymbolPredicate(ElementId type) : m_type(type) {}

    bool operator()(const ElementType& candidate) const;
    /// By family and name.
    Arr<ElementId> acceptedTypes(const ADocument& document) const;

private:
    ElementId m_type;
};

/// Gives the elements another type and regenerates; they keep their ids. `BadInput`, with nothing changed, when the
/// type does not suit one of them. Needs a transaction.
Err changeQuoteSymbolIds(const Set<ElementId>& elements, ElementId newType, ADocument& document);

} // namespace tlv
