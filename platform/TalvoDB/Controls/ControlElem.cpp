/*
 * Holds what grips share: the tie to the controlled element, the way into a view, and the drawing
 * as a single point that carries the command. The element is kept by id and looked up at each use,
 * and the place comes from the subclass's getOrigin(), so both adding and drawing stop when that
 * has nothing to give.
 */
#include "ControlElem.h"

#include "DrawKernel/Nodes/GPoint.h"
#include "DrawKernel/Nodes/GRep.h"
#include "TalvoDB/Document/ADocument.h"

namespace tlv {
namespace {

struct GripLook {
    PointShape shape;
    float sizeInPixels;
    Color fill;
};

/// By `GripKind`.
constexpr GripLook gripLooks[] = {
    {PointShape::Dot, 12, Color::rgb(0x1565d8)},
    {PointShape::Diamond, 14, Color::rgb(0x1565d8)},
    {PointShape::Dot, 15, Color::rgb(0xf08a1c)},
};

} // namespace

ControlElem::ControlElem(const Element& controlled, CoreId command, GripKind kind)
    : m_home(controlled.getDocument()), m_controlledId(controlled.getId()), m_command(command), m_kind(kind)
{
    setTransientBeforeAddingToDocument();
}

void ControlElem::add(ADocument& document, Owner<ControlElem> control, ElementId view, Arr<ElementId>* controlIds)
{
    // The control is destroyed here and no id is appended, so callers can offer grips without
    // checking first whether they apply.
    if (!control->getOrigin())
        return;
    // The view has to be set before the next statement, which gives the control away.
    control->setOwnerDBView(view);
    controlIds->push_back(document.addElement(std::move(control)));
}

Element* ControlElem::getControlled() const
{
    return m_home ? m_home->getElement(m_controlledId) : nullptr;
}

GRepPtr ControlElem::createGraphics(const DBView&) const
{
    const std::optional<XYZ> origin = getOrigin();
    if (!origin)
        return nullptr;
    auto rep = std::make_shared<GElement>(GObjectType::Annotation);
    // Indexed by the enum's value, so the table must keep the order of GripKind: PushPull is 1 and
    // gets the 14 pixel diamond. A new kind needs a row of its own.
    const GripLook& look = gripLooks[static_cast<int>(m_kind)];
    rep->add<GPoint>(*origin, look.shape, look.sizeInPixels)
        .setStyle({.line = Color::rgb(0xffffff), .fill = look.fill, .shaded = false})
        .makeControl(m_command.value())
        .setTag(0);
    return rep;
}

void ControlElem::visitFields(FieldVisitor& visit)
{
    Element::visitFields(visit);
    visit("controlled", m_controlledId, Link::Parent);
}

} // namespace tlv
