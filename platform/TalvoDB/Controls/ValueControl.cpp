/*
 * Draws values that can be pressed and typed over. The text carries the EditValue command and the
 * tag textTag, and whatever else is drawn with it is unpickable. A wall's length is laid out anew
 * from the wall's frame and the view, whereas a tag's label is copied from the graphics that the
 * tag itself makes.
 */
#include "ValueControl.h"

#include "Bedrock/Resources/ControlCommandIds.h"
#include "DrawKernel/Nodes/GCurve.h"
#include "DrawKernel/Nodes/GRep.h"
#include "DrawKernel/Nodes/GText.h"
#include "TalvoDB/Annotation/AnnotationType.h"
#include "TalvoDB/Annotation/IndependentTag.h"
#include "TalvoDB/Building/Wall.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Graphics/Styles.h"
#include "TalvoDB/Units/AUnits.h"
#include "TalvoDB/Views/DBView.h"

namespace tlv {
namespace {

constexpr GStyle valueStyle{.line = Color::rgb(0x1565d8), .shaded = false};
constexpr double lengthTextPixels = 10;
constexpr float haloPixels = 2.5;

// In millimetres on paper.
constexpr double dimensionClearance = 4;
constexpr double dimensionOvershoot = 1;

// Both kinds of control draw their text through this, so that a press on either runs the same
// command and reports the same tag.
void addValue(GRep& rep, const AString& text, const TextPlacement& placement)
{
    rep.add<GText>(text, placement)
        .setStyle(valueStyle)
        .makeControl(ControlCmd::EditValue.value())
        .setTag(ValueControl::textTag);
}

/// Keeps a text legible over whatever lies behind it.
void addHalo(GRep& rep, const AString& text, TextPlacement placement)
{
    placement.spread = haloPixels;
    rep.add<GText>(text, placement).setStyle({.line = Styles::paper}).setFlag(GNodeFlag::Unpickable);
}

/// An upright text that reaches away from `anchor` to the side that `away` points to in a plan.
TextPlacement lengthTextPlacement(const XYZ& anchor, const XYZ& away)
{
    // Components up to this size count as not leaning to that side, which centres the text in that
    // direction. For `away` (1, 0, 0) the text is left-aligned and vertically in the middle; for
    // (0, -1, 0) it is centred and hangs below the anchor by its top; for (0, 0, 1) it is centred
    // and stands on its baseline.
    constexpr double slanted = 0.3;
    return {.anchor = anchor,
            .height = lengthTextPixels,
            .horizontal = away.x > slanted    ? HorizontalAlign::Left
                          : away.x < -slanted ? HorizontalAlign::Right
                                              : HorizontalAlign::Center,
            .vertical = away.y < -slanted                      ? VerticalAlign::Top
                        : away.y > slanted || away.z > slanted ? VerticalAlign::Baseline
                                                               : VerticalAlign::Middle,
            .screenSized = true};
}

} // namespace

ValueControl::ValueControl(const Element& controlled) : ControlElem(controlled, ControlCmd::EditValue) {}

std::optional<XYZ> ValueControl::getOrigin() const
{
    return getControlled() ? getControlled()->getLocation() : std::nullopt;
}

WallLengthControl::WallLengthControl(const Wall& wall) : ValueControl(wall) {}

GRepPtr WallLengthControl::createGraphics(const DBView& view) const
{
    const Wall* wall = kindCast<Wall>(getControlled());
    if (!wall)
        return nullptr;

    // A plan has the dimension to the right of the wall, and any other view above it.
    const bool inPlan = view.getPlanRange().has_value();
    const Trf frame = wall->getFrame();
    const XYZ away = inPlan ? -frame.yAxis : frame.zAxis;
    // In a plan the dimension is measured off from the wall's face, half the thickness from its
    // axis; elsewhere from its top, a full height above the origin.
    const XYZ start = inPlan ? onAnnotationPlane(frame.origin, view) + away * wall->getThickness() / 2
                             : frame.origin + away * wall->getHeight();
    const XYZ run = frame.xAxis * wall->getLength();
    // Converted through the view, so that the clearances keep their size on paper at any scale of
    // the view.
    const XYZ gap = away * view.fromPaper(dimensionClearance);
    const XYZ overshoot = away * view.fromPaper(dimensionOvershoot);

    // The units come from the control's own document, so it must have been added to one before it
    // is drawn.
    const AString length = AUnits(*getDocument()).formatLength(wall->getLength());
    // The text is anchored at mid-length, 4 + 2 * 1 = 6 mm on paper from the wall: 2 mm beyond the
    // dimension line.
    const TextPlacement placement = lengthTextPlacement(start + run / 2 + gap + overshoot * 2, away);

    auto rep = std::make_shared<GElement>(GObjectType::Annotation);
    // The halo is the same text with a spread, in the same place. It goes in before the value that
    // is to be read over it.
    addHalo(*rep, length, placement);
    addValue(*rep, length, placement);
    GGroup& lines = rep->addGroup(valueStyle);
    // Leaves the text as the only part that answers a press.
    lines.setFlag(GNodeFlag::Unpickable);
    lines.add<GLine>(start + gap, start + run + gap);
    // At each end a short line runs from 1 to 5 mm off the wall, and so passes the dimension line,
    // which is at 4 mm, by 1 mm.
    for (const XYZ& end : {start, start + run})
        lines.add<GLine>(end + overshoot, end + gap + overshoot);
    return rep;
}

TagLabelControl::TagLabelControl(const IndependentTag& tag) : ValueControl(tag) {}

GRepPtr TagLabelControl::createGraphics(const DBView& view) const
{
    // The tag's graphics are made afresh for this view, so the text and its placement match what
    // the tag shows there. A tag that is gone, or has no label text in this view, leaves the
    // control without graphics.
    const GRepPtr ofTag = getControlled() ? getControlled()->createGraphics(view) : nullptr;
    const GNode* node = ofTag ? ofTag->findNode(IndependentTag::labelTag) : nullptr;
    const GText* label = node ? node->as<GText>() : nullptr;
    if (!label)
        return nullptr;
    auto rep = std::make_shared<GElement>(GObjectType::Annotation);
    // No halo is added, since this text lies exactly over the label.
    addValue(*rep, label->text(), label->placement());
    return rep;
}

} // namespace tlv
