#pragma once

#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Resources/ResourceId.h"

namespace tlv {

class ADocument;

/// Asks for a name and keeps the selected elements under it, in the open transaction. False when the user cancels.
bool saveSelectionAsFilter(ADocument& document);

/// Asks for a filter and selects its elements. False when the user cancels.
bool loadSelectionFilter(ADocument& document);

/// Asks for one of the document's filters. Invalid when the user cancels.
ElementId chooseSelectionFilter(const ADocument& document, const ResourceId& title);

} // namespace tlv
