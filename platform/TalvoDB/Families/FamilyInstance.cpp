/*
 * Places a symbol in the model, draws it and moves it. The stored position has two readings: with
 * a host wall, x is the distance along the wall and z the height above its foot; without one, it
 * is a point in plan with an offset from the level. `getPlacement` turns either into a transform,
 * on which the graphics, the location and the moves all rest. The stored distance may lie outside
 * the wall, while what is drawn and cut uses the distance kept within it.
 */
#include "FamilyInstance.h"

#include "DrawKernel/Nodes/GInstance.h"
#include "DrawKernel/Nodes/GRep.h"
#include "FamilySymbol.h"
#include "TalvoDB/Building/BuildingParams.h"
#include "TalvoDB/Building/Level.h"
#include "TalvoDB/Building/Wall.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Elements/GeometryFields.h"
#include "TalvoDB/Parameters/ParamTable.h"
#include "TalvoDB/Views/DBView.h"

#include <algorithm>

namespace tlv {
namespace {

const ElementFactory<FamilyInstance> familyInstanceFactory;

GRepPtr placedSymbol(const GNodePtr& symbol, const Trf& placement)
{
    auto rep = std::make_shared<GElement>();
    rep->add<GInstance>(symbol, placement);
    return rep;
}

} // namespace

FamilyInstance::FamilyInstance(const FamilySymbol& symbol, ElementId level, const XYZ& position, double rotation)
    : m_position(position), m_rotation(rotation)
{
    setCategoryId(symbol.getCategoryId());
    setTypeId(symbol.getId());
    setLevelId(level);
}

FamilyInstance::FamilyInstance(const FamilySymbol& symbol, const Wall& host, double distance, double sillHeight)
    : FamilyInstance(symbol, host.getLevelId(), {distance, 0, sillHeight})
{
    setHostId(host.getId());
    setDesignOptionId(host.getDesignOptionId());
}

const FamilySymbol* FamilyInstance::getSymbol() const
{
    return linked<FamilySymbol>(getTypeId());
}

void FamilyInstance::setLinkHost(const HostOrLinkElementId& host)
{
    modify(m_linkHostInstance, host.hostElementId);
    modify(m_linkHostElement, host.linkedElement.elementId);
}

const Wall* FamilyInstance::getHostWall() const
{
    return linked<Wall>(getHostId());
}

// A hosted instance is as deep as its wall is thick, so its graphics follow a change of the wall.
double FamilyInstance::getDepth(const FamilySymbol& symbol) const
{
    const Wall* wall = getHostWall();
    return wall ? wall->getThickness() : symbol.getDepth();
}

double FamilyInstance::keptWithinHost(double distance) const
{
    const Wall* wall = getHostWall();
    const FamilySymbol* symbol = getSymbol();
    if (!wall || !symbol)
        return distance;
    // Half the width plus 0.6 of the wall's thickness stays clear of each end. With a width of 1,
    // a thickness of 0.2 and a length of 4 the margin is 0.62, so 0.1 becomes 0.62 and 3.9 becomes
    // 3.38. The cap at half the length keeps the lower bound from passing the upper, which
    // `std::clamp` requires: in a wall of length 1 everything lands at 0.5.
    const double margin = std::min(symbol->getWidth() / 2 + wall->getThickness() * 0.6, wall->getLength() / 2);
    return std::clamp(distance, margin, wall->getLength() - margin);
}

double FamilyInstance::getDistanceAlongHost() const
{
    return keptWithinHost(m_position.x);
}

bool FamilyInstance::fitsInHost() const
{
    const Wall* wall = getHostWall();
    const FamilySymbol* symbol = getSymbol();
    if (!wall || !symbol)
        return true;
    const double halfWidth = symbol->getWidth() / 2;
    // Tests the stored distance, since the one kept within the host would hide a misfit. The
    // tolerance accepts an opening flush with the end of the wall.
    return m_position.x - halfWidth > -lengthTolerance &&
           m_position.x + halfWidth < wall->getLength() + lengthTolerance;
}

Trf FamilyInstance::getPlacement() const
{
    Trf placement;
    if (const Wall* wall = getHostWall()) {
        placement = wall->getFrame() * Trf::translation({getDistanceAlongHost(), 0, m_position.z});
    } else {
        const XYZ right{std::cos(m_rotation), std::sin(m_rotation), 0};
        // Up crossed with right gives the facing direction: at rotation 0, right is +x and facing
        // is +y.
        placement = Trf::frame(m_position + XYZ{0, 0, Level::elevationOf(*this)}, right, XYZ::basisZ().cross(right));
    }
    // Flipping reverses an axis but leaves the origin, so the instance is mirrored in place. With
    // just one flip the frame is left-handed.
    placement.xAxis *= m_handFlipped ? -1 : 1;
    placement.yAxis *= m_facingFlipped ? -1 : 1;
    return placement;
}

Outline FamilyInstance::getOpening() const
{
    const FamilySymbol* symbol = getSymbol();
    if (!symbol || !symbol->getShape().isOpening())
        return {};
    const double left = getDistanceAlongHost() - symbol->getWidth() / 2;
    // Centred on the distance along the wall: at 2, with a width of 1, a sill of 0.9 and a height
    // of 1.2, it runs from (1.5, 0.9) to (2.5, 2.1).
    return {{left, m_position.z}, {left + symbol->getWidth(), m_position.z + symbol->getHeight()}};
}

GRepPtr FamilyInstance::getGRep() const
{
    const FamilySymbol* symbol = getSymbol();
    return symbol ? placedSymbol(symbol->getGraphics(getDepth(*symbol)).model, getPlacement()) : nullptr;
}

GRepPtr FamilyInstance::createGraphics(const DBView& view) const
{
    const FamilySymbol* symbol = getSymbol();
    const std::optional<PlanRange> range = view.getPlanRange();
    // A view without a plan range shows the model graphics instead of the plan symbol.
    if (!symbol || !range)
        return getGRep();

    const Trf placement = getPlacement();
    // Only the vertical extent at the origin is tested against the range; width and depth play no
    // part.
    const Outline upright{placement.origin, placement.origin + XYZ{0, 0, symbol->getHeight()}};
    // A stair is also seen from the storey that it leads to.
    const bool shown = symbol->getShape().isOpening()                 ? range->cuts(upright)
                       : symbol->getShape().form == FamilyForm::Stair ? range->shows(upright)
                                                                      : range->reachesAboveFloor(upright);
    return shown ? placedSymbol(symbol->getGraphics(getDepth(*symbol)).plan, placement) : nullptr;
}

void FamilyInstance::transform(const Trf& trf)
{
    const XYZ origin = getPlacement().origin;
    const XYZ shift = trf.transformPoint(origin) - origin;
    if (const Wall* wall = getHostWall()) {
        // Only the part of the shift along the wall counts. It starts from the distance as drawn,
        // so a stored value beyond the end is replaced by one within the wall.
        setDistanceAlongHost(keptWithinHost(getDistanceAlongHost() + shift.dot(wall->getLine().direction())));
        return;
    }
    const Edit edit(*this);
    m_position += shift;
    m_rotation = trf.turnInPlan(m_rotation);
}

Err FamilyInstance::regenerate()
{
    // The level follows the wall, which is why the hosted table below binds it without a setter.
    if (const Wall* wall = getHostWall())
        setLevelId(wall->getLevelId());
    return Err::Success;
}

const ParamTable& FamilyInstance::parameters() const
{
    using Self = FamilyInstance;
    // Both tables are built once and shared by all instances, so they hold accessors and no
    // values. The host id decides between them.
    static const ParamTable ofHosted(Element::parameters(),
                                     {bindParam(Param::level, &Element::getLevelId),
                                      bindParam(Param::sillHeight, &Self::getBaseOffset, &Self::setBaseOffset),
                                      bindParam(Param::flipHand, &Self::isHandFlipped, &Self::setHandFlipped),
                                      bindParam(Param::flipFacing, &Self::isFacingFlipped, &Self::setFacingFlipped)});
    static const ParamTable ofFree(Element::parameters(),
                                   {bindParam(Param::level, &Element::getLevelId, &Element::setLevelId),
                                    bindParam(Param::baseOffset, &Self::getBaseOffset, &Self::setBaseOffset),
                                    bindParam(Param::rotation, &Self::getRotation, &Self::setRotation)});
    return getHostId().isValid() ? ofHosted : ofFree;
}

bool FamilyInstance::isValidParam(ElementId parameter, const ParamStorage& value) const
{
    // A level must also resolve to an existing `Level`, because the free placement takes its
    // elevation from it.
    return Element::isValidParam(parameter, value) &&
           (parameter != Param::level.getId() || linked<Level>(value.as<ElementId>()));
}

void FamilyInstance::visitFields(FieldVisitor& visit)
{
    Element::visitFields(visit);
    visit("position", m_position);
    visit("rotation", m_rotation);
    visit("handFlipped", m_handFlipped);
    visit("facingFlipped", m_facingFlipped);
    if (visit.since(ModelFormat::v4)) {
        // Both ids keep their invalid default in earlier formats, which means no link host.
        visit("linkHostInstance", m_linkHostInstance);
        visit("linkHostElement", m_linkHostElement, Link::Foreign);
    }
}

} // namespace tlv
