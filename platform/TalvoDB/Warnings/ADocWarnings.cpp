/*
 * Keeps warnings about walls with overlapping centre lines in step with the model. A document
 * change goes to `onChanged`, which drops what concerned deleted elements, then checks the added
 * and modified walls against others on their level. An R-tree of wall boxes for each level narrows
 * the search, and a test on the centre lines decides. The trees are built when first needed and
 * must follow each later change, or a check would search among boxes that walls have left.
 */
#include "ADocWarnings.h"

#include "TalvoDB/Building/Wall.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/DocumentEvents.h"
#include "TalvoDB/Elements/FieldVisitor.h"

#include <boost/geometry/algorithms/covered_by.hpp>
#include <boost/geometry/algorithms/equals.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/geometry/strategies/strategies.hpp>

#include <algorithm>

namespace tlv {
namespace {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

using Point2 = bg::model::point<double, 2, bg::cs::cartesian>;
using Box2 = bg::model::box<Point2>;
using WallEntry = std::pair<Box2, ElementId>;

constexpr const char* wallsOverlap = "IDS_WARNING_WALLS_OVERLAP";
/// Lines nearer than this, and sharing more than this of their length, are one line.
constexpr double overlapTolerance = 1.0 / 256;

// The margin keeps the box of a wall along an axis from being flat: (0, 0) to (10, 0) gets a box
// 2/256 high, so parallel lines within the tolerance still have boxes that meet.
Box2 boxOf(const Segment& line)
{
    return {
        {std::min(line.start.x, line.end.x) - overlapTolerance, std::min(line.start.y, line.end.y) - overlapTolerance},
        {std::max(line.start.x, line.end.x) + overlapTolerance, std::max(line.start.y, line.end.y) + overlapTolerance}};
}

/// Whether the centre lines lie on one another for more than a point.
bool centreLinesOverlap(const Wall& first, const Wall& second)
{
    const Segment& a = first.getLine();
    const Segment& b = second.getLine();
    const XYZ along = a.direction();
    const auto offLine = [&](const XYZ& point) {
        const XYZ relative = point - a.start;
        return (relative - along * relative.dot(along)).length();
    };
    if (offLine(b.start) > overlapTolerance || offLine(b.end) > overlapTolerance)
        return false;
    // The ends of `second` as distances along `first`, cut to its extent. On a line of length 10,
    // ends at 12 and 6 leave 6 to 10, an overlap of 4; ends at 10 and 15 leave 10 to 10, so walls
    // that only meet end to end give no warning.
    const double from = std::max(0.0, std::min((b.start - a.start).dot(along), (b.end - a.start).dot(along)));
    const double to = std::min(a.length(), std::max((b.start - a.start).dot(along), (b.end - a.start).dot(along)));
    return to - from > overlapTolerance;
}

ModelWarning overlapWarning(ElementId first, ElementId second)
{
    return {AString(wallsOverlap), {std::min(first, second), std::max(first, second)}};
}

const Connection onDocumentChanged = observe<const DocumentChangedEventArgs>(
    [](const DocumentChangedEventArgs& event) { ADocWarnings::of(*event.getDocument()).onChanged(event.ids); });
const Connection onDocumentConstructed = observe<const DocumentConstructed>(
    [](const DocumentConstructed& event) { ADocWarnings::of(*event.getDocument()).dropMissingElements(); });

} // namespace

/// The boxes of the document's walls, by level.
struct ADocWarnings::WallIndex {
    HashMap<ElementId, bgi::rtree<WallEntry, bgi::quadratic<16>>> byLevel;
    // The level and box under which a wall went into its tree. The tree removes only an equal
    // entry, and a wall that has moved no longer tells its old box.
    HashMap<ElementId, std::pair<ElementId, Box2>> placeOf;

    void remove(ElementId id)
    {
        const auto found = placeOf.find(id);
        if (found == placeOf.end())
            return;
        byLevel[found->second.first].remove(WallEntry{found->second.second, id});
        placeOf.erase(found);
    }

    void insert(const Wall& wall)
    {
        const Box2 box = boxOf(wall.getLine());
        byLevel[wall.getLevelId()].insert({box, wall.getId()});
        placeOf[wall.getId()] = {wall.getLevelId(), box};
    }
};

ADocWarnings::ADocWarnings(ADocument& document) : m_document(document) {}

// Defined here, where `WallIndex` is complete, since its owner has to delete it.
ADocWarnings::~ADocWarnings() = default;

ADocWarnings& ADocWarnings::of(const ADocument& document)
{
    return document.service<ADocWarnings>();
}

void ADocWarnings::visitFields(FieldVisitor& visit)
{
    Arr<ModelWarning> warnings = getWarnings();
    visit("warnings", warnings);
    if (visit.isLoading())
        replaceAll(std::move(warnings));
}

void ADocWarnings::dropMissingElements()
{
    removeWarnings([this](const ModelWarning& warning) {
        return std::ranges::any_of(warning.elements, [this](ElementId id) { return !m_document.isElementValid(id); });
    });
}

ADocWarnings::WallIndex& ADocWarnings::index()
{
    if (!m_index) {
        m_index = std::make_unique<WallIndex>();
        for (const ElementId id : m_document.idsOf<Wall>())
            m_index->insert(*m_document.getElement<Wall>(id));
    }
    return *m_index;
}

void ADocWarnings::onChanged(const ChangedIds& ids)
{
    if (!ids.deleted.empty()) {
        forgetElements(ids.deleted);
        // Without an index there is nothing to remove: a later one is built from the walls that
        // remain.
        if (m_index) {
            for (const ElementId id : ids.deleted)
                m_index->remove(id);
        }
    }
    // Of two walls moved together, the first may be checked while the tree still holds the old box
    // of the second. The second's own check then finds the first at its new place.
    for (const Arr<ElementId>* list : {&ids.added, &ids.modified}) {
        for (const ElementId id : *list) {
            if (m_document.getElement<Wall>(id))
                checkWall(id);
        }
    }
}

void ADocWarnings::checkWall(ElementId id)
{
    WallIndex& walls = index();
    const Wall& wall = *m_document.getElement<Wall>(id);
    walls.remove(id);
    walls.insert(wall);
    // Clearing first also keeps a pair from being listed twice when both its walls changed.
    removeWarnings(
        [id](const ModelWarning& warning) { return warning.textId == wallsOverlap && warning.concerns(id); });

    Arr<WallEntry> near;
    walls.byLevel[wall.getLevelId()].query(bgi::intersects(boxOf(wall.getLine())), std::back_inserter(near));
    for (const auto& [box, other] : near) {
        const Wall* neighbour = m_document.getElement<Wall>(other);
        if (other != id && neighbour && centreLinesOverlap(wall, *neighbour))
            addWarning(overlapWarning(id, other));
    }
}

} // namespace tlv
