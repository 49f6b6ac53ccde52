/*
 * Keeps one offscreen scene for a document's view while its window is open in the accelerated
 * mode. getScene drops an entry that no longer fits its window before it looks one up or makes
 * one, and render goes through it, so each request checks the window afresh. A scene paints a
 * GView of its own, which shares the canvas's scene but takes over its camera before each picture.
 */
#include "AccelScenesManager.h"

#include "Bedrock/Events/EventArgs.h"
#include "DrawKernel/View/GView.h"
#include "OffscreenRenderer.h"
#include "ShellMFC/Canvas/Canvas.h"
#include "ShellMFC/Views/CanvasInterface.h"
#include "ShellMFC/Views/ManageViewWindows.h"
#include "TalvoDB/Document/DocumentEvents.h"
#include "TalvoDB/Views/DBView.h"

#include <QImage>

namespace tlv {

AccelScene::AccelScene(Canvas& canvas) : m_canvas(canvas) {}

AccelScene::~AccelScene() = default;

int AccelScene::width() const
{
    return m_canvas.getGView().width();
}

int AccelScene::height() const
{
    return m_canvas.getGView().height();
}

void AccelScene::advanceFrame()
{
    const GView& shown = m_canvas.getGView();
    if (!m_view)
        m_view = std::make_unique<GView>(shown.sharedScene(), shown.camera(), shown.width(), shown.height());
    m_view->setCamera(shown.camera());
    m_view->setSize(shown.width(), shown.height());
}

ARasterImage AccelScene::render(int width, int height)
{
    advanceFrame();
    // Replaces the canvas's size, which advanceFrame has just set, with the size asked for.
    m_view->setSize(width, height);
    if (!m_offscreen)
        m_offscreen = OffscreenRenderer::create(*m_view);
    // Without a renderer the frame is not counted, and the next call tries again to create one.
    if (!m_offscreen)
        return {};
    m_offscreen->renderer().redrawEverything();
    m_offscreen->paint();
    ++m_frames;
    return ARasterImage(m_offscreen->image());
}

void AccelScene::drawFrame()
{
    render(width(), height());
}

struct AccelScenesManager::Entry {
    const ADocument* document;
    ElementId view;
    const Canvas* canvas;
    // Held by pointer, so that the address getScene gives out stays good when the array grows or
    // closes a gap.
    Owner<AccelScene> scene;
};

AccelScenesManager::AccelScenesManager()
    : m_documentClosed(observe<const DocumentDestroyed>([this](const DocumentDestroyed& event) {
          std::erase_if(m_scenes, [&](const Entry& entry) { return entry.document == event.getDocument(); });
      }))
{
}

AccelScenesManager::~AccelScenesManager() = default;

AccelScene* AccelScenesManager::getScene(const ADocument* document, ElementId viewId)
{
    CanvasInterface* window = nullptr;
    for (CanvasInterface* open : ManageViewWindows::instance().windows(document)) {
        // There is no break, so of several windows on the view the last one listed is taken.
        if (open->getDBViewId() == viewId)
            window = open;
    }
    const DBView* view = window ? window->getDBView() : nullptr;
    // A scene refers to its canvas, so it must go once the view has no window, is shown on another
    // canvas or has left the mode. A pointer from an earlier call ends with it.
    std::erase_if(m_scenes, [&](const Entry& entry) {
        return entry.document == document && entry.view == viewId &&
               (!view || entry.canvas != &window->canvas() || !view->isAcceleratedGraphicsModeActive());
    });
    if (!view || !view->isAcceleratedGraphicsModeActive())
        return nullptr;
    for (const Entry& entry : m_scenes) {
        if (entry.document == document && entry.view == viewId)
            return entry.scene.get();
    }
    return m_scenes.emplace_back(document, viewId, &window->canvas(), std::make_unique<AccelScene>(window->canvas()))
        .scene.get();
}

ARasterImage AccelScenesManager::render(const ADocument* document, ElementId view, int width, int height)
{
    AccelScene* scene = getScene(document, view);
    return scene ? scene->render(width, height) : ARasterImage();
}

AccelScenesManagerProvider* getScenesManagerProvider()
{
    // Never destroyed: a scene holds graphics resources, which must go while the toolkit still runs, and they go with
    // the windows of their document.
    static auto* provider = new AccelScenesManagerProvider;
    return provider;
}

} // namespace tlv
