#pragma once

#include "TalvoDB/Elements/Fact.h"

/// Of elements whose shape is drawn as a sketch.
namespace tlv::SketchFacts {

inline constexpr Fact<bool> canHaveSketch{"canHaveSketch"};
inline constexpr Fact<ElementId> sketchId{"sketchId"};

} // namespace tlv::SketchFacts
