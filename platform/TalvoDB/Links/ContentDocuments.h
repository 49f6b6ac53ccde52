#pragma once

#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Core/GUIDvalue.h"

namespace tlv {

class ADocument;

/// The loaded models that a host shows, known by GUID: the GUID of a loaded model follows from its file, so that it
/// is the same in every run that loads that file.
namespace ContentDocuments {

GUIDvalue guidOf(const ADocument& loaded);
/// Null when no loaded model has the GUID.
ADocument* find(const GUIDvalue& guid);

/// The null GUID when the host has the element, else the GUID of the first loaded model that does; the null GUID
/// also when none does.
GUIDvalue findGUID4ElementId(const ADocument& host, ElementId id);

} // namespace ContentDocuments

} // namespace tlv
