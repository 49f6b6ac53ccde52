#pragma once

#include "DrawKernel/Nodes/GCurve.h"

namespace tlv {

/// A chain of points whose parameter runs evenly from `first` at its start to `last` at its end, as the time of day
/// along a day path or the day of the year along an analemma.
class SunCurve : public GCurve {
public:
    SunCurve(std::vector<XYZ> points, double first, double last);

    std::pair<double, double> getEndParams() const override { return {m_first, m_last}; }
    XYZ evaluate(double parameter) const override;
    double closestParameter(const XYZ& point) const override;
    /// The parameter at a place along the chain: the index of a piece plus the share of it.
    double parameterAlong(double along) const;

private:
    double pieces() const { return double(points().size() - 1); }

    double m_first;
    double m_last;
};

} // namespace tlv
