#pragma once

#include "ShellMFC/Painting/SceneRenderer.h"

class QImage;
class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;

namespace tlv {

/// Paints a view without a window, for benchmarks and tests. It needs a display that offers OpenGL.
class OffscreenRenderer {
public:
    /// Null when there is no such display.
    static Owner<OffscreenRenderer> create(const GView& view);
    ~OffscreenRenderer();

    /// Makes the renderer's context current.
    SceneRenderer& renderer();
    /// Returns once the device has finished the frame.
    void paint();
    /// The frame painted last.
    QImage image();

private:
    explicit OffscreenRenderer(const GView& view);

    const GView& m_view;
    Owner<QOffscreenSurface> m_surface;
    Owner<QOpenGLContext> m_context;
    Owner<QOpenGLFramebufferObject> m_target;
    Owner<SceneRenderer> m_renderer;
};

} // namespace tlv
