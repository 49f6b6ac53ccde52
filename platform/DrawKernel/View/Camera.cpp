#include "Camera.h"

#include <algorithm>

namespace tlv {

Camera Camera::showing(const Outline& contents, const XYZ& towardEye, double aspect)
{
    constexpr double margin = 1.08;
    constexpr double eyeDistanceInDiagonals = 2;

    const Outline box = contents.diagonal() > lengthTolerance ? contents : Outline{{-50, -50, 0}, {50, 50, 0}};
    Camera camera;
    camera.target = box.center();
    camera.eye = camera.target + towardEye.asUnitOrZero() * box.diagonal() * eyeDistanceInDiagonals;
    camera.up = vecsAreParallel(towardEye, XYZ::basisZ()) ? XYZ::basisY() : XYZ::basisZ();
    const XYZ seen = box.transformed(camera.frame().inverse()).size();
    if (const double height = std::max(seen.y, seen.x / aspect); height > lengthTolerance)
        camera.windowHeight = height * margin;
    return camera;
}

Trf Camera::frame() const
{
    XYZ towardEye = (eye - target).asUnitOrZero();
    if (towardEye.isZero())
        towardEye = XYZ::basisZ();
    XYZ right = up.cross(towardEye).asUnitOrZero();
    if (right.isZero())
        right = towardEye.anyPerpendicular();
    return {right, towardEye.cross(right), towardEye, target};
}

} // namespace tlv
