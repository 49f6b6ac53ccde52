#pragma once

#include "ShapeKit/Lengths.h"
#include "TalvoDB/Parameters/ParamDef.h"

namespace tlv {

/// Nothing that is built is smaller or larger than these, and nothing stands further from the origin.
inline constexpr double shortestLength = millimeters(1);
inline constexpr double longestLength = meters(30'000);

constexpr bool isBuildableLength(double length)
{
    return length >= shortestLength && length <= longestLength;
}

/// The parameters of the building's elements and of their annotation.
namespace Param {

extern const ParamDef name;
extern const ParamDef level;
extern const ParamDef elevation;
extern const ParamDef baseOffset;
extern const ParamDef sillHeight;
extern const ParamDef flipHand;
extern const ParamDef flipFacing;

extern const ParamDef length;
extern const ParamDef width;
extern const ParamDef depth;
extern const ParamDef height;
extern const ParamDef thickness;
extern const ParamDef gableHeight;
extern const ParamDef span;
extern const ParamDef slope;
extern const ParamDef rotation;
extern const ParamDef area;
extern const ParamDef volume;
extern const ParamDef jointSpacing;

extern const ParamDef text;
extern const ParamDef textSize;
extern const ParamDef leader;
extern const ParamDef showLabel;
extern const ParamDef cutHeight;
extern const ParamDef sheetNumber;
extern const ParamDef detailNumber;
extern const ParamDef viewAnchor;
/// The view that a viewport shows.
extern const ParamDef viewportView;

} // namespace Param
} // namespace tlv
