#pragma once

#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Resources/CoreId.h"

#include <utility>

namespace tlv {

class ElementType;

/// The command whose tool creates instances of the type; `CoreId()` when there is none.
CoreId overloadedGetCreateSimilarCommand(const ElementType& type);

/// A service of the document: the type that the tool about to start is asked to create.
class TypeToCreate {
public:
    void request(ElementId type) { m_type = type; }
    /// A request holds for one start.
    ElementId take() { return std::exchange(m_type, {}); }

private:
    ElementId m_type;
};

} // namespace tlv
