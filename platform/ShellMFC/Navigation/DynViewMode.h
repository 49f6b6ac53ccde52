#pragma once

namespace tlv {

/// What dragging does in the dynamic view tool.
enum class DynViewMode : int {
    Pan = 0,
    Zoom = 1,
    Rotate = 2,
    Dolly = 3,
    Turn = 4,
    ForwardBack = 5,
    /// Sums up a drag that used several modes.
    Mixed = 6,
    ViewSlide = 7,
    ViewInOut = 8,
    /// An action rather than a state: the mode stays as it was.
    ViewRecenter = 9,
    None = 10,
};

enum class DynViewDirection : int { Up = 0, Down = 1, Left = 2, Right = 3, Forward = 4, Backward = 5 };

} // namespace tlv
