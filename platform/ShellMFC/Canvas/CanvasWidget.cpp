/*
 * Paints a canvas through OpenGL, with one renderer for the canvas's own view and a second for the
 * view of an active viewport. Each frame first collects highlights, the edit mode's appearance and
 * temporary graphics, then paints the main renderer, and the inset over it. Highlights are sent
 * again only when a selection's revision changes, so m_highlighted must be cleared whenever the
 * renderer that receives them changes. Renderers live no longer than the OpenGL context and are
 * released with it current.
 */
#include "CanvasWidget.h"

#include "Bedrock/Api/Exceptions.h"
#include "Bedrock/Diagnostics/DrawingImproperMeter.h"
#include "Canvas.h"
#include "DrawKernel/View/Drawer.h"
#include "DrawKernel/View/GScene.h"
#include "EditModeFollower.h"
#include "ShellMFC/Painting/DrawAnalytics.h"
#include "ShellMFC/Qt/QtText.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Selection/TemporaryGraphicsInterface.h"
#include "TalvoDB/Views/Displacement.h"

#include <QLabel>
#include <QLayout>
#include <QOpenGLContext>
#include <QPainter>
#include <QTimer>

#include <utility>

namespace tlv {
namespace {

/// A displacement set shows through the elements that it displaces, and a pick through a set shows its element.
Arr<Pick> shownPicks(const Selection& selection, const ADocument& document)
{
    Arr<Pick> shown;
    for (const Pick& pick : selection.getPicks()) {
        // Picks in a link are passed on unchanged, without a lookup in this document. A pick of a
        // whole set becomes one pick for each displaced element; a deeper pick loses its first
        // level, the set itself.
        const auto* set = pick.isInLink() ? nullptr : document.getElement<DisplacementElement>(pick.getElementId());
        if (!set) {
            shown.push_back(pick);
        } else if (pick.levelCount() > 1) {
            Pick inner = pick;
            inner.dropFirstElement();
            shown.push_back(inner);
        } else {
            for (const ElementId id : set->getDisplacedElementIdsFromAllChildren())
                shown.emplace_back(id);
        }
    }
    return shown;
}

} // namespace

CanvasWidget::CanvasWidget(Canvas& canvas, QWidget* parent) : QOpenGLWidget(parent), m_canvas(canvas)
{
    // Qt reads the format when it creates the context, so it has to be set before the widget is
    // first shown.
    setFormat(SceneRenderer::surfaceFormat());
    // Every frame starts from a kept image, so clearing before it would be wasted.
    setUpdateBehavior(PartialUpdate);
}

CanvasWidget::~CanvasWidget()
{
    // The registered callback captures this widget, so it must not outlast it.
    DrawAnalytics::clearFullFrameSource(this);
    releaseRenderer();
}

void CanvasWidget::initializeGL()
{
    // Moving to another window brings a new context.
    m_contextEnd = connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, [this] { releaseRenderer(); });
    // A new renderer knows no highlights and no edit mode. Clearing both records makes the next
    // frame send them afresh.
    m_highlighted = {};
    m_editMode.reset();
    try {
        m_renderer = std::make_unique<SceneRenderer>(m_canvas.getGView());
    } catch (const ApplicationException& failure) {
        // The renderer stays null after a failure, and paintGL then returns at once.
        showFailure(toQString(AString::formatRes(ResourceId("IDS_CANVAS_CANNOT_DRAW"), failure.getMessage())));
    }
}

void CanvasWidget::showFailure(const QString& reason)
{
    auto* label = new QLabel(reason);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setAutoFillBackground(true);
    layout()->addWidget(label);
}

void CanvasWidget::releaseRenderer()
{
    // Disconnecting first keeps the context's end from calling this again once the widget has
    // released its renderers. A second call finds no renderer and returns.
    disconnect(m_contextEnd);
    if (!m_renderer)
        return;
    // Renderers own OpenGL resources, which can be freed only while their context is current.
    makeCurrent();
    m_viewportRenderer.reset();
    m_renderer.reset();
    doneCurrent();
}

void CanvasWidget::forgetWorkingViewport()
{
    // The next frame may send highlights to a different renderer, so both kinds must count as
    // unsent.
    m_highlighted = {};
    if (!m_viewportRenderer)
        return;
    makeCurrent();
    m_viewportRenderer.reset();
    doneCurrent();
}

SceneRenderer* CanvasWidget::viewportRenderer()
{
    if (!m_canvas.getWorkingViewportRect())
        return nullptr;
    if (!m_viewportRenderer) {
        m_viewportRenderer = std::make_unique<SceneRenderer>(m_canvas.getWorkingGView());
        // Highlights go to the view from now on.
        for (const HighlightKind kind : {HighlightKind::Selection, HighlightKind::Preselection})
            m_renderer->setHighlight(kind, {});
        // The main renderer's highlights were just emptied, and the new renderer has none. Without
        // this, unchanged revisions would keep them from being sent.
        m_highlighted = {};
    }
    return m_viewportRenderer.get();
}

SceneRenderer& CanvasWidget::workingRenderer()
{
    SceneRenderer* inViewport = viewportRenderer();
    return inViewport ? *inViewport : *m_renderer;
}

void CanvasWidget::resizeEvent(QResizeEvent* event)
{
    // Set before the base class handles the event, since that may start OpenGL and draw, which
    // needs the new size.
    m_canvas.setSize(width(), height());
    QOpenGLWidget::resizeEvent(event);
}

void CanvasWidget::paintGL()
{
    if (!m_renderer || !m_canvas.getDBView())
        return;
    if (DrawingImproperMeter::isDrawingImproper()) {
        constexpr int retryMilliseconds = 200;
        // Drawing is put off and tried again 200 milliseconds later. With this widget as its
        // context, the timer does not fire after the widget is gone.
        QTimer::singleShot(retryMilliseconds, this, [this] { update(); });
        return;
    }

    Arr<GRepPtr> temporary;
    if (TemporaryGraphicsInterfaceBase* ui = getTemporaryGraphicsInterface()) {
        followUserInterface(*ui, *m_canvas.getADocument());
        if (m_canvas.isActive()) {
            // Pending graphics are moved over first, so that they already appear in this frame.
            ui->movePendingTmpDrawListToTmpDrawList();
            ui->appendGRepsToDraw(true, temporary);
        }
    }
    SceneRenderer* inViewport = viewportRenderer();
    if (inViewport) {
        inViewport->setTemporaryGraphics(temporary);
        // Editors' graphics belong to the inset alone while there is one. The decoration, added
        // next, goes to the main renderer in either case.
        temporary.clear();
    }
    if (m_canvas.decoration())
        temporary.push_back(m_canvas.decoration());
    m_renderer->setTemporaryGraphics(temporary);
    const auto paint = [this, inViewport] {
        m_renderer->paint(defaultFramebufferObject(), devicePixelRatio());
        if (inViewport) {
            // Called for its effect: it updates the size and camera of the GView that the inset's
            // renderer was built on.
            m_canvas.getWorkingGView();
            inViewport->setInset(m_canvas.getWorkingViewportRect());
            inViewport->paint(defaultFramebufferObject(), devicePixelRatio());
        }
    };
    // An inactive canvas paints without being measured, so the frame counters stay those of the
    // active one.
    if (!m_canvas.isActive()) {
        paint();
        return;
    }
    DrawAnalytics::setFullFrameSource(this, [this] {
        if (m_renderer)
            m_renderer->redrawEverything();
        grabFramebuffer();
    });
    // The counters shown are of this view's scene, which may not have been drawn since the view became active.
    if (Drawer::getSceneDiagnostics() && !DrawAnalytics::lastFrameDrewSceneOf(this))
        m_renderer->redrawEverything();
    // The closure runs inside the measurement, so its drawing is what the counters describe.
    DrawAnalytics::paintObserved(m_canvas.m_gView.camera(), paint);
    if (Drawer::getSceneDiagnostics())
        paintDiagnostics();
}

void CanvasWidget::paintDiagnostics()
{
    constexpr int margin = 8;
    const DrawCounts counts = DrawAnalytics::lastFrame();
    const QString text = QString("Batches %1\nTriangles %2\nLines %3\nPoints %4\nGlyphs %5\n"
                                 "Hidden chunks %6\nTiny elements %7\nThin pre-highlights %8")
                             .arg(counts.batches)
                             .arg(counts.tris)
                             .arg(counts.lines)
                             .arg(counts.points)
                             .arg(counts.glyphs)
                             .arg(counts.hiddenChunks)
                             .arg(counts.tinyMembers)
                             .arg(counts.thinHighlights);
    QPainter painter(this);
    // The text is measured first so that its background fits: it starts 8 pixels from the corner,
    // and the background reaches 4 pixels beyond it.
    const QRect box =
        painter.boundingRect(rect().adjusted(margin, margin, -margin, -margin), Qt::AlignLeft | Qt::AlignTop, text);
    painter.fillRect(box.adjusted(-margin / 2, -margin / 2, margin / 2, margin / 2), QColor(255, 255, 224, 230));
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
}

void CanvasWidget::followUserInterface(TemporaryGraphicsInterfaceBase& ui, ADocument& document)
{
    const auto editors = [&](HiliteKind kind) {
        // Null on an inactive canvas, which therefore falls back to the document's own selection
        // and to the alarm highlight.
        return m_canvas.isActive() ? ui.getSelectionToHilite(kind, true) : nullptr;
    };
    const Selection* selected = editors(HiliteKind::Selected);
    highlight(HighlightKind::Selection, selected ? selected : &ui.getSelectionPicks(&document), document);
    const Selection* pointedAt = editors(HiliteKind::PreSelected);
    // An empty pre-highlight counts as none, so the alarm highlight can show.
    highlight(HighlightKind::Preselection, pointedAt && !pointedAt->isEmpty() ? pointedAt : m_canvas.getAlarmHiliting(),
              document);

    const GScene& scene = m_canvas.m_gView.scene();
    if (!m_editMode)
        m_editMode = std::make_unique<EditModeFollower>(document, scene);
    // Goes to the main renderer even while a viewport is active, as it is the sheet around the
    // viewport that turns faint.
    m_renderer->setEditModeAppearance(m_editMode->takeNews(m_canvas.getActiveViewport()));
}

void CanvasWidget::highlight(HighlightKind kind, const Selection* selection, const ADocument& document)
{
    const Selection shown = selection ? *selection : Selection();
    // The exchange records the new revision and yields the old one. An unset entry equals no
    // revision, so the first call after a reset sends the picks even if the selection is empty.
    if (std::exchange(m_highlighted[std::size_t(kind)], shown.revision()) != shown.revision())
        workingRenderer().setHighlight(kind, shownPicks(shown, document));
}

} // namespace tlv
