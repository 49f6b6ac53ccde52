#pragma once

#include "Bedrock/Diagnostics/DebugModes.h"
#include "ShapeKit/XYZ.h"

namespace tlv {

/// How far one key press, wheel notch or button click of the dynamic view tool moves the camera.
struct DynViewDialogBaseStatic {
    /// In feet.
    static constexpr double getDistanceInterval() { return 2; }
    /// In radians.
    static constexpr double getAngleInterval() { return radians(5); }
    /// As a share of the window's height.
    static constexpr double getSheetDistanceInterval() { return 0.1; }
};

namespace DebugModes {
extern DebugMode EnableRotationInAnyView;
}

} // namespace tlv
