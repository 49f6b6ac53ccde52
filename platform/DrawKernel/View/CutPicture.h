#pragma once

#include "DrawKernel/Nodes/GGroup.h"
#include "DrawKernel/View/Camera.h"
#include "ShapeKit/Plane.h"

namespace tlv {

/// A copy of what `camera` shows of `contents`, made to be looked at in parallel, as on a sheet: it is cut to the crop
/// and to the positive side of `clipPlanes`, and a perspective is worked into it.
///
/// It is in the coordinates of the camera's frame and keeps the order of depth. A text is kept whole or not at all.
GNodePtr cutPicture(const GNode& contents, const Camera& camera, std::span<const Plane> clipPlanes);

} // namespace tlv
