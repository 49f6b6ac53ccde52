#include "ControlElem.h"

#include "DrawKernel/Nodes/GRep.h"
#include "TalvoDB/Document/ADocument.h"

namespace tlv {
namespace {

constexpr GStyle gripStyle{.line = Color::rgb(0xffffff), .fill = Color::rgb(0x1565d8), .shaded = false};
constexpr GStyle ringGripStyle{.line = gripStyle.fill, .fill = gripStyle.fill, .shaded = false};

float gripSizeFor(PointShape shape)
{
    return shape == PointShape::Dot ? 13 : 17;
}

} // namespace

ControlElem::ControlElem(const Element& controlled, CoreId command, PointShape shape)
    : m_home(controlled.getDocument()), m_controlledId(controlled.getId()), m_command(command), m_shape(shape)
{
    setTransientBeforeAddingToDocument();
}

void ControlElem::add(ADocument& document, Owner<ControlElem> control, ElementId view, Arr<ElementId>* controlIds)
{
    if (!control->getOrigin())
        return;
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
    rep->add<GPoint>(*origin, m_shape, gripSizeFor(m_shape))
        .setStyle(m_shape == PointShape::Ring ? ringGripStyle : gripStyle)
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
