#pragma once

#include "TalvoDB/Elements/Fact.h"

namespace tlv {

class ADocument;
class PickFilter;

/// Of a document: the family that is being edited in place, among the rest of the model.
inline constexpr Fact<ElementId> editedInPlaceFamily{"editedInPlaceFamily"};

namespace InPlaceFamily {

bool isEditing(const ADocument& document);
/// Allows only the parts of the family that is being edited, and controls.
const PickFilter* getPickFilter();

} // namespace InPlaceFamily

} // namespace tlv
