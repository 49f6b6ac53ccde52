#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "TalvoDB/Elements/Fact.h"

namespace tlv {

class ADocument;

/// Of a symbol whose family is modelled in the project itself.
inline constexpr Fact<bool> familyIsInPlace{"familyIsInPlace"};

namespace FamilyHelper {

/// The loaded family of which all the elements are instances or types; else the invalid id.
ElementId getSelectionFamIdForEditing(const ADocument* document, const Set<ElementId>& elements,
                                      bool* inPlace = nullptr);

} // namespace FamilyHelper
} // namespace tlv
