#pragma once

#include "DrawKernel/Nodes/GGroup.h"
#include "ShapeKit/Trf.h"

namespace tlv {

class DBView;
class Viewport;

/// The title of a viewport: its number in a bubble, the view's name over a line, and the scale under it. It is drawn
/// where it stands on the sheet, as a part of the viewport's graphics that is picked by its own tag.
class GViewportLabel final : public GGroup {
public:
    GViewportLabel(const Viewport& viewport, const DBView& view);

    /// From the label's graphics to the sheet. They are made in place, so this is no move at all; a value typed over
    /// the title is placed with it all the same.
    void computeTrf(Trf& trf) const { trf = Trf(); }
};

} // namespace tlv
