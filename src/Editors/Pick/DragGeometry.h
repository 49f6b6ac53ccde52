#pragma once

#include "ShapeKit/Plane.h"

#include <optional>

namespace tlv {

class GView;

/// The point of `line` that is nearest to the line of sight through `cursor`. Nothing when the view looks along the
/// line, or the cursor is past its vanishing point.
std::optional<XYZ> placeOnLineNearCursor(const Ray& line, const XYZ& cursor, const GView& view);

} // namespace tlv
