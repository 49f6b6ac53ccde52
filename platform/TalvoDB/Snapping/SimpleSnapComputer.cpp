/*
 * Collects directions and pairs of points, then corrects a move in computeSnaps. The directions
 * must be added first, as addPoints refers to them by the index that addDir returned. computeSnaps
 * starts from the move, cut down to the line of motion if there is one, and closes the smallest
 * gap along each direction that is within reach.
 */
#include "SimpleSnapComputer.h"

#include "DrawKernel/Nodes/GCurve.h"
#include "DrawKernel/View/GView.h"

#include <algorithm>

namespace tlv {
namespace {

constexpr GStyle snapGuideStyle{.line = Color::rgb(0x12a150), .lineWeight = 1.5f, .pattern = LinePattern::Dashed};

GRepPtr snapGuide(const XYZ& from, const XYZ& to)
{
    auto guide = std::make_shared<GRep>(GObjectType::Annotation);
    guide->add<GLine>(from, to).setStyle(snapGuideStyle);
    return guide;
}

} // namespace

SimpleSnapComputer::SimpleSnapComputer(const XYZ& moveVec, const GView& view, bool constrained,
                                       const std::optional<XYZ>& fixedDirection)
    : m_moveVec(moveVec), m_view(view), m_constrained(constrained), m_fixedDirection(fixedDirection)
{
}

int SimpleSnapComputer::addDir(const XYZ& direction)
{
    m_directions.push_back({direction});
    return static_cast<int>(m_directions.size()) - 1;
}

void SimpleSnapComputer::addPoints(int direction, const XYZ& own, const XYZ& target)
{
    m_directions.at(static_cast<std::size_t>(direction)).pairs.push_back({own, target});
}

std::optional<XYZ> SimpleSnapComputer::lineOfMotion() const
{
    // A fixed direction wins over the constrained flag. A zero vector stays zero, and the move
    // then starts from nothing.
    if (m_fixedDirection)
        return m_fixedDirection->asUnitOrZero();
    if (!m_constrained || m_directions.empty())
        return std::nullopt;
    // For a move of (5, 2, 0) with the X and Y axes, X wins with 5 against 2, and the move is cut
    // to (5, 0, 0). On a tie the direction added first wins.
    return std::ranges::max(m_directions, {},
                            [this](const Direction& direction) { return std::abs(direction.unit.dot(m_moveVec)); })
        .unit;
}

void SimpleSnapComputer::computeSnaps(XYZ* snappedMoveVec, Arr<GRepPtr>* guides) const
{
    const std::optional<XYZ> line = lineOfMotion();
    XYZ move = line ? *line * line->dot(m_moveVec) : m_moveVec;
    // Turns pixels into model units: at 0.02 units a pixel the reach is 0.2, so a gap of 0.15
    // snaps and one of 0.25 does not.
    const double reach = snapDistanceInPixels * m_view.pixelSizeAt(m_myPoint + move);

    Arr<Pair> snapped;
    for (const Direction& direction : m_directions) {
        // Finding the minimum needs at least one pair, and a snap across the line of motion would
        // push the move off it.
        if (direction.pairs.empty() || (line && !vecsAreParallel(*line, direction.unit)))
            continue;
        // Signed distance still missing along the direction. It sees the move as corrected so far;
        // as the directions are at right angles, an earlier snap does not change it.
        const auto gap = [&](const Pair& pair) { return direction.unit.dot(pair.target - pair.own - move); };
        const Pair nearest =
            std::ranges::min(direction.pairs, {}, [&](const Pair& pair) { return std::abs(gap(pair)); });
        if (std::abs(gap(nearest)) <= reach) {
            move += direction.unit * gap(nearest);
            snapped.push_back(nearest);
        }
    }

    *snappedMoveVec = move;
    // Guides wait until every direction is done, since a later snap still shifts where the moved
    // points end up.
    for (const Pair& pair : snapped)
        guides->push_back(snapGuide(pair.own + move, pair.target));
}

} // namespace tlv
