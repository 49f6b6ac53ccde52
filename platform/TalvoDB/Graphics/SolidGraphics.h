#pragma once

#include "DrawKernel/Nodes/GGroup.h"
#include "ShapeKit/Geometry.h"

namespace tlv {

/// How the faces of a solid look.
struct Finish {
    Color color;
    double jointSpacing = 0;         ///< Between boards or seams; zero for a plain surface.
    XYZ jointNormal = XYZ::basisZ(); ///< Joints are where planes with this normal cross the faces.
};

/// Each adds a solid to `group`, tags its faces and edges upwards from `firstTag` and returns the next free tag.
/// A face or edge has the same tag in both, so a pick made in a plan holds in a model view.
int addShadedSolid(GGroup& group, const Geometry& solid, const Finish& finish, int firstTag = 0);

/// The solid cut at the height `cut` and seen from above.
int addPlanOfSolid(GGroup& group, const Geometry& solid, const Finish& finish, double cut, int firstTag = 0);

} // namespace tlv
