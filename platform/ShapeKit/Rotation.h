#pragma once

#include "ShapeKit/Trf.h"

namespace tlv {

/// Turns clockwise for a positive angle, seen with the axis, which passes through `center`, pointing at the observer.
inline XYZ rotatePtAboutAxis(const XYZ& point, const XYZ& axis, const XYZ& center, double angle)
{
    return Trf::rotation(axis, -angle, center).transformPoint(point);
}

} // namespace tlv
