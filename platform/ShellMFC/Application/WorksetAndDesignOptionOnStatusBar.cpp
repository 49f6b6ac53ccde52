/*
 * Finds the two trays by object name among the main window's children and sets their visibility
 * from the active document and the display options. Nothing is cached: the window, the trays and
 * the document are looked up at each call, and a missing window or tray reads as not shown.
 */
#include "WorksetAndDesignOptionOnStatusBar.h"

#include "DisplayOptions.h"
#include "MFCMainFrameAccess.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "TalvoDB/Document/ADocument.h"

#include <QMainWindow>
#include <QStatusBar>

namespace tlv {
namespace {

// Indexed by `Tray`, so the order must follow the enumerators. The tray widgets must carry these
// object names to be found.
constexpr const char* trayNames[] = {"WorksetTray", "DesignOptionsTray"};

QWidget* findTray(WorksetAndDesignOptionOnStatusBar::Tray tray)
{
    MFCMainFrameAccess* frame = talvoGetMainFrmAccess();
    return frame ? frame->mainWindow().findChild<QWidget*>(trayNames[static_cast<int>(tray)]) : nullptr;
}

const ADocument* activeProject()
{
    const ADocument* document = ManageEditing::instance().getActiveDocument();
    // A family's document counts as no project, so it hides the trays just as having no document
    // does.
    return document && !document->isFamilyOwned() ? document : nullptr;
}

} // namespace

bool WorksetAndDesignOptionOnStatusBar::needHideControls()
{
    return activeProject() == nullptr;
}

bool WorksetAndDesignOptionOnStatusBar::isStatusBarShown()
{
    MFCMainFrameAccess* frame = talvoGetMainFrmAccess();
    // `isHidden` looks at the bar's own state: while the main window itself is hidden, the bar
    // still counts as shown, which `isVisible` would deny.
    return frame && !frame->mainWindow().statusBar()->isHidden();
}

void WorksetAndDesignOptionOnStatusBar::setStatusBarShown(bool shown)
{
    if (MFCMainFrameAccess* frame = talvoGetMainFrmAccess())
        frame->mainWindow().statusBar()->setVisible(shown);
}

bool WorksetAndDesignOptionOnStatusBar::hasTray(Tray tray)
{
    return findTray(tray) != nullptr;
}

bool WorksetAndDesignOptionOnStatusBar::isTrayVisible(Tray tray)
{
    const QWidget* widget = findTray(tray);
    return widget && !widget->isHidden();
}

void WorksetAndDesignOptionOnStatusBar::refreshTrays()
{
    const ADocument* project = activeProject();
    if (QWidget* worksets = findTray(Tray::Workset)) {
        // Worksets need a project, worksharing and the user's choice together; the design options
        // below do not depend on worksharing.
        worksets->setVisible(project && project->isWorksharingEnabled() && DisplayOptions::getShowWorksetOnStatusBar());
    }
    if (QWidget* options = findTray(Tray::DesignOptions))
        options->setVisible(project && DisplayOptions::getShowDesignOptionOnStatusBar());
}

} // namespace tlv
