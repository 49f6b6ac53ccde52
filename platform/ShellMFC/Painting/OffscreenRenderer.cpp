/*
 * Paints a view into a framebuffer object through a context of its own, with a surface that is
 * never shown. create() makes the context current before it builds the SceneRenderer, and the
 * later methods make it current again before they use the device, so other contexts may be used in
 * between.
 */
#include "OffscreenRenderer.h"

#include "DrawKernel/View/GView.h"

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>

namespace tlv {

OffscreenRenderer::OffscreenRenderer(const GView& view)
    : m_view(view), m_surface(std::make_unique<QOffscreenSurface>()), m_context(std::make_unique<QOpenGLContext>())
{
    m_context->setFormat(SceneRenderer::surfaceFormat());
    m_surface->setFormat(SceneRenderer::surfaceFormat());
    m_surface->create();
}

Owner<OffscreenRenderer> OffscreenRenderer::create(const GView& view)
{
    Owner<OffscreenRenderer> made(new OffscreenRenderer(view));
    if (!made->m_context->create() || !made->m_context->makeCurrent(made->m_surface.get()))
        return nullptr;
    made->m_renderer = std::make_unique<SceneRenderer>(view);
    return made;
}

OffscreenRenderer::~OffscreenRenderer()
{
    // The members are destroyed after this body, and the target's framebuffer has to be freed in
    // this context. Without a renderer, create() failed and no target was made.
    if (m_renderer)
        m_context->makeCurrent(m_surface.get());
}

SceneRenderer& OffscreenRenderer::renderer()
{
    m_context->makeCurrent(m_surface.get());
    return *m_renderer;
}

void OffscreenRenderer::paint()
{
    SceneRenderer& current = renderer();
    const QSize size(m_view.width(), m_view.height());
    // The target is kept from frame to frame and replaced when the view's size changes.
    if (!m_target || m_target->size() != size)
        m_target = std::make_unique<QOpenGLFramebufferObject>(size, QOpenGLFramebufferObject::CombinedDepthStencil);
    current.paint(m_target->handle());
    m_context->functions()->glFinish();
}

QImage OffscreenRenderer::image()
{
    m_context->makeCurrent(m_surface.get());
    return m_target ? m_target->toImage() : QImage();
}

} // namespace tlv
