#pragma once

#include "DrawKernel/Nodes/GGroup.h"
#include "DrawKernel/Nodes/GText.h"

namespace tlv {

/// From the point of a box of text that `align` names to its top left corner, rightwards and upwards.
UV getTextOriginOffsets(TextAlign align, double width, double height);

/// A block of text in the model's units. Each of its lines is a `GText`, tagged with its number from zero.
class GRichText : public GGroup {
public:
    /// Line feeds separate the lines. The alignment holds for the block as a whole.
    GRichText(const AString& text, const TextPlacement& placement);

    TextAlign align() const { return m_placement.align(); }
    /// The top left corner.
    XYZ origin() const;
    const XYZ& right() const { return m_placement.right; }
    const XYZ& up() const { return m_placement.up; }
    double documentWidth() const { return m_width; }
    /// From the top of the first line to the baseline of the last.
    double documentHeight() const { return m_height; }

private:
    TextPlacement m_placement;
    double m_width = 0;
    double m_height = 0;
};

} // namespace tlv
