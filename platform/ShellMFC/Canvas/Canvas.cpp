/*
 * Ties one view of a document to the widget that paints it and to the GView that projects it. The
 * document is held by a link and the view by its id, so a view that has been deleted is found as
 * null. The camera belongs to the view: getGView copies it over when it differs, and the change
 * callback then asks for a repaint and raises viewChanged. While a viewport is active, the working
 * methods switch to a second GView over the scene of the view it shows.
 */
#include "Canvas.h"

#include "CanvasWidget.h"
#include "ShellMFC/Application/ManageCommandLine.h"
#include "ShellMFC/Navigation/TalvoKestrixImpl.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Selection/Selection.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/Viewport.h"

#include <QGuiApplication>
#include <QResizeEvent>

namespace tlv {

namespace {

DebugModes::DebugMode privateGraphicsRuler{"PrivateGraphicsRuler", DebugModes::Category::Testing,
                                           "Print the pixel under the cursor to the status prompt."};

/// Takes the place of the painting widget where nothing is shown.
class BlankCanvasWidget final : public QWidget {
public:
    BlankCanvasWidget(Canvas& canvas, QWidget* parent) : QWidget(parent), m_canvas(canvas) {}

private:
    // Nothing is painted here, but camera moves still divide by the canvas's height and aspect, so
    // the size has to arrive.
    void resizeEvent(QResizeEvent*) override { m_canvas.setSize(width(), height()); }

    Canvas& m_canvas;
};

} // namespace

Canvas::Canvas(DBView& view)
    : m_document(view.getDocument()),
      m_viewId(view.getId()),
      m_gView(view.getScene(), view.getShownCamera()),
      m_engine(std::make_shared<TalvoKestrixImpl>(*this))
{
    m_gView.setChangeCallback([this] {
        invalidateOverlays();
        viewChanged.raise();
    });
}

Canvas::~Canvas()
{
    // The widget refers back to this canvas, so it must go while the members still exist. If its
    // parent has deleted it already, the destroyed handler has left null here.
    delete m_widget;
}

void Canvas::setAlarmHiliting(Owner<Selection> picks)
{
    m_alarmHiliting = std::move(picks);
    invalidateOverlays();
}

bool Canvas::isPrivateGraphicsRulerEnabled()
{
    return privateGraphicsRuler.isSet();
}

ScreenPoint Canvas::getPrivateGraphicsRulerPoint(const XYZ& point)
{
    const XYZ page = getGView().localToPage(point);
    return {int(std::lround(page.x)), int(std::lround(page.y))};
}

QWidget* Canvas::createWidget(QWidget* parent)
{
    // This also runs the old widget's destroyed handler, which clears m_widget before the new one
    // is stored.
    delete m_widget;
    if (ManageCommandLine::instance().runningHidden() || QGuiApplication::platformName() == "offscreen")
        m_widget = new BlankCanvasWidget(*this, parent);
    else
        m_widget = new CanvasWidget(*this, parent);
    // The view takes all of its mouse input itself. Nothing around it hears of a move over it either: the main window
    // would otherwise look for a dock's separator under every move, and show its cursor along the view's edges, where
    // a press belongs to the view.
    m_widget->setAttribute(Qt::WA_NoMousePropagation);
    QObject::connect(m_widget, &QObject::destroyed, [this] { m_widget = nullptr; });
    m_engine->createWidgets(*m_widget);
    return m_widget;
}

QWidget* Canvas::widget() const
{
    return m_widget;
}

ADocument* Canvas::getADocument() const
{
    return m_document.get();
}

DBView* Canvas::getDBView() const
{
    return m_document.get() ? m_document.get()->getElement<DBView>(m_viewId) : nullptr;
}

Viewer* Canvas::getViewer() const
{
    DBView* view = getDBView();
    return view ? view->getViewer() : nullptr;
}

GView& Canvas::getGView()
{
    // Setting the camera only when it differs keeps a mere query from raising viewChanged.
    if (const DBView* view = getDBView(); view && view->getShownCamera() != m_gView.camera())
        m_gView.setCamera(view->getShownCamera());
    return m_gView;
}

void Canvas::setActiveViewport(ElementId viewport)
{
    // The widget's inset renderer was built on the old m_viewportGView, so it is released before
    // that is reset. A blank widget fails the cast and has nothing to release.
    if (auto* painted = dynamic_cast<CanvasWidget*>(m_widget))
        painted->forgetWorkingViewport();
    m_activeViewport = viewport;
    m_viewportGView.reset();
    const Viewport* working = getWorkingViewport();
    if (const DBView* view = working ? working->getDBView_() : nullptr)
        m_viewportGView = std::make_unique<GView>(view->getScene());
}

const Viewport* Canvas::getWorkingViewport() const
{
    const ADocument* document = m_document.get();
    const auto* viewport =
        document && m_activeViewport.isValid() ? document->getElement<Viewport>(m_activeViewport) : nullptr;
    // A valid id is not enough: the viewport must still exist, stand on this canvas's sheet and
    // show a view that exists.
    return viewport && viewport->getOwnerDBViewId() == m_viewId && viewport->getDBView_() ? viewport : nullptr;
}

DBView* Canvas::getWorkingDBView() const
{
    const Viewport* viewport = m_viewportGView ? getWorkingViewport() : nullptr;
    return viewport ? m_document.get()->getElement<DBView>(viewport->getDBViewId()) : getDBView();
}

GView& Canvas::getWorkingGView()
{
    GView& own = getGView();
    const Viewport* viewport = m_viewportGView ? getWorkingViewport() : nullptr;
    if (!viewport)
        return own;
    // Size and camera are refreshed on each call, because the viewport's camera follows from where
    // the sheet's own camera is now.
    m_viewportGView->setSize(own.width(), own.height());
    m_viewportGView->setCamera(viewport->getCameraOnSheet(own.camera()));
    return *m_viewportGView;
}

std::optional<ScreenRectangle> Canvas::getWorkingViewportRect()
{
    const Viewport* viewport = m_viewportGView ? getWorkingViewport() : nullptr;
    if (!viewport)
        return std::nullopt;
    const Outline box = viewport->getBoxOutline();
    // Page y runs downward, so the box's upper edge has the smaller y. Rounding goes outward:
    // corners at (10.4, 90.2) and (50.6, 20.7) give 10, 20, 51, 91.
    const XYZ low = getGView().localToPage(box.min), high = getGView().localToPage(box.max);
    return ScreenRectangle(int(std::floor(low.x)), int(std::floor(high.y)), int(std::ceil(high.x)),
                           int(std::ceil(low.y)));
}

std::shared_ptr<TalvoKestrixImpl> Canvas::getKestrix() const
{
    return DebugModes::DisableKestrix.isSet() ? nullptr : m_engine;
}

void Canvas::setActive(bool active)
{
    m_active = active;
    invalidateOverlays();
}

void Canvas::invalidate()
{
    // Called for its effect: it fetches the view's camera if that has changed since.
    getGView();
    invalidateOverlays();
}

void Canvas::repaintNow()
{
    getGView();
    if (m_widget)
        m_widget->repaint();
}

void Canvas::invalidateOverlays()
{
    if (m_widget)
        m_widget->update();
}

void Canvas::setDecoration(std::shared_ptr<const GRep> graphics)
{
    m_decoration = std::move(graphics);
    invalidateOverlays();
}

} // namespace tlv
