#pragma once

#include "Bedrock/Core/Containers.h"
#include "ShapeKit/Geometry.h"
#include "TalvoDB/Families/FamilyShape.h"

namespace tlv {

inline constexpr Color glassColor = Color::rgb(0x8fbcd4, 150);

struct FamilyPart {
    Geometry solid;
    Color color;
};

/// The solids that a shape is made of. A tree's are its trunk alone.
Arr<FamilyPart> partsOf(const FamilyShape& shape);

/// The width of the frame around a door or window, and the number of its leaves or panes.
double frameWidthOf(const FamilyShape& opening);
int leafCountOf(const FamilyShape& opening);

} // namespace tlv
