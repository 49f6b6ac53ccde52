/*
 * Holds one global pointer to the main window's access object, from its construction to its
 * destruction, and hands it out to the layers below. It also writes a text dump of the window's
 * docks, toolbars and option bar strip, with Qt's areas turned into words.
 */
#include "MFCMainFrameAccess.h"

#include "Bedrock/Diagnostics/ADumpContext.h"
#include "Bedrock/Text/AString.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QToolBar>

namespace tlv {
namespace {

MFCMainFrameAccess* mainFrame = nullptr;

} // namespace

MFCMainFrameAccess::MFCMainFrameAccess()
{
    // The derived object is still being built here, so code that runs during its construction can
    // get the pointer but must not call the pure virtual methods through it yet.
    mainFrame = this;
}

MFCMainFrameAccess::~MFCMainFrameAccess()
{
    // This clears the pointer whichever object it holds, so only one instance may live at a time.
    mainFrame = nullptr;
}

namespace {

const char* dockAreaName(Qt::DockWidgetArea area)
{
    switch (area) {
    case Qt::LeftDockWidgetArea:
        return "left";
    case Qt::RightDockWidgetArea:
        return "right";
    case Qt::TopDockWidgetArea:
        return "top";
    case Qt::BottomDockWidgetArea:
        return "bottom";
    // Qt answers `NoDockWidgetArea` for a dock that the window has not placed, and that ends here
    // too.
    default:
        return "floating";
    }
}

const char* toolBarAreaName(Qt::ToolBarArea area)
{
    switch (area) {
    case Qt::LeftToolBarArea:
        return "left";
    case Qt::RightToolBarArea:
        return "right";
    case Qt::TopToolBarArea:
        return "top";
    case Qt::BottomToolBarArea:
        return "bottom";
    default:
        return "floating";
    }
}

void dumpPlace(ADumpContext& output, const char* kind, const QWidget& widget, const QString& title, const char* area)
{
    // The position is relative to the parent widget, but to the screen for a floating window. A
    // widget also counts as hidden while one of its parents is.
    const QRect place = widget.geometry();
    output.printf("%s \"%s\" (%s): %s, %s, %dx%d at (%d, %d)\n", kind, AString(title.toStdString()),
                  AString(widget.objectName().toStdString()), area, widget.isVisible() ? "shown" : "hidden",
                  place.width(), place.height(), place.x(), place.y());
}

} // namespace

void MFCMainFrameAccess::dumpDockLayout(ADumpContext& output)
{
    QMainWindow& window = mainWindow();
    output.write("Docks and bars of the main window:\n");
    const ADumpContext::IndentScope indent(output);
    // The area alone does not tell that a dock floats, so that is asked first. The cast is needed
    // because Qt's lookup takes a non-const pointer, though it changes nothing.
    for (const QDockWidget* dock : window.findChildren<QDockWidget*>())
        dumpPlace(output, "Dock", *dock, dock->windowTitle(),
                  dock->isFloating() ? "floating"
                                     : dockAreaName(window.dockWidgetArea(const_cast<QDockWidget*>(dock))));
    for (const QToolBar* bar : window.findChildren<QToolBar*>())
        dumpPlace(output, "Toolbar", *bar, bar->windowTitle(),
                  toolBarAreaName(window.toolBarArea(const_cast<QToolBar*>(bar))));
    dumpPlace(output, "Option bar strip", optionBarStrip(), {}, "top");
    output.Flush();
}

MFCMainFrameAccess* talvoGetMainFrmAccess()
{
    return mainFrame;
}

} // namespace tlv
