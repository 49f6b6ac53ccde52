#pragma once

#include "Bedrock/Core/ElementId.h"
#include "DrawKernel/Nodes/GStyle.h"

#include <optional>

namespace tlv {

/// What replaces the own style of the elements that an edit mode works on. What is not set stays as it is.
class GMultiStyleOverrider {
public:
    static constexpr ElementId solidFillPatternId{-3000013};

    void setPenNumber(int pen) { penNumber = pen; }

    std::optional<int> penNumber; ///< The weight of lines, in pixels.
    std::optional<Color> color;
    ElementId linePatternId;
    ElementId fillPatternId;
    ElementId materialId;
};

} // namespace tlv
