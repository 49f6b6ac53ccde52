#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"

namespace tlv {

class ADocument;

/// The finishes of the sample house as materials: those that MaterialUpgrade.txt of the installation folder lists,
/// one that it does not, and a "(system)" material; some carry the comments that UMRemoveComments.txt strips.
/// Answers their ids in the order made. Needs no transaction when the document is being built unrecorded.
Arr<ElementId> addHouseMaterials(ADocument& document);

/// The few materials of a project template.
Arr<ElementId> addTemplateMaterials(ADocument& document);

} // namespace tlv
