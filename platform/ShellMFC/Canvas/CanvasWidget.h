#pragma once

#include "ShellMFC/Painting/SceneRenderer.h"

#include <QOpenGLWidget>

namespace tlv {

class ADocument;
class Canvas;
class EditModeFollower;
class Selection;
class TemporaryGraphicsInterfaceBase;

/// Where a canvas is painted. Before each frame it asks the user interface what is highlighted, faint or temporary.
/// It takes no input: the view window listens for that.
class CanvasWidget final : public QOpenGLWidget {
public:
    CanvasWidget(Canvas& canvas, QWidget* parent);
    ~CanvasWidget() override;

    /// The canvas is about to work in another viewport, or in none.
    void forgetWorkingViewport();

private:
    /// The last frame's counters, over the view.
    void paintDiagnostics();
    void initializeGL() override;
    void paintGL() override;
    void resizeEvent(QResizeEvent* event) override;

    void showFailure(const QString& reason);
    void releaseRenderer();
    void followUserInterface(TemporaryGraphicsInterfaceBase& ui, ADocument& document);
    void highlight(HighlightKind kind, const Selection* selection, const ADocument& document);
    /// The renderer of the view of the active viewport, made when first needed; null while none is active.
    SceneRenderer* viewportRenderer();
    /// The one that shows the editors' work.
    SceneRenderer& workingRenderer();

    Canvas& m_canvas;
    Owner<SceneRenderer> m_renderer;
    /// Paints the view of the active viewport live where the viewport stands, over the faint sheet.
    Owner<SceneRenderer> m_viewportRenderer;
    Owner<EditModeFollower> m_editMode;
    QMetaObject::Connection m_contextEnd;
    /// The revisions of the selections that the renderer has, by kind.
    std::array<std::optional<std::uint64_t>, 2> m_highlighted;
};

} // namespace tlv
