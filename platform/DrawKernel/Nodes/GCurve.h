#pragma once

#include "DrawKernel/Nodes/GNode.h"
#include "ShapeKit/Curves.h"

#include <span>
#include <utility>
#include <vector>

namespace tlv {

/// A bounded curve, drawn and picked as a chain of straight pieces.
class GCurve : public GNode {
public:
    GNodeType getGNodeType() const override { return GNodeType::Curve; }
    Outline outline() const override;

    /// The chain, from start to end.
    std::span<const XYZ> points() const { return m_points; }
    std::pair<XYZ, XYZ> getEnds() const { return {m_points.front(), m_points.back()}; }

    /// Unless a kind of curve says otherwise, the parameter grows by one along each piece, from 0.
    virtual std::pair<double, double> getEndParams() const;
    virtual XYZ evaluate(double parameter) const;
    virtual double closestParameter(const XYZ& point) const;
    XYZ closestPoint(const XYZ& point) const { return evaluate(closestParameter(point)); }

protected:
    /// A chain of fewer than two points is made a piece of no length.
    explicit GCurve(std::vector<XYZ> points);

private:
    std::vector<XYZ> m_points;
};

class GLine : public GCurve {
public:
    GLine(const XYZ& start, const XYZ& end) : GCurve({start, end}) {}
};

class GPolyLine : public GCurve {
public:
    enum Closure { Open, Closed };

    explicit GPolyLine(std::vector<XYZ> points, Closure closure = Open);
};

/// Its parameter is the angle.
class GArc : public GCurve {
public:
    explicit GArc(const Arc& arc) : GCurve(arc.tessellate()), m_arc(arc) {}

    const Arc& arc() const { return m_arc; }
    std::pair<double, double> getEndParams() const override { return {m_arc.startAngle, m_arc.endAngle}; }
    XYZ evaluate(double parameter) const override { return m_arc.evaluate(parameter); }
    double closestParameter(const XYZ& point) const override { return m_arc.closestParameter(point); }

private:
    Arc m_arc;
};

} // namespace tlv
