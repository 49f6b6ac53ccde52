#pragma once

#include "DrawKernel/Nodes/GPoint.h"
#include "DrawKernel/Nodes/GText.h"
#include "DrawKernel/Nodes/GVisitor.h"

#include <algorithm>

namespace tlv {

/// What an index of graphics needs to know of one element's. Symbols are taken as plain geometry, and are not looked
/// into.
class GraphicsSurvey final : GVisitor {
public:
    explicit GraphicsSurvey(const GNode& graphics) { traverse(graphics); }

    bool standsForElement = false;
    bool hasControl = false;
    /// The most pixels by which a marker or a screen-sized text reaches beyond the outline.
    double pixelReach = 0;

private:
    bool enter(const GNode& node, const GContext& context) override
    {
        if (context.hasFlag(GNodeFlag::Unpickable))
            return false;
        hasControl |= context.hasFlag(GNodeFlag::Control);
        standsForElement |= !isGroupType(node.getGNodeType()) && !context.hasFlag(GNodeFlag::Control);
        return true;
    }

    bool enterInstance(const GInstance&, const GContext& context) override
    {
        return context.hasFlag(GNodeFlag::Control);
    }

    void visitPoint(const GPoint& point, const GContext&) override { reach(point.sizeInPixels()); }

    void visitText(const GText& text, const GContext&) override
    {
        if (text.placement().screenSized) {
            for (const UV& corner : text.extent())
                reach(corner.length());
        }
    }

    void reach(double pixels) { pixelReach = std::max(pixelReach, pixels); }
};

} // namespace tlv
