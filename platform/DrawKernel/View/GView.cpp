/*
 * Converts between model points, page pixels and sight lines, and builds matrices that draw the
 * same view. `setCamera` derives the two transforms and the eye depth that the calculations read.
 * Perspective enters through one factor, `spreadAt`, by which `localToPage` divides and
 * `pageToLocal` multiplies, so the two undo each other.
 */
#include "GView.h"

#include "GScene.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/mat4x4.hpp>

#include <algorithm>

namespace tlv {
namespace {

constexpr double smallestWindow = 1e-6;
/// Where perspective views begin, as a share of the way from the eye to the target.
constexpr double nearestShare = 0.002;

} // namespace

GView::GView(std::shared_ptr<GScene> scene, const Camera& camera, int width, int height)
    : m_scene(scene ? std::move(scene) : std::make_shared<GScene>())
{
    setSize(width, height);
    setCamera(camera);
}

GScene& GView::scene() const
{
    m_scene->update();
    return *m_scene;
}

void GView::setCamera(const Camera& camera)
{
    const bool changed = camera != m_camera;
    m_camera = camera;
    m_camera.windowHeight = std::fmax(m_camera.windowHeight, smallestWindow);
    m_viewToLocal = m_camera.frame();
    m_localToView = m_viewToLocal.inverse();
    // Kept above zero because `spreadAt` divides by it.
    m_eyeDepth = std::fmax(m_camera.distance(), smallestWindow);
    if (changed && m_changed)
        m_changed();
}

void GView::setSize(int width, int height)
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == m_width && height == m_height)
        return;
    m_width = width;
    m_height = height;
    if (m_changed)
        m_changed();
}

double GView::spreadAt(double depth) const
{
    // With the eye at depth 10, depth 0 gives 1, depth 5 gives 0.5 and depth -10 gives 2. The
    // lower bound keeps points at or behind the eye from dividing by zero or flipping over.
    return isPerspective() ? std::max(1 - depth / m_eyeDepth, nearestShare) : 1;
}

double GView::nearestDepth() const
{
    return isPerspective() ? m_eyeDepth * (1 - nearestShare) : Outline::far;
}

XYZ GView::localToPage(const XYZ& point) const
{
    const XYZ seen = m_localToView.transformPoint(point);
    // With a window 8 high on 800 pixels, a pixel is 0.01. In a centred parallel view 1280 wide,
    // the view point (1, 2) then lands at 640 + 100 and 400 - 200.
    const UV pixels = (UV{seen.x, seen.y} * (1 / spreadAt(seen.z)) - m_camera.windowCenter) * (1 / pixelSize());
    return {m_width / 2.0 + pixels.u, m_height / 2.0 - pixels.v, seen.z};
}

XYZ GView::pageToLocal(const XYZ& page) const
{
    const UV pixels{page.x - m_width / 2.0, m_height / 2.0 - page.y};
    const UV seen = (pixels * pixelSize() + m_camera.windowCenter) * spreadAt(page.z);
    return m_viewToLocal.transformPoint({seen.u, seen.v, page.z});
}

Ray GView::rayAt(double pageX, double pageY) const
{
    const XYZ onPlane = pageToLocal({pageX, pageY, 0});
    return {isPerspective() ? m_camera.eye : onPlane, -getViewDirThruPointInLocalCoords(onPlane)};
}

XYZ GView::getViewDirThruPointInLocalCoords(const XYZ& point) const
{
    const XYZ toEye = m_camera.eye - point;
    // At the eye itself there is no direction to take, so the view axis serves.
    return isPerspective() && !toEye.isZero() ? toEye.asUnitOrZero() : m_viewToLocal.zAxis;
}

double GView::pixelSizeAt(const XYZ& point) const
{
    return pixelSize() * spreadAt(m_localToView.transformPoint(point).z);
}

GView::Matrix GView::viewMatrix() const
{
    // Moves the eye to the origin, so that the view plane lies at z = -`m_eyeDepth`.
    const auto [x, y, z, origin] = Trf::translation({0, 0, -m_eyeDepth}) * m_localToView;
    return {x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, origin.x, origin.y, origin.z, 1};
}

GView::Matrix GView::projectionMatrix(const Outline& contents) const
{
    const Outline shown = contents.isEmpty() ? Outline{m_camera.target, m_camera.target} : contents;
    // The margin keeps flat contents from giving a depth range of zero.
    const Outline depths = shown.transformed(m_localToView).grown(std::max(shown.diagonal() / 100, 1.0));
    // In perspective the near plane must stay in front of the eye; in parallel projection its
    // distance may be negative.
    const double nearDepth = std::min(depths.max.z, nearestDepth());
    const double nearDistance = m_eyeDepth - nearDepth;
    const double farDistance = std::max(m_eyeDepth - depths.min.z, nearDistance + 1);

    const UV half = UV{aspect(), 1} * (m_camera.windowHeight / 2);
    // The window is measured on the view plane but `frustum` wants it on the near plane, hence the
    // factor.
    const UV low = (m_camera.windowCenter - half) * spreadAt(nearDepth);
    const UV high = (m_camera.windowCenter + half) * spreadAt(nearDepth);
    const glm::dmat4 projection = isPerspective()
                                      ? glm::frustum(low.u, high.u, low.v, high.v, nearDistance, farDistance)
                                      : glm::ortho(low.u, high.u, low.v, high.v, nearDistance, farDistance);
    Matrix matrix;
    for (int i = 0; i < 16; ++i)
        matrix[i] = projection[i / 4][i % 4];
    return matrix;
}

} // namespace tlv
