#pragma once

#include "Samples/SampleHouse.h"

namespace tlv {

struct DebugChecksSample {
    SampleHouse house;      ///< Its east wall is turned by a tenth of a degree.
    ElementId crossedShape; ///< A free shape whose faces cross one another.
};

/// The sample house with what the geometry checks of the debug tools are to find: one wall slightly off the axes, and a
/// free shape that is no valid solid.
DebugChecksSample buildDebugChecksSample(ADocument& document);

} // namespace tlv
