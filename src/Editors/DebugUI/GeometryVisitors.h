#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "ShapeKit/GeometryChecks.h"

#include <cstdint>

namespace tlv {

class ADocument;
class GNode;

/// The area of one face of a solid, or the total of its faces.
struct AreaRecord {
    enum Kind : std::uint32_t { FaceArea = 1, GeometryArea = 2 };

    std::uint32_t kind;
    double area;
    int surfaceType;        ///< 0 for the total
    std::int32_t faceIndex; ///< -1 for the total
};

/// Each measures the solids, voids and sheets below `node` that have an edge and at least two faces, in order.
Arr<XYZ> computeCentroids(const GNode& node);
Arr<double> computeVolumes(const GNode& node);
/// A record for each face of each such geometry, followed by its total.
Arr<AreaRecord> computeSurfaceAreas(const GNode& node);

enum class ValidationResult { NoProblem = 0, ProblemsReported = 1, NoDocument = 5 };

/// Validates the model geometry of each element and tells the developer what was found.
ValidationResult validateElementGeometry(ADocument* document, const Arr<ElementId>& ids,
                                         const GeomValidationOptions& options);

} // namespace tlv
