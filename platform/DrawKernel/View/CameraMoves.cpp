/*
 * Computes new cameras from old ones without touching any shared state. Most moves are built from
 * two steps: `moved` carries the pose along rigidly, and `approached` scales eye, target and
 * window together about a point, which keeps the angle of view. Fitting and changing the
 * projection then choose the motion, distance or window to apply.
 */
#include "CameraMoves.h"

#include <algorithm>

namespace tlv {

namespace {

constexpr double fitMargin = 1.08;
/// The height of a fresh perspective's window as a share of its distance: about 40 degrees.
constexpr double usualSpread = 0.72;

/// The same picture of the view plane, with the target in its middle.
Camera centered(Camera camera)
{
    const XYZ shift = camera.frame().transformVector({camera.windowCenter.u, camera.windowCenter.v, 0});
    camera.windowCenter = {};
    return moved(camera, Trf::translation(shift));
}

// `seen` is in the camera's frame. The larger need wins: 30 wide by 10 high at aspect 2 needs a
// height of max(10, 15) = 15, which becomes 16.2 with the margin. An extent without size only
// recentres the window.
Camera withWindowAround(Camera camera, const Outline& seen, double aspect)
{
    camera.windowCenter = {seen.center().x, seen.center().y};
    if (const double height = std::max(seen.size().y, seen.size().x / aspect); height > lengthTolerance)
        camera.windowHeight = height * fitMargin;
    return camera;
}

} // namespace

Camera moved(Camera camera, const Trf& motion)
{
    camera.eye = motion.transformPoint(camera.eye);
    camera.target = motion.transformPoint(camera.target);
    camera.up = motion.transformVector(camera.up);
    return camera;
}

Camera windowZoomed(Camera camera, const UV& fixed, double factor)
{
    // The offset from `fixed` shrinks as the window does: centre 10, `fixed` 4 and factor 2 give
    // centre 7 and half the height, so `fixed` stays at the same share of the picture. The factor
    // must not be zero.
    camera.windowCenter = fixed + (camera.windowCenter - fixed) * (1 / factor);
    camera.windowHeight /= factor;
    return camera;
}

Camera approached(Camera camera, const XYZ& point, double factor)
{
    camera.eye = lerp(point, camera.eye, 1 / factor);
    camera.target = lerp(point, camera.target, 1 / factor);
    return windowZoomed(camera, {}, factor);
}

Camera focusedOn(Camera camera, const XYZ& point)
{
    const XYZ forward = -camera.frame().zAxis;
    if (!camera.perspective)
        return moved(camera, Trf::translation(forward * (point - camera.target).dot(forward)));

    // Scaling about the eye leaves the eye in place and brings the target to the point's depth.
    // With the target 100 away and the point 25 ahead, the factor is 4 and the window shrinks to a
    // quarter. A depth of zero or less would break the division or turn the view round, hence the
    // early return.
    const double distance = (point - camera.eye).dot(forward);
    if (distance <= lengthTolerance)
        return camera;
    return approached(camera, camera.eye, camera.distance() / distance);
}

Camera turned(const Camera& camera, const XYZ& pivot, double yaw, double pitch)
{
    const Trf frame = camera.frame();
    // Zero when level, pi/2 when looking straight down; the pitch is subtracted from it. At 30
    // degrees down the pitch may run from -60 to 120 degrees. A camera already past the vertical
    // gets a wider limit, so that it does not jump.
    const double lookingDownBy = std::atan2(frame.zAxis.z, frame.yAxis.z);
    const double limit = std::max(pi / 2, std::abs(lookingDownBy));
    pitch = std::clamp(pitch, lookingDownBy - limit, lookingDownBy + limit);

    Camera square = camera;
    // The squared up turns rigidly with the frame. An up along the line of sight would make
    // `frame()` pick a fresh perpendicular after the turn.
    square.up = frame.yAxis;
    return moved(square, Trf::rotation(XYZ::basisZ(), yaw, pivot) * Trf::rotation(frame.xAxis, pitch, pivot));
}

Camera facing(Camera camera, const XYZ& direction)
{
    camera.eye = camera.target - direction.asUnitOrZero() * camera.distance();
    camera.up = vecsAreParallel(direction, XYZ::basisZ()) ? XYZ::basisY() : XYZ::basisZ();
    return camera;
}

Camera fitted(Camera camera, const Outline& contents, double aspect)
{
    if (camera.crop)
        return withWindowAround(camera, *camera.crop, aspect);
    if (contents.isEmpty())
        return camera;
    if (!camera.perspective)
        return withWindowAround(camera, contents.transformed(camera.frame().inverse()), aspect);

    const double spread = camera.windowHeight / camera.distance();
    camera = moved(camera, Trf::translation(contents.center() - camera.target));
    camera.windowCenter = {};
    const Trf toView = camera.frame().inverse();
    double distance = 1;
    for (int i = 0; i < Outline::cornerCount; ++i) {
        const XYZ corner = toView.transformPoint(contents.corner(i));
        const double reach = std::max(std::abs(corner.y), std::abs(corner.x) / aspect);
        // At distance d a corner at depth z sees a half height of spread * (d - z) / 2, solved
        // here for d. Depth 5, reach 10 and spread 0.72 ask for 5 + 21.6 / 0.72 = 35. The farthest
        // demand of the eight corners wins.
        distance = std::max(distance, corner.z + 2 * reach * fitMargin / spread);
    }
    return approached(camera, camera.target, camera.distance() / distance);
}

Camera withPerspective(Camera camera, bool perspective)
{
    if (camera.perspective == perspective)
        return camera;
    // A crop is measured from the target, so moving the target to the window's middle would shift
    // what is cropped.
    if (!camera.crop)
        camera = centered(camera);
    camera.perspective = perspective;
    // The window height on the view plane stays, and only the eye moves along the line of sight: a
    // window 72 high puts it 100 away.
    camera.eye = camera.target + camera.frame().zAxis * (camera.windowHeight / usualSpread);
    return camera;
}

bool haveSameOrientation(const Camera& a, const Camera& b)
{
    constexpr double tolerance = 1e-7;
    const Trf first = a.frame(), second = b.frame();
    return a.perspective == b.perspective && vecAlmostEqual(first.zAxis, second.zAxis, tolerance) &&
           vecAlmostEqual(first.yAxis, second.yAxis, tolerance);
}

bool isUsable(const Camera& camera)
{
    // In feet; written so that a NaN fails.
    constexpr double smallest = 1e-3, largest = 1e8;
    const auto inRange = [](double length) { return length >= smallest && length <= largest; };
    return inRange(camera.windowHeight) && inRange(camera.distance()) && inRange(camera.up.length()) &&
           camera.target.length() <= largest && camera.windowCenter.length() <= largest;
}

} // namespace tlv
