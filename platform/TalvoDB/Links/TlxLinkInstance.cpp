/*
 * Places a linked model in its host and draws it there. Both graphics entry points go through
 * placed(), which finds the linked document by way of the symbol, asks LinkedModels for its
 * graphics and wraps them in a GInstance carrying this element's transform. The instance itself
 * stores just a position and a plan angle; file and load state belong to the symbol it has as its
 * type.
 */
#include "TlxLinkInstance.h"

#include "DrawKernel/Nodes/GInstance.h"
#include "DrawKernel/Nodes/GRep.h"
#include "DrawKernel/Picks/Pick.h"
#include "ShapeKit/Lengths.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Elements/GeometryFields.h"
#include "TalvoDB/Links/LinkedModels.h"
#include "TalvoDB/Links/TlxLinkSymbol.h"
#include "TalvoDB/Views/DBView.h"

#include <cmath>

namespace tlv {
namespace {

const ElementFactory<TlxLinkInstance> tlxLinkInstanceFactory;

} // namespace

TlxLinkInstance::TlxLinkInstance(const TlxLinkSymbol& symbol, const XYZ& position, double rotation)
    : m_position(position), m_rotation(rotation)
{
    setCategoryId(CAT_TlxLinks);
    setTypeId(symbol.getId());
}

const TlxLinkSymbol* TlxLinkInstance::getSymbol() const
{
    return linked<TlxLinkSymbol>(getTypeId());
}

const Element* TlxLinkInstance::getLinkedElement(const ADocument& host, const Pick& pick)
{
    // Level 0 of the pick is the instance in the host and level 1 the element inside the link, so
    // the second id is looked up in the linked document, never in the host.
    const auto* instance = pick.isInLink() ? host.getElement<TlxLinkInstance>(pick.getElementId()) : nullptr;
    const TlxLinkSymbol* symbol = instance ? instance->getSymbol() : nullptr;
    const ADocument* linked = symbol ? symbol->getOtherADoc(false) : nullptr;
    return linked ? linked->getElement(pick.level(1).elementId) : nullptr;
}

Trf TlxLinkInstance::getTransform() const
{
    // At rotation 0 right is (1, 0, 0) and Z cross right is (0, 1, 0); at a quarter turn they are
    // (0, 1, 0) and (-1, 0, 0), so the frame stays right-handed and upright.
    const XYZ right{std::cos(m_rotation), std::sin(m_rotation), 0};
    return Trf::frame(m_position, right, XYZ::basisZ().cross(right));
}

std::shared_ptr<const GRep> TlxLinkInstance::placed(const DBView* view) const
{
    // The links of a linked model are not shown in its hosts, even where a group of it holds one: such a link may name
    // the linked model itself, whose graphics would then be built inside their own building.
    if (const ADocument* document = getDocument(); document && document->isLinked())
        return nullptr;
    const TlxLinkSymbol* symbol = getSymbol();
    // Passing false keeps drawing from starting a load: an unloaded link simply has no graphics.
    if (!symbol || !symbol->getOtherADoc(false))
        return nullptr;
    // Of the placement, the height alone goes into the request; plan position and rotation come in
    // through the transform below.
    const GNodePtr graphics = LinkedModels::get().getGraphics(symbol->getLinkPath(), view, m_position.z);
    if (!graphics)
        return nullptr;
    auto rep = std::make_shared<GElement>();
    rep->add<GInstance>(graphics, getTransform());
    return rep;
}

std::shared_ptr<const GRep> TlxLinkInstance::getGRep() const
{
    return placed(nullptr);
}

std::shared_ptr<const GRep> TlxLinkInstance::createGraphics(const DBView& view) const
{
    return placed(&view);
}

void TlxLinkInstance::transform(const Trf& trf)
{
    // Position and angle change under one Edit, as together they make up the placement that
    // getTransform() returns.
    const Edit edit(*this);
    m_position = trf.transformPoint(m_position);
    m_rotation = trf.turnInPlan(m_rotation);
}

void TlxLinkInstance::visitFields(FieldVisitor& visit)
{
    Element::visitFields(visit);
    visit("position", m_position);
    visit("rotation", m_rotation);
}

} // namespace tlv
