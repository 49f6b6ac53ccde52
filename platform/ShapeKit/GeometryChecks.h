#pragma once

#include "ShapeKit/Geometry.h"

#include <string>

namespace tlv {

/// What a solid is meant to be. A void is closed like a solid, with its faces looking inwards.
enum class GeomValidationType { Sheet = 0, Solid = 1, Void = 2 };

/// Solids and voids must be closed; a sheet may be open.
constexpr bool closedGeomValidationType(GeomValidationType type)
{
    return type != GeomValidationType::Sheet;
}

/// Faces that merely touch, other than along an edge that they share, count as crossing unless borderline
/// intersections are allowed.
struct GeomValidationOptions {
    GeomValidationType type = GeomValidationType::Solid;
    bool allowBorderlineIntersections = true;
    bool checkForShortEdges = true;
};

/// What a validation found, one line a problem.
struct GeomValidationInfo {
    std::vector<std::string> problems;
};

/// Edges shorter than this, in feet, are reported as short.
inline constexpr double shortEdgeLength = 1.0 / 256;

/// The centre of the volume, by the divergence theorem; the centre of the box around it when the volume is zero.
XYZ computeCentroid(const Geometry& solid);

/// Whether the solid is what `options` asks for. Every problem found is added to `info`, which may be null.
bool debugValidate(const Geometry& solid, const GeomValidationOptions& options, GeomValidationInfo* info);

/// "Plane": every face of a solid is planar.
const char* getSurfTypeStr(int surfaceType);

} // namespace tlv
