/*
 * Builds rotations and inverses by handing the three axes to glm as matrix columns, then works out
 * the origin separately.
 */
#include "Trf.h"

#include <cmath>

#include <glm/ext/matrix_transform.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace tlv {
namespace {

glm::dvec3 toGlm(const XYZ& v)
{
    return {v.x, v.y, v.z};
}

Trf linearTrf(const glm::dmat3& m)
{
    return {{m[0].x, m[0].y, m[0].z}, {m[1].x, m[1].y, m[1].z}, {m[2].x, m[2].y, m[2].z}, {}};
}

} // namespace

Trf Trf::rotation(const XYZ& axis, double angle, const XYZ& center)
{
    if (axis.isZero())
        return {};
    Trf result = linearTrf(glm::dmat3(glm::rotate(glm::dmat4(1), angle, toGlm(axis))));
    // Chosen so that the center maps to itself: a half turn about z through (1, 0, 0) takes it to
    // (-1, 0, 0), so the origin becomes (2, 0, 0).
    result.origin = center - result.transformVector(center);
    return result;
}

Trf Trf::inverse() const
{
    Trf result = linearTrf(glm::inverse(glm::dmat3(toGlm(xAxis), toGlm(yAxis), toGlm(zAxis))));
    result.origin = -result.transformVector(origin);
    return result;
}

double Trf::turnInPlan(double rotation) const
{
    return std::remainder(rotation + std::atan2(xAxis.y, xAxis.x), 2 * pi);
}

} // namespace tlv
