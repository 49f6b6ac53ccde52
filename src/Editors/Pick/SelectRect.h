#pragma once

#include "Bedrock/Core/Containers.h"

namespace tlv {

class ADocument;
class GRep;
class GView;
struct XYZ;

/// The rubber band between two points of the model, in the document's style of the drag box for a window that takes
/// what it encloses, and of the inverted drag box for one that takes what it crosses. No two of its lines share a
/// pixel.
Owner<GRep> drawSelectRect(const XYZ& p1, const XYZ& p2, bool enclosing, const GView* gView, const ADocument* document);

} // namespace tlv
