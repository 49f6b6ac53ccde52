/*
 * Builds a wall as an elevation, drawn with x along the wall and y up, that is cut by its inserts'
 * openings, given its gable and then lofted between the two sides. Corners with other walls are
 * stored on both walls as a neighbour id and a mitre. regenerate() recomputes the mitres of this
 * wall and its neighbours, and createSolid() only reads the stored values, so after a change to a
 * line or thickness the corners fit once regenerate() has run.
 */
#include "Wall.h"

#include "BuildingParams.h"
#include "ShapeKit/Geometry.h"
#include "ShapeKit/Trf.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Debug/TempGeometry.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Elements/GeometryFields.h"
#include "TalvoDB/Families/FamilyInstance.h"
#include "TalvoDB/Graphics/PlanRange.h"
#include "TalvoDB/Parameters/ParamTable.h"

namespace tlv {
namespace {

const ElementFactory<Wall> wallFactory;

Arr<FamilyInstance*> insertsOf(const Wall& wall)
{
    Arr<FamilyInstance*> inserts;
    if (ADocument* document = wall.getDocument()) {
        for (const ElementId id : document->elements().hostedBy(wall.getId())) {
            // Hosted elements of other classes are passed over.
            if (auto* insert = document->getElement<FamilyInstance>(id))
                inserts.push_back(insert);
        }
    }
    return inserts;
}

/// Raises the middle of the top side, unless an opening has broken through it.
void addGable(Face& elevation, double length, double height, double rise)
{
    for (Loop& loop : elevation.loops) {
        for (std::size_t i = 0; i < loop.size(); ++i) {
            // Looks for the top edge as it runs from the end back to the start; the modulo also
            // finds it where the loop closes. An opening that reaches the top splits this edge, so
            // nothing matches and the top stays flat. With length 6, height 3 and rise 2 the new
            // point is (3, 5).
            if (loop[i] == XYZ{length, height} && loop[(i + 1) % loop.size()] == XYZ{0, height}) {
                loop.insert(loop.begin() + static_cast<std::ptrdiff_t>(i) + 1, {length / 2, height + rise});
                return;
            }
        }
    }
}

} // namespace

Wall::Wall() : Wall({}, {}, {{}, XYZ::basisX()}, 1) {}

Wall::Wall(ElementId type, ElementId level, const Segment& line, double height)
    : HostObject(CAT_Walls, type, level), m_line{line.start.withZ(0), line.end.withZ(0)}, m_height(height)
{
}

bool Wall::moveEnd(End end, const XYZ& point)
{
    const Segment line = end == AtStart ? Segment{point.withZ(0), m_line.end} : Segment{m_line.start, point.withZ(0)};
    // Tested on a copy of the line, before any insert or member is touched.
    if (!isBuildableLength(line.length()))
        return false;
    // Must come before the line changes, because getLength() still has to give the old length.
    // Moving the start of a wall of 5 outwards by 1 shifts each insert by 6 - 5 = 1, which keeps
    // its distance from the fixed end.
    if (end == AtStart) {
        // Inserts keep their place in the world, also those that the moved start passes.
        for (FamilyInstance* insert : insertsOf(*this))
            insert->shiftAlongHost(line.length() - getLength());
    }
    modify(m_line, line);
    return true;
}

void Wall::setLength(double length)
{
    // A length that moveEnd() refuses leaves the wall as it was.
    if (length != getLength())
        moveEnd(AtEnd, m_line.start + m_line.direction() * length);
}

double Wall::getArea() const
{
    // Measured on the elevation, so a gable counts and mitres do not. Without openings, length 6,
    // height 3 and a gable of 2 give 18 + 6 = 24.
    return createElevation().area();
}

Arr<ElementId> Wall::getJoinedElements() const
{
    // Lists the stored ids without asking whether the walls still meet; getJoinedWall() does that.
    Arr<ElementId> joined;
    for (const Corner& corner : m_corners) {
        if (corner.neighbour.isValid())
            joined.push_back(corner.neighbour);
    }
    return joined;
}

Trf Wall::getFrame() const
{
    const XYZ along = m_line.direction();
    return Trf::frame(m_line.start.withZ(getBaseElevation()), along, XYZ::basisZ().cross(along));
}

std::optional<XYZ> Wall::getLocation() const
{
    return m_line.evaluate(0.5).withZ(getBaseElevation());
}

void Wall::transformFootprint(const Trf& flat)
{
    m_line = {flat.transformPoint(m_line.start), flat.transformPoint(m_line.end)};
}

std::optional<Wall::End> Wall::endAt(const XYZ& point) const
{
    for (const End end : {AtStart, AtEnd}) {
        // The start is tried first, and a gap within the shortest length still counts as meeting.
        if (vecAlmostEqual(endPoint(end), point, shortestLength))
            return end;
    }
    return std::nullopt;
}

bool Wall::join(Wall& first, Wall& second)
{
    for (const End end : {AtStart, AtEnd}) {
        // Only the first pair of ends that meet is joined, and it replaces any earlier neighbour
        // there. The replaced wall keeps its own entry, which getJoinedWall() then ignores because
        // it is no longer returned.
        if (const std::optional<End> other = second.endAt(first.endPoint(end))) {
            first.modify(first.m_corners[end].neighbour, second.getId());
            second.modify(second.m_corners[*other].neighbour, first.getId());
            return true;
        }
    }
    return false;
}

const Wall* Wall::getJoinedWall(End end) const
{
    const Wall* neighbour = linked<Wall>(m_corners[end].neighbour);
    const std::optional<End> shared = neighbour ? neighbour->endAt(endPoint(end)) : std::nullopt;
    // A corner holds only while the neighbour exists, has an end here and names this wall at that
    // end.
    return shared && neighbour->m_corners[*shared].neighbour == getId() ? neighbour : nullptr;
}

int Wall::removeInvalidJoins()
{
    int removed = 0;
    for (const End end : {AtStart, AtEnd}) {
        // An end that never had a neighbour is not counted. Only this wall's entry is cleared.
        if (m_corners[end].neighbour.isValid() && !getJoinedWall(end)) {
            modify(m_corners[end].neighbour, ElementId());
            ++removed;
        }
    }
    return removed;
}

double Wall::computeMitre(End end) const
{
    // Walls that meet at a sharper or flatter angle than this sine would have a needle of a corner.
    constexpr double leastSine = 0.3;

    const Wall* neighbour = getJoinedWall(end);
    if (!neighbour)
        return 0;

    // Both directions point from the corner into their wall, whichever end lies there, so one
    // formula serves all four pairings of ends.
    const XYZ away = m_line.direction() * (end == AtStart ? 1 : -1);
    const XYZ neighbourAway = neighbour->m_line.direction() * (neighbour->endAt(endPoint(end)) == AtStart ? 1 : -1);
    const double sine = away.cross(neighbourAway).z;
    // A sine of 0.3 is about 17.5 degrees, so walls closer than that to parallel get square ends.
    if (std::abs(sine) < leastSine)
        return 0;
    // Finds where the side faces of the two walls cross. Two walls 0.2 thick at a right angle give
    // 0.2 / 2 = 0.1 at the start of this wall if the neighbour leaves to its left, and -0.1 if to
    // its right.
    const double mitre = (neighbour->getThickness() + getThickness() * away.dot(neighbourAway)) / (2 * sine);
    // Below half the length at each end, the two shifts can never cross on a side.
    return std::abs(mitre) < getLength() / 2 ? mitre : 0;
}

void Wall::updateMitres()
{
    for (const End end : {AtStart, AtEnd}) {
        // Differences within the tolerance are not written, so regenerating an unchanged wall does
        // not modify it.
        if (const double mitre = computeMitre(end); std::abs(mitre - m_corners[end].mitre) > lengthTolerance)
            modify(m_corners[end].mitre, mitre);
    }
}

// Neighbours are updated from here rather than by following each other, or one change would run round the building.
Err Wall::regenerate()
{
    updateMitres();
    // Goes by the stored id and not by getJoinedWall(), so that when this wall has moved away the
    // old neighbour is still updated and its mitre falls back to zero.
    for (const Corner& corner : m_corners) {
        if (Wall* neighbour = getDocument()->getElement<Wall>(corner.neighbour))
            neighbour->updateMitres();
    }
    return Err::Success;
}

Face Wall::createElevation() const
{
    Arr<Outline> openings;
    for (const FamilyInstance* insert : insertsOf(*this))
        openings.push_back(insert->getOpening());
    return createElevation(openings);
}

Face Wall::createElevation(std::span<const Outline> openings) const
{
    Face elevation = Face::rectangleWithOpenings({{}, {getLength(), m_height}}, openings);
    // Comes after the openings are cut, since addGable() must see whether the top edge is still
    // whole.
    if (m_gableHeight > 0)
        addGable(elevation, getLength(), m_height, m_gableHeight);
    return elevation;
}

Geometry Wall::createSolid() const
{
    const Face elevation = createElevation();
    Geometry solid = createSolid(elevation);
    // A developer can step through the solid as it was before and after its openings were cut.
    if (isRecordingTempGeometry() && elevation.loops.size() > 1) {
        const AString group = "Wall openings";
        recordTempGeometry(group, AString::format("Wall %d before its openings", getId().value()),
                           createSolid(createElevation({})));
        recordTempGeometry(group, AString::format("Wall %d with its openings", getId().value()), solid);
    }
    return solid;
}

Geometry Wall::createSolid(const Face& elevation) const
{
    const Trf frame = getFrame();
    const double length = getLength();
    const double halfThickness = getThickness() / 2;

    const auto side = [&](double leftward) {
        Face face = elevation;
        for (Loop& loop : face.loops) {
            for (XYZ& point : loop) {
                // Comparing exactly works because the rectangle's corners were made from these
                // same values. Points between the ends, such as a gable's peak, are not shifted.
                const double mitre = point.x == 0        ? m_corners[AtStart].mitre
                                     : point.x == length ? m_corners[AtEnd].mitre
                                                         : 0;
                // Leftward is 1 or -1 and turns both the offset and the mitre round. With
                // thickness 0.2 and a start mitre of 0.1, the left side starts at x = 0.1 and the
                // right at x = -0.1.
                point = frame.transformPoint({point.x + mitre * leftward, halfThickness * leftward, point.y});
            }
        }
        return face;
    };
    // Both sides are copies of one elevation, so their loops and points correspond one to one.
    return Geometry::loft(side(1), side(-1));
}

bool Wall::showsIn(const PlanRange& range, const Outline& solid) const
{
    // Replaces the base test range.shows(), so walls have a rule of their own for appearing in
    // plan.
    return range.reachesAboveFloor(solid);
}

const ParamTable& Wall::parameters() const
{
    static const ParamTable table(HostObject::parameters(),
                                  {bindParam(Param::length, &Wall::getLength, &Wall::setLength),
                                   bindParam(Param::height, &Wall::getHeight, &Wall::setHeight),
                                   bindParam(Param::gableHeight, &Wall::getGableHeight, &Wall::setGableHeight),
                                   bindParam(Param::area, &Wall::getArea)});
    return table;
}

void Wall::Corner::visitFields(FieldVisitor& visit)
{
    visit("neighbour", neighbour);
    visitCoordinate(visit, "mitre", mitre);
}

void Wall::visitFields(FieldVisitor& visit)
{
    HostObject::visitFields(visit);
    visit("line", m_line);
    visit("height", m_height);
    visitCoordinate(visit, "gableHeight", m_gableHeight);
    visit("startCorner", m_corners[AtStart]);
    visit("endCorner", m_corners[AtEnd]);
    // Without a direction in plan there is no frame to build the wall in; a vertical line fails as
    // well.
    visit.require(!m_line.direction().withZ(0).isZero(), "line");
    visit.require(isBuildableLength(m_height), "height");
}

} // namespace tlv
