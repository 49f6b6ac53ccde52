#pragma once

#include "Bedrock/Core/NonCopyable.h"

namespace tlv {

/// While one lives the program has halted at an arbitrary point, where the model and its graphics may be half changed.
/// Views then keep the image they have.
class [[nodiscard]] DrawingImproperMeter : NonCopyable {
public:
    DrawingImproperMeter();
    ~DrawingImproperMeter();

    static bool isDrawingImproper();
};

} // namespace tlv
