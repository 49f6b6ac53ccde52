/*
 * Places a canvas widget on a page, keeps it sized and centred, and journals changes of its size
 * and camera so that a replay arrives at the same picture. New sizes run through layOut and
 * resizeView, which fits the view again as long as nothing else has moved its camera. The canvas's
 * viewChanged signal marks a move made outside the dispatch of an event as unreplayed. The
 * journalling methods take that mark and record the camera, while journalChangedState writes only
 * a check for other moves.
 */
#include "ViewWindow.h"

#include "AcceleratedBar.h"
#include "Bedrock/Journal/ManageJournals.h"
#include "DrawKernel/View/GView.h"
#include "ShellMFC/Application/Artwork.h"
#include "ShellMFC/Application/ManageCommandLine.h"
#include "ShellMFC/Canvas/Canvas.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Views/DBView.h"
#include "TempViewModeFrame.h"
#include "ViewInputFilter.h"
#include "ViewRecords.h"

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include <utility>

namespace tlv {
namespace {

constexpr QSize standardViewSize{1280, 800};

} // namespace

// Members are initialised in the order of their declaration in the class. The canvas makes the
// widget, and the filter, frame and bar need that widget, so their declarations must not move
// ahead of it.
ViewWindow::ViewWindow(DBView& view)
    : m_document(*view.getDocument()),
      m_viewId(view.getId()),
      m_canvas(std::make_unique<Canvas>(view)),
      m_page(new QWidget),
      m_widget(m_canvas->createWidget(m_page)),
      m_input(std::make_unique<ViewInputFilter>(*this)),
      m_modeFrame(std::make_unique<TempViewModeFrame>(*m_widget, m_document, m_viewId)),
      m_accelBar(std::make_unique<AcceleratedBar>(*m_widget, m_document, m_viewId))
{
    m_widget->setMouseTracking(true);
    m_widget->setFocusPolicy(Qt::StrongFocus);
    m_widget->setContextMenuPolicy(Qt::PreventContextMenu);
    // Focus given to the page goes on to the canvas widget, whose key events the input filter
    // sees.
    m_page->setFocusProxy(m_widget);

    // A value here means that the view is kept fitted. It has to be set before the first
    // resizeView, which then does the first fit.
    if (!m_canvas->navigatesWithTheEye() && !view.fact(viewIsFramedByUser))
        m_fittedCamera = getGView()->camera();
    resizeView(standardViewSize);
    if (ManageCommandLine::instance().runningHidden() || FYI::filePlaying())
        m_fixedSize = standardViewSize;

    // Connected only after that first fit, so that opening a view does not count as an unreplayed
    // move.
    m_viewChanged = m_canvas->viewChanged.connect([this] {
        // Replaying an event repeats the moves made while it was dispatched. Any other move needs
        // a camera record of its own.
        if (!ManageEditing::instance().isDispatching())
            m_canvas->noteUnreplayedMove();
        if (getActiveCanvasInterface() == this)
            ManageEditing::instance().dispatchViewChanged();
    });
}

ViewWindow::~ViewWindow()
{
    // The filter goes first, so that no more input reaches a window that is half gone. The
    // connection goes before the canvas whose signal it listens to.
    m_input.reset();
    m_modeFrame.reset();
    m_accelBar.reset();
    m_viewChanged.reset();
    m_canvas.reset();
    // The window may be closing in answer to an event that Qt is still delivering to these widgets.
    if (m_page) {
        // Hiding takes effect at once, while the deletion waits for the event loop.
        m_page->hide();
        m_page->deleteLater();
    }
}

ScreenRectangle ViewWindow::getWindowRect() const
{
    const QPoint corner = m_widget->mapToGlobal(QPoint(0, 0));
    return {corner.x(), corner.y(), corner.x() + m_widget->width(), corner.y() + m_widget->height()};
}

void ViewWindow::fixSize(int width, int height)
{
    m_fixedSize = QSize(width, height);
    layOut();
}

void ViewWindow::layOut()
{
    // A page of 0 by 300 pixels still gives a canvas of 1 by 300.
    const QSize size = m_fixedSize.value_or(m_page->size()).expandedTo({1, 1});
    resizeView(size);
    // Centres the canvas. On a page 1000 pixels wide, a fixed width of 1280 puts it at -140, so
    // both sides are cut off equally.
    m_widget->move((m_page->width() - size.width()) / 2, (m_page->height() - size.height()) / 2);
    if (m_accelBar)
        m_accelBar->update();
}

void ViewWindow::resizeView(QSize size)
{
    GView& view = *getGView();
    // A camera other than the last fitted one means that the view has been moved. Fitting then
    // ends for good, as only the constructor starts it. The test comes before the early return and
    // before the size changes.
    if (m_fittedCamera != view.camera())
        m_fittedCamera.reset();
    if (m_widget->size() == size && QSize(view.width(), view.height()) == size)
        return;

    m_widget->resize(size);
    view.setSize(size.width(), size.height());
    if (m_fittedCamera) {
        m_canvas->zoomFit();
        // Without this, the next call would take the fit itself for a move.
        m_fittedCamera = view.camera();
        if (DBView* shown = getDBView())
            shown->takeCurrentCameraAsOpened();
    }
}

void ViewWindow::journalChangedState()
{
    const DBView* view = getDBView();
    if (!view)
        return;
    const GView& gView = *getGView();
    const QSize size(gView.width(), gView.height());
    // Each exchange stores the present state and compares the former one with it, so a change is
    // journalled once.
    const bool resized = std::exchange(m_journaledSize, size) != size;
    const bool moved = std::exchange(m_journaledCamera, gView.camera()) != gView.camera();
    if (resized)
        ManageJournals::instance().record(viewSizeRecord(*view, size.width(), size.height()));
    // The mark must be taken first: with the operands swapped, a resize would skip the call and
    // leave the mark for a later record. The camera follows the size because replaying a size can
    // fit the view again.
    if (m_canvas->takeUnreplayedMove() || resized)
        ManageJournals::instance().record(cameraRecord(*view, gView.camera()));
    else if (moved)
        ManageJournals::instance().record(cameraCheckRecord(*view, gView.camera()));
}

void ViewWindow::journalUnreplayedMove()
{
    const DBView* view = getDBView();
    if (!view || !m_canvas->takeUnreplayedMove())
        return;
    // Noting the camera here keeps the next journalChangedState from adding a check for the same
    // move.
    m_journaledCamera = getGView()->camera();
    ManageJournals::instance().record(cameraRecord(*view, *m_journaledCamera));
}

void ViewWindow::forgetJournaledState()
{
    // No real size or camera equals these, so the next journalChangedState writes both again.
    m_journaledSize = {};
    m_journaledCamera.reset();
}

DBView* ViewWindow::getDBView() const
{
    // Looked up by id at each call, so no pointer to the element is kept; callers have to allow
    // for null.
    return m_document.getElement<DBView>(m_viewId);
}

GView* ViewWindow::getGView() const
{
    return &m_canvas->getGView();
}

void ViewWindow::refreshAcceleratedBar()
{
    m_accelBar->update();
}

bool ViewWindow::showsAcceleratedBar() const
{
    return m_accelBar->isShown();
}

void ViewWindow::refresh()
{
    m_canvas->invalidate();
}

void ViewWindow::refreshOverlays()
{
    m_canvas->invalidateOverlays();
}

void ViewWindow::setFocus()
{
    // Hovering asks for the focus, so that Tab works; that must not interrupt typing elsewhere, nor take the keys
    // from a value being edited in the view itself, such as a date that was just opened for typing.
    const QWidget* focused = QApplication::focusWidget();
    const auto* typedInto = qobject_cast<const QLineEdit*>(focused);
    const bool editsInTheView = focused && focused != m_widget && m_widget->isAncestorOf(focused);
    if (!editsInTheView && (!typedInto || !typedInto->isModified()))
        m_widget->setFocus();
}

void ViewWindow::setCursor(const ResourceId& cursor)
{
    if (std::exchange(m_cursor, cursor) != cursor)
        m_widget->setCursor(loadCursor(cursor));
}

} // namespace tlv
