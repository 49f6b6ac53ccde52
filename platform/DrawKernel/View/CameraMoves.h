#pragma once

#include "DrawKernel/View/Camera.h"

namespace tlv {

// Each of these answers the camera after a move.

/// Eye and target carried along by a rigid motion.
Camera moved(Camera camera, const Trf& motion);

/// Only the window changes: `fixed`, a place on the view plane, keeps its place in the picture.
Camera windowZoomed(Camera camera, const UV& fixed, double factor);

/// The eye comes `factor` times closer to `point`, which keeps its place in the picture.
Camera approached(Camera camera, const XYZ& point, double factor);

/// The same picture, with the view plane passing through `point`. A point behind the eye changes nothing.
Camera focusedOn(Camera camera, const XYZ& point);

/// Turned about `pivot`: by `yaw` about the vertical and by `pitch` about the picture's horizontal, both in radians and
/// counter-clockwise. The pitch stops at straight up and straight down, so that the picture never stands on its head.
Camera turned(const Camera& camera, const XYZ& pivot, double yaw, double pitch);

/// Looking at the same target along `direction`, upright.
Camera facing(Camera camera, const XYZ& direction);

/// Looking the same way, with all of `contents` in a viewport of this width divided by height. A cropped camera shows
/// its crop instead.
Camera fitted(Camera camera, const Outline& contents, double aspect);

/// With the other projection, and what lies on the view plane as large as before.
Camera withPerspective(Camera camera, bool perspective);

/// Whether both look the same way with the same projection.
bool haveSameOrientation(const Camera& a, const Camera& b);

/// Whether everything about the camera is finite, and small and large enough to be drawn.
bool isUsable(const Camera& camera);

} // namespace tlv
