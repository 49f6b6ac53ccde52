/*
 * Builds the label that one view shows for another element, working out its text and place afresh
 * from that element on each call. createGraphics() starts from getLocation(), which adds m_offset
 * to the element's location, and from getLabel(), which reads the value through getLabelHolder().
 * Both reach the element through getTagged(), which may answer null, so each of them has an answer
 * for that case. Moving the tag changes m_offset alone and leaves the element where it is.
 */
#include "IndependentTag.h"

#include "AnnotationType.h"
#include "DrawKernel/Nodes/GCurve.h"
#include "DrawKernel/Nodes/GRep.h"
#include "DrawKernel/Nodes/GText.h"
#include "TagParamControl.h"
#include "TalvoDB/Building/BuildingParams.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Elements/GeometryFields.h"
#include "TalvoDB/Graphics/Styles.h"
#include "TalvoDB/Parameters/CommonParams.h"
#include "TalvoDB/Parameters/ParamTable.h"
#include "TalvoDB/Parameters/ParamText.h"
#include "TalvoDB/Views/DBView.h"

namespace tlv {
namespace {

const ElementFactory<IndependentTag> independentTagFactory;

/// A box with round ends, `straight` long between their centres.
Arr<XYZ> roundedFrame(const XYZ& center, double straight, double radius)
{
    // The right arc runs from -90 to 90 degrees and the left one from 90 to 270, so the points go
    // round counter-clockwise and the straight sides come from joining the arcs and closing the
    // line. With `straight` 4 and `radius` 1 about the origin, the upper side runs from (2, 1) to
    // (-2, 1) and the frame is 6 wide. Swapping the arcs' angles would make the sides cross.
    const XYZ half{straight / 2, 0};
    Arr<XYZ> points = Arc{center + half, radius, -pi / 2, pi / 2}.tessellate();
    const Arr<XYZ> left = Arc{center - half, radius, pi / 2, 3 * pi / 2}.tessellate();
    points.insert(points.end(), left.begin(), left.end());
    return points;
}

} // namespace

IndependentTag::IndependentTag(const AnnotationType& type, ElementId view, ElementId tagged, const XYZ& offset)
    : m_taggedId(tagged), m_offset(offset)
{
    setCategoryId(type.getCategoryId());
    setTypeId(type.getId());
    setOwnerDBView(view);
}

// Tags are not tagged, which also keeps a damaged file from making one the ground of its own position.
const Element* IndependentTag::getTagged() const
{
    const Element* tagged = linked(m_taggedId);
    return isKind<IndependentTag>(tagged) ? nullptr : tagged;
}

ElementId IndependentTag::getLabelParamId() const
{
    // With no valid parameter set as a fact, the label falls back to the mark.
    const ElementId chosen = fact(tagLabelParam);
    return chosen.isValid() ? chosen : Param::mark.getId();
}

const Element* IndependentTag::getLabelHolder() const
{
    const Element* tagged = getTagged();
    return tagged ? findParamHolder(*tagged, getLabelParamId()) : nullptr;
}

AString IndependentTag::getLabel() const
{
    // A missing element and a parameter that neither it nor its type has both leave the holder
    // null, and so end in "?" just as an empty value does.
    const Element* holder = getLabelHolder();
    const ElementId paramId = getLabelParamId();
    const AString label =
        holder ? ParamText(*getParamDef(paramId), *getDocument()).format(holder->getParam(paramId)) : AString();
    return label.empty() ? "?" : label;
}

std::optional<XYZ> IndependentTag::getLocation() const
{
    // Null also when the tagged element has no location of its own. An element at (10, 5) with an
    // offset of (2, 1) puts the label at (12, 6).
    const Element* tagged = getTagged();
    const std::optional<XYZ> anchor = tagged ? tagged->getLocation() : std::nullopt;
    return anchor ? std::optional(*anchor + m_offset) : std::nullopt;
}

GRepPtr IndependentTag::createGraphics(const DBView& view) const
{
    // A location exists only if getTagged() found an element, so `location` has to be tested
    // before the dereference beside it.
    const std::optional<XYZ> location = getLocation();
    if (!location || !view.admits(*getTagged()))
        return nullptr;

    const AString label = getLabel();
    const XYZ center = onAnnotationPlane(*location, view);
    const double height = AnnotationType::textHeightOf(*this, view);

    auto rep = std::make_shared<GElement>(GObjectType::Annotation);
    rep->setStyle(Styles::annotation);
    rep->add<GText>(label, TextPlacement{center, height, HorizontalAlign::Center, VerticalAlign::Middle})
        .setTag(labelTag);
    // The width counts in text heights and the end radius is one height. A label 3 heights wide at
    // height 2 gets a straight part of (3 - 0.8) * 2 = 4.4 and a frame of 4.4 + 2 * 2 = 8.4
    // overall. At 0.8 or less the straight part is 0 and the frame becomes a circle.
    const double straight = std::fmax(GText::widthOf(label) - 0.8, 0) * height;
    GCurve& frame = rep->add<GPolyLine>(roundedFrame(center, straight, height), GPolyLine::Closed);
    frame.setStyle(Styles::symbolic);
    if (m_hasLeader) {
        // Taking the offset off again gives the element's own location. The leader runs to it from
        // the nearest point of the frame, so it does not cross the label.
        const XYZ anchor = onAnnotationPlane(*location - m_offset, view);
        rep->add<GLine>(frame.closestPoint(anchor), anchor).setStyle(Styles::symbolic);
    }
    return rep;
}

void IndependentTag::transform(const Trf& trf)
{
    // Only the shift of the label's middle counts: if it goes from (12, 6) to (15, 6), an offset
    // of (2, 1) becomes (5, 1). Without a location there is nothing to shift, and the offset
    // stays.
    if (const std::optional<XYZ> location = getLocation())
        modify(m_offset, m_offset + trf.transformPoint(*location) - *location);
}

const ParamTable& IndependentTag::parameters() const
{
    static const ParamTable table{bindParam(Param::leader, &IndependentTag::hasLeader, &IndependentTag::setHasLeader)};
    return table;
}

void IndependentTag::visitFields(FieldVisitor& visit)
{
    Element::visitFields(visit);
    visit("tagged", m_taggedId, Link::Parent);
    visit("offset", m_offset);
    visit("leader", m_hasLeader);
}

} // namespace tlv
