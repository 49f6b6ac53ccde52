#include "Curves.h"

#include <algorithm>

namespace tlv {

double Segment::closestParameter(const XYZ& point) const
{
    const XYZ span = end - start;
    return span.isZero() ? 0 : std::clamp((point - start).dot(span) / span.lengthSquared(), 0.0, 1.0);
}

double Arc::closestParameter(const XYZ& point) const
{
    const XYZ offset = point - center;
    const double middle = (startAngle + endAngle) / 2;
    const double fromMiddle = std::remainder(std::atan2(offset.dot(yAxis), offset.dot(xAxis)) - middle, 2 * pi);
    const double halfSweep = std::abs(endAngle - startAngle) / 2;
    return middle + std::clamp(fromMiddle, -halfSweep, halfSweep);
}

std::vector<XYZ> Arc::tessellate() const
{
    constexpr double largestStep = radians(6);
    const double sweep = endAngle - startAngle;
    const int steps = std::max(1, static_cast<int>(std::ceil(std::fmin(std::abs(sweep), 2 * pi) / largestStep)));
    std::vector<XYZ> points;
    points.reserve(steps + 1);
    for (int step = 0; step <= steps; ++step)
        points.push_back(evaluate(startAngle + sweep * step / steps));
    return points;
}

} // namespace tlv
