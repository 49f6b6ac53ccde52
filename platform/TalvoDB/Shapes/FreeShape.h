#pragma once

#include "TalvoDB/Elements/Element.h"

namespace tlv {

/// Geometry that came from outside and belongs to no family.
class FreeShape : public Element {
    TLV_RUNTIME_CLASS(FreeShape, Element);
};

/// Where the type of a coordination model takes its graphics from.
enum class ExternalGraphics { None, File, Service };
inline constexpr Fact<ExternalGraphics> externalGraphicsOfType{"externalGraphics"};

} // namespace tlv
