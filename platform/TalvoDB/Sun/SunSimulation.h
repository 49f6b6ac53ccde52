#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"

#include <optional>

namespace tlv {

class ADocument;

/// The frames that an animation shows in place of the studies' stored ones: outside transactions, undo and files,
/// until the animation stops and stores the last one.
namespace SunSimulation {

void setFrame(ADocument& document, ElementId study, double frame);
void reset(ADocument& document, ElementId study);
std::optional<double> frameOf(const ADocument& document, ElementId study);

} // namespace SunSimulation

} // namespace tlv
