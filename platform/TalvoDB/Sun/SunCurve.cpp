/*
 * Maps a parameter range onto the piece count that `GCurve` uses as its own parameter: on 24
 * pieces from 0.25 to 0.75, parameter 0.5 is place 12.
 */
#include "SunCurve.h"

#include <algorithm>

namespace tlv {

SunCurve::SunCurve(std::vector<XYZ> points, double first, double last)
    : GCurve(std::move(points)), m_first(first), m_last(last)
{
}

XYZ SunCurve::evaluate(double parameter) const
{
    // Equal ends would divide by zero; one point is the least a curve needs.
    if (points().size() < 2 || m_last == m_first)
        return points().front();
    const double along = std::clamp((parameter - m_first) / (m_last - m_first), 0.0, 1.0) * pieces();
    return GCurve::evaluate(along);
}

double SunCurve::closestParameter(const XYZ& point) const
{
    if (points().size() < 2)
        return m_first;
    return parameterAlong(GCurve::closestParameter(point));
}

double SunCurve::parameterAlong(double along) const
{
    return points().size() < 2 ? m_first : m_first + along / pieces() * (m_last - m_first);
}

} // namespace tlv
