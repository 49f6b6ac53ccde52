#pragma once

#include "Bedrock/Resources/CoreId.h"

/// The developer's commands that bring a geometry file into the model as a free shape.
namespace tlv::FreeShapeCmd {

inline constexpr CoreId ImportGeometry{54137};
inline constexpr CoreId ImportMesh{54138};
inline constexpr CoreId ImportGroup{54139};
inline constexpr CoreId ImportFaceSetFromVertices{54141};
inline constexpr CoreId ImportCurvesFromVertices{54144};
inline constexpr CoreId ImportClosedCurvesFromVertices{54145};

} // namespace tlv::FreeShapeCmd
