#pragma once

#include "DrawKernel/View/Camera.h"
#include "ShapeKit/Plane.h"

#include <array>
#include <functional>
#include <memory>

namespace tlv {

class GScene;

/// A scene seen through a camera in a viewport of some size.
///
/// *Local* coordinates are the model's. *Page* coordinates are pixels from the top left corner of the viewport, x to
/// the right and y down; page z is the depth, a model length from the view plane, and a larger depth is nearer.
class GView {
public:
    /// Column by column, as OpenGL takes it.
    using Matrix = std::array<double, 16>;

    struct ViewVectors {
        XYZ right;
        XYZ up;
        XYZ towardEye;
    };

    /// How far from the cursor, in pixels, a thing may be and still be picked.
    static constexpr double pickTolerance = 4;

    /// Without a scene the view has an empty one of its own.
    explicit GView(std::shared_ptr<GScene> scene = {}, const Camera& camera = {}, int width = 1280, int height = 800);

    /// The scene, brought up to date.
    GScene& scene() const;
    const std::shared_ptr<GScene>& sharedScene() const { return m_scene; }

    const Camera& camera() const { return m_camera; }
    void setCamera(const Camera& camera);
    bool isPerspective() const { return m_camera.perspective; }

    int width() const { return m_width; }
    int height() const { return m_height; }
    double aspect() const { return static_cast<double>(m_width) / m_height; }
    void setSize(int width, int height);

    /// Called after the camera or the size has changed.
    void setChangeCallback(std::function<void()> callback) { m_changed = std::move(callback); }

    /// From view to local coordinates; see `Camera::frame`.
    const Trf& getTrf() const { return m_viewToLocal; }
    const Trf& localToView() const { return m_localToView; }
    ViewVectors getViewVectors() const { return {m_viewToLocal.xAxis, m_viewToLocal.yAxis, m_viewToLocal.zAxis}; }

    /// In perspective, what is nearer than `nearestDepth` has no meaningful place on the page.
    XYZ localToPage(const XYZ& point) const;
    XYZ pageToLocal(const XYZ& page) const;
    /// The largest depth that is seen: just short of the eye in perspective, infinite otherwise.
    double nearestDepth() const;

    /// The line of sight through a pixel, pointing away from the viewer. It starts at the eye in perspective;
    /// otherwise it starts on the view plane, and what lies at negative parameters is seen too.
    Ray rayAt(double pageX, double pageY) const;
    /// The unit vector from `point` towards the viewer.
    XYZ getViewDirThruPointInLocalCoords(const XYZ& point) const;

    /// The model length that one pixel covers: on the view plane, or at the depth of `point`.
    double pixelSize() const { return m_camera.windowHeight / m_height; }
    double pixelSizeAt(const XYZ& point) const;
    /// The pick tolerance as a model length.
    double getLocalPickEps(const XYZ& point) const { return pickTolerance * pixelSizeAt(point); }
    double getGlobalPickEps_NON_PERSPECTIVE() const { return pickTolerance * pixelSize(); }

    /// From local to eye coordinates, and from those to clip coordinates with a depth range that takes in `contents`.
    Matrix viewMatrix() const;
    Matrix projectionMatrix(const Outline& contents) const;

private:
    /// How much larger than on the view plane the window is at this depth.
    double spreadAt(double depth) const;

    std::shared_ptr<GScene> m_scene;
    Camera m_camera;
    int m_width = 1;
    int m_height = 1;
    Trf m_viewToLocal;
    Trf m_localToView;
    double m_eyeDepth = 1;
    std::function<void()> m_changed;
};

} // namespace tlv
