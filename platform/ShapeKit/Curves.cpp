/*
 * Finds the nearest places on segments, point chains and arcs, and turns arcs into points. The
 * chain search solves each piece against the ray and keeps the best one. Segment and arc answers
 * are clamped to their range, so a point beyond an end yields that end.
 */
#include "Curves.h"

#include <algorithm>
#include <limits>

namespace tlv {

double Segment::closestParameter(const XYZ& point) const
{
    const XYZ span = end - start;
    return span.isZero() ? 0 : std::clamp((point - start).dot(span) / span.lengthSquared(), 0.0, 1.0);
}

namespace {

/// The parameters on the segment and along the ray of their nearest points.
std::pair<double, double> segmentRayApproach(const Segment& piece, const Ray& ray, bool bounded)
{
    const XYZ span = piece.end - piece.start;
    const XYZ offset = piece.start - ray.origin;
    // The formula below leaves out the square of the ray direction's length, so it holds only for
    // a direction of length 1.
    const double a = span.dot(span), b = span.dot(ray.direction), d = span.dot(offset), e = ray.direction.dot(offset);
    const double denominator = a - b * b;
    double onSegment = a < lengthTolerance ? 0 : denominator > 1e-12 ? (b * e - d) / denominator : 0;
    onSegment = std::clamp(onSegment, 0.0, 1.0);
    double onRay = (piece.evaluate(onSegment) - ray.origin).dot(ray.direction);
    if (bounded && onRay < 0) {
        onRay = 0;
        // The origin is now the nearest point allowed on the ray, so the place on the segment is
        // sought again from there.
        onSegment = piece.closestParameter(ray.origin);
    }
    return {onSegment, onRay};
}

} // namespace

ChainApproach closestPointsOnChainAndRay(std::span<const XYZ> chain, const Ray& ray, bool bounded)
{
    ChainApproach best{0, std::numeric_limits<double>::infinity()};
    if (chain.size() == 1)
        return {0, chain.front().distanceTo(ray.at(std::max(ray.parameterOf(chain.front()), bounded ? 0.0 : -1e300)))};
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
        const Segment piece{chain[i], chain[i + 1]};
        const auto [onSegment, onRay] = segmentRayApproach(piece, ray, bounded);
        // An `along` of 2.25 is a quarter of the way through the third piece. On equal distances
        // the earlier piece stays, and an empty chain leaves the distance infinite.
        if (const double distance = piece.evaluate(onSegment).distanceTo(ray.at(onRay)); distance < best.distance)
            best = {double(i) + onSegment, distance};
    }
    return best;
}

double Arc::closestParameter(const XYZ& point) const
{
    const XYZ offset = point - center;
    const double middle = (startAngle + endAngle) / 2;
    // Measured from the middle, the angle is at most half a turn either way, so clamping picks the
    // nearer end. With an arc from 0 to 90 degrees, a point at 300 lies at -105 from 45 and gives
    // 0.
    const double fromMiddle = std::remainder(std::atan2(offset.dot(yAxis), offset.dot(xAxis)) - middle, 2 * pi);
    const double halfSweep = std::abs(endAngle - startAngle) / 2;
    return middle + std::clamp(fromMiddle, -halfSweep, halfSweep);
}

std::vector<XYZ> Arc::tessellate() const
{
    constexpr double largestStep = radians(6);
    const double sweep = endAngle - startAngle;
    // An arc of 45 degrees needs 7.5 steps, so it gets 8 and yields 9 points. The cap at one turn
    // keeps the count within an int.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::fmin(std::abs(sweep), 2 * pi) / largestStep)));
    std::vector<XYZ> points;
    points.reserve(steps + 1);
    for (int step = 0; step <= steps; ++step)
        points.push_back(evaluate(startAngle + sweep * step / steps));
    return points;
}

} // namespace tlv
