#pragma once

#include "Bedrock/Core/Containers.h"

namespace tlv {

class GRep;
class GView;
struct XYZ;

/// The rubber band between two points of the model: solid for a window that takes what it encloses, dashed for one that
/// takes what it crosses. No two of its lines share a pixel.
Owner<GRep> drawSelectRect(const XYZ& p1, const XYZ& p2, bool enclosing, const GView* gView);

} // namespace tlv
