#pragma once

#include "Samples/Lattice.h"
#include "ShellMFC/Canvas/Canvas.h"
#include "TalvoHost/Application/Application.h"

#include <QEvent>

#include <optional>

class QImage;
class QOpenGLWidget;

namespace tlv {

class CanvasInterface;
class Selection;

/// The running application with its window on show, a lattice open in it, and the user's hands.
///
/// Input goes in as toolkit events. The event loop turns only in `settle`, so nothing is painted unless asked for.
class Workbench : NonCopyable {
public:
    static constexpr int width = 1280;
    static constexpr int height = 800;

    Workbench();

    /// Shows a whole lattice of `count` boxes with nothing selected. The one before is kept if it has that size.
    void showLattice(int count);
    /// Shows `view` of another open document in the lattice's place, at the same size, until `showLattice`.
    void showView(ADocument& document, ElementId view);
    /// Looks at the middle of the lattice in a view this many units wide.
    void zoomToWidth(double units);

    ADocument& document() const { return *m_document; }
    const Lattice& lattice() const { return m_lattice; }
    Canvas& canvas() const;
    Selection& selection() const;
    /// Invalid when nothing is pre-highlighted.
    ElementId preHighlighted() const;

    void moveMouse(ScreenPoint to);
    void drag(ScreenPoint from, ScreenPoint to);
    /// A drag in steps: the left button goes down, the mouse moves with it held, and it comes up.
    void pressLeft(ScreenPoint at);
    void moveHeld(ScreenPoint to);
    void releaseLeft(ScreenPoint at);
    void dragWindowAroundEverything() { drag({1, 1}, {width - 2, height - 2}); }
    void pressEscape();

    /// Fills each menu of the menu bar as it is when it opens, every command asked for its state. Answers how many
    /// items the menus show.
    int fillMenus();

    /// Paints the canvas and waits for the device.
    void paint();
    QImage picture() const;
    /// Lets the application do all that it has put off, painting included.
    void settle();

private:
    CanvasInterface& window() const;
    QOpenGLWidget& widget() const;
    void sendMouse(QEvent::Type type, ScreenPoint at, Qt::MouseButton changed, Qt::MouseButtons held);

    Application m_application;
    ADocument* m_document = nullptr;
    Lattice m_lattice;
    ADocument* m_shownDocument = nullptr;
    ElementId m_shownView;
};

/// Ends the run when the work that was timed has not really been done.
void verify(bool holds, const char* expectation);

} // namespace tlv
