/*
 * Treats a curve as a chain of points in which the whole part of a parameter selects a piece and
 * the fraction a place along it. The constructor guarantees at least two points, and the other
 * methods rely on this when they take the front point or subtract from the size.
 */
#include "GCurve.h"

#include <algorithm>

namespace tlv {
namespace {

std::vector<XYZ> withClosure(std::vector<XYZ> points, GPolyLine::Closure closure)
{
    // The closing piece comes from repeating the first point, so a closed chain needs no special
    // case elsewhere.
    if (closure == GPolyLine::Closed && !points.empty())
        points.push_back(points.front());
    return points;
}

} // namespace

GCurve::GCurve(std::vector<XYZ> points) : m_points(std::move(points))
{
    if (m_points.size() < 2)
        m_points.resize(2, m_points.empty() ? XYZ{} : XYZ{m_points.front()});
}

Outline GCurve::outline() const
{
    Outline box;
    for (const XYZ& point : m_points)
        box.add(point);
    return box;
}

std::pair<double, double> GCurve::getEndParams() const
{
    return {0, static_cast<double>(m_points.size() - 1)};
}

XYZ GCurve::evaluate(double parameter) const
{
    // Clamps the piece, not the parameter. With four points the end parameter 3 would select a
    // piece past the last; it becomes piece 2 with a fraction of 1.
    const double piece = std::fmin(std::fmax(std::floor(parameter), 0), static_cast<double>(m_points.size() - 2));
    const auto index = static_cast<std::size_t>(piece);
    return lerp(m_points[index], m_points[index + 1], parameter - piece);
}

double GCurve::closestParameter(const XYZ& point) const
{
    double best = 0;
    double bestDistance = point.distanceTo(m_points.front());
    for (std::size_t i = 0; i + 1 < m_points.size(); ++i) {
        const Segment piece{m_points[i], m_points[i + 1]};
        const double along = piece.closestParameter(point);
        // The strict comparison keeps the earliest of equally near pieces. A hit at 0.25 along
        // piece 2 gives 2.25.
        if (const double distance = point.distanceTo(piece.evaluate(along)); distance < bestDistance) {
            best = static_cast<double>(i) + along;
            bestDistance = distance;
        }
    }
    return best;
}

GPolyLine::GPolyLine(std::vector<XYZ> points, Closure closure) : GCurve(withClosure(std::move(points), closure)) {}

} // namespace tlv
