/*
 * Drives the real main window for the benchmarks: it builds a lattice model, shows a view of it at
 * a fixed size and feeds it mouse and key events as Qt would. The document and view shown last are
 * remembered, and the window, canvas, widget and selection are looked up from them on each use, so
 * they must be set before any of these is asked for. Steps that change the view end in settle(),
 * which lets pending work finish, paints, and throws if the journal holds an error.
 */
#include "Workbench.h"

#include "Bedrock/Journal/ManageJournals.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Views/ManageViewWindows.h"
#include "ShellMFC/Views/ViewWindow.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Selection/ModScopeProjectionDB.h"
#include "TalvoDB/Selection/TemporaryGraphicsInterface.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoHost/MainWindow/MainWindow.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QWindow>
#include <algorithm>

#include <stdexcept>

namespace tlv {

void verify(bool holds, const char* expectation)
{
    if (!holds)
        throw std::runtime_error(std::string("Expected ") + expectation + ".");
}

Workbench::Workbench()
{
    verify(!failed(ManageJournals::instance().onCommandRecord()), "a journal to be recorded");
    // settle() reads the native handle of this window and waits for its exposure, so the window
    // must be shown first.
    m_application.mainWindow().show();
}

void Workbench::showLattice(int count)
{
    // The number of boxes decides whether the lattice is rebuilt: asking for 1,000 twice keeps the
    // document, with whatever a benchmark added to it in between.
    if (std::ssize(m_lattice.boxes) != count) {
        ManageEditing::instance().runGuarded([&] {
            TalvoApplication& application = TalvoApplication::get();
            application.closeAllDocuments();
            m_document = &application.createDocument(DocumentKind::Project,
                                                     [&](ADocument& built) { m_lattice = buildLattice(built, count); });
            ManageViewWindows::instance().openInitialViews(*m_document);
        });
        m_shownDocument = m_document;
        m_shownView = m_lattice.view;
        settle();
        MainWindow& frame = m_application.mainWindow();
        // The frame changes by what the canvas lacks: a frame 1,000 wide round a canvas of 800
        // becomes 1,100 if 900 is wanted. The canvas needs its laid-out size for this, hence the
        // settle() before.
        frame.resize(frame.size() + QSize(width, height) - widget().size());
        static_cast<ViewWindow&>(window()).fixSize(width, height);
    }
    // A benchmark may have opened a model of its own in front of the lattice.
    showView(*m_document, m_lattice.view);
}

void Workbench::showView(ADocument& document, ElementId view)
{
    m_shownDocument = &document;
    m_shownView = view;
    ManageEditing::instance().runGuarded(
        [&] { ManageViewWindows::instance().openView(*document.getElement<DBView>(view)); });
    settle();
    if (widget().size() != QSize(width, height)) {
        static_cast<ViewWindow&>(window()).fixSize(width, height);
        settle();
    }
    pressEscape();
    canvas().zoomFit();
    settle();
    // The first move builds the pick index.
    moveMouse({1, 1});
    settle();
    verify(selection().isEmpty() && widget().size() == QSize(width, height), "a full-size view with nothing selected");
}

void Workbench::zoomToWidth(double units)
{
    Camera camera = canvas().camera();
    // The camera is set by height, so the width asked for is scaled by the aspect: 40 units across
    // a 4:3 view give a height of 30.
    camera.windowHeight = units * height / width;
    verify(canvas().setCamera(camera), "the view to zoom");
    settle();
}

CanvasInterface& Workbench::window() const
{
    return *ManageViewWindows::instance().find(m_shownDocument, m_shownView);
}

Canvas& Workbench::canvas() const
{
    return window().canvas();
}

QOpenGLWidget& Workbench::widget() const
{
    auto* painted = qobject_cast<QOpenGLWidget*>(window().widget());
    verify(painted, "a display that offers OpenGL");
    return *painted;
}

Selection& Workbench::selection() const
{
    return *ModScopeProjectionDB::getInstance()->getSelection(m_shownDocument);
}

// Gives a default ElementId when nothing is pre-highlighted, otherwise the element of the first
// pick.
ElementId Workbench::preHighlighted() const
{
    const Selection* shown = getTemporaryGraphicsInterface()->getSelectionToHilite(HiliteKind::PreSelected, true);
    return shown && !shown->isEmpty() ? shown->getPick(0)->getElementId() : ElementId();
}

// Delivers the event at once, past the queue. As Qt has it, `held` is the state after the event: a
// press includes its own button, a release no longer does.
void Workbench::sendMouse(QEvent::Type type, ScreenPoint at, Qt::MouseButton changed, Qt::MouseButtons held)
{
    const QPointF position(at.x, at.y);
    QMouseEvent event(type, position, widget().mapToGlobal(position), changed, held, Qt::NoModifier);
    QApplication::sendEvent(&widget(), &event);
}

void Workbench::moveMouse(ScreenPoint to)
{
    sendMouse(QEvent::MouseMove, to, Qt::NoButton, Qt::NoButton);
}

void Workbench::drag(ScreenPoint from, ScreenPoint to)
{
    moveMouse(from);
    sendMouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    sendMouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    sendMouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// With moveHeld and releaseLeft, the steps of drag() one by one, so that a caller can time or
// repeat the moves between press and release.
void Workbench::pressLeft(ScreenPoint at)
{
    moveMouse(at);
    sendMouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
}

void Workbench::moveHeld(ScreenPoint to)
{
    sendMouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
}

void Workbench::releaseLeft(ScreenPoint at)
{
    sendMouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

void Workbench::pressEscape()
{
    QKeyEvent event(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&widget(), &event);
}

int Workbench::fillMenus()
{
    int items = 0;
    for (QAction* action : m_application.mainWindow().menuBar()->actions()) {
        if (QMenu* menu = action->menu()) {
            // Sent by hand so that whatever prepares a menu on opening runs without a popup. Only
            // direct entries are counted, a submenu as one.
            Q_EMIT menu->aboutToShow();
            items += int(std::ranges::count_if(menu->actions(), [](const QAction* item) { return item->isEnabled(); }));
        }
    }
    return items;
}

void Workbench::paint()
{
    widget().repaint();
    // glFinish acts on the current context and returns only when the drawing is done, so a timed
    // paint includes the work of the GPU.
    widget().makeCurrent();
    widget().context()->functions()->glFinish();
}

QImage Workbench::picture() const
{
    return widget().grabFramebuffer();
}

void Workbench::settle()
{
    do {
        processIdle();
        // processEvents alone does not carry out the deletions that deleteLater has posted, so
        // they are sent explicitly.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    } while (!m_application.mainWindow().windowHandle()->isExposed());
    paint();
    verify(ManageJournals::instance().errors().empty(), "no operation to fail");
}

} // namespace tlv
