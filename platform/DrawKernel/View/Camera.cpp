#include "Camera.h"

#include <algorithm>
#include <cmath>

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

CameraMatrix cameraMatrixOf(const Camera& camera)
{
    const Trf frame = camera.frame();
    const XYZ& x = frame.xAxis;
    const XYZ& y = frame.yAxis;
    const XYZ& z = frame.zAxis;
    const XYZ& eye = camera.eye;
    return {x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, eye.x, eye.y, eye.z, 1};
}

namespace {

/// Equal to the last few bits: what a journal wrote back is read as the same pose.
bool sameMatrix(const CameraMatrix& one, const CameraMatrix& other)
{
    constexpr double tolerance = 1e-9;
    for (std::size_t i = 0; i < one.size(); ++i) {
        if (std::abs(one[i] - other[i]) > tolerance * std::max(1.0, std::abs(one[i])))
            return false;
    }
    return true;
}

} // namespace

// The matrix holds the up of the frame, at a right angle to the line of sight. A camera whose own up gives the same
// frame keeps it, and one already in the pose keeps its target, so that a pose put back changes nothing.
Camera cameraWithMatrix(Camera camera, const CameraMatrix& matrix)
{
    if (sameMatrix(cameraMatrixOf(camera), matrix))
        return camera;
    const XYZ up{matrix[4], matrix[5], matrix[6]};
    const XYZ towardEye{matrix[8], matrix[9], matrix[10]};
    const double distance = camera.distance();
    camera.eye = {matrix[12], matrix[13], matrix[14]};
    camera.target = camera.eye - towardEye.asUnitOrZero() * distance;
    if (!sameMatrix(cameraMatrixOf(camera), matrix))
        camera.up = up;
    return camera;
}

} // namespace tlv
