#include "SelectRect.h"

#include "DrawKernel/Nodes/GCurve.h"
#include "DrawKernel/Nodes/GRep.h"
#include "DrawKernel/View/GView.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Categories/CategoryStyles.h"

namespace tlv {

namespace {

/// One pixel in the direction of a side, unless the side is shorter than that.
double pixelAlong(double side)
{
    return side >= 1 ? 1 : side <= -1 ? -1 : 0;
}

} // namespace

Owner<GRep> drawSelectRect(const XYZ& p1, const XYZ& p2, bool enclosing, const GView* gView, const ADocument* document)
{
    const XYZ a = gView->localToPage(p1);
    const XYZ b = gView->localToPage(p2);
    const XYZ besideA{b.x, a.y, a.z};
    const XYZ belowA{a.x, b.y, a.z};
    const XYZ across{pixelAlong(b.x - a.x), 0, 0};
    const XYZ down{0, pixelAlong(b.y - a.y), 0};

    auto band = std::make_unique<GRep>(GObjectType::Annotation);
    const ElementId category = enclosing ? CAT_SysDragBox : CAT_SysDragBoxInverted;
    band->setStyle(CategoryStyles::styleOf(document, category));
    const Segment sides[] = {{a + across, besideA - across}, {b, besideA}, {b - across, belowA}, {a, belowA - down}};
    for (const Segment& side : sides)
        band->add<GLine>(gView->pageToLocal(side.start), gView->pageToLocal(side.end));
    return band;
}

} // namespace tlv
