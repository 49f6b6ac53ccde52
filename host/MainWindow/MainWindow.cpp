/*
 * Assembles the main window from the option bar strip, the view area, the registered docks and
 * status-bar items, and the command bars. Updates are gathered: refreshUI only sets a flag and
 * requests idle time, and the next idle event refreshes titles and buttons once, however many
 * requests came before. Most observed events just feed that flag. Closing the window is handed to
 * the Exit command, and the destructor takes the child widgets down while the window's members
 * still exist.
 */
#include "MainWindow.h"

#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Resources/CommandIds.h"
#include "CommandBars.h"
#include "FrameExtensions.h"
#include "ShellMFC/Application/ApplicationEvents.h"
#include "ShellMFC/Application/Idle.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Input/ManageWorkstationInput.h"
#include "ShellMFC/Qt/QtFocus.h"
#include "ShellMFC/Qt/QtText.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/DocumentEvents.h"
#include "TalvoUI/BindingFramework/ParametersProviderEvents.h"
#include "ViewArea.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QDockWidget>

#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <algorithm>

#include <utility>

namespace tlv {
namespace {

constexpr QSize preferredWindowSize{1600, 1000};
constexpr int dockWidth = 270;
constexpr double largestShareOfScreen = 0.92;

/// The strip keeps its height when it is empty: a view that moved whenever a bar came or went would jump under the
/// cursor.
QWidget* newOptionBarStrip()
{
    constexpr int height = 34;
    auto* strip = new QWidget;
    strip->setObjectName("optionBarStrip");
    strip->setFixedHeight(height);
    // The width is ignored so that a wide bar in the strip cannot force the window to be wider.
    strip->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(8, 0, 8, 1);
    row->addStretch();
    return strip;
}

QWidget* newColumn(QWidget* top, QWidget* rest)
{
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(top);
    // The stretch factor gives the lower widget all the height that the top one does not need.
    layout->addWidget(rest, 1);
    return column;
}

bool windowTakesInput()
{
    return !FYI::filePlaying() && !ManageEditing::instance().isDispatching();
}

} // namespace

MainWindow::MainWindow() : m_optionBarStrip(newOptionBarStrip()), m_views(new ViewArea), m_promptLabel(new QLabel)
{
    // Each dimension is limited separately. With 1920 by 1080 available, 92 percent is about 1766
    // by 994, so the window becomes 1600 by 994.
    resize(preferredWindowSize.boundedTo(screen()->availableSize() * largestShareOfScreen));
    setCentralWidget(newColumn(m_optionBarStrip, m_views));
    addDocks();
    addStatusBarItems();
    // Made after the status-bar items, so its status buttons stand to the right of them.
    m_commandBars = std::make_unique<CommandBars>(*this);

    const auto refresh = [this](const EventArgs&) { refreshUI(); };
    m_connections.push_back(observe<const CommandStateOutdatedEvent>(refresh));
    m_connections.push_back(observe<const DocumentChangedEventArgs>(refresh));
    m_connections.push_back(observe<const DocumentSaved>(refresh));
    m_connections.push_back(observe<const ParametersProviderRegistrationEvent>(refresh));
    m_connections.push_back(observe<const IdleEvent>([this](const IdleEvent&) { onIdle(); }));
    m_connections.push_back(getMainWindowInfo().heldChanged().connect(
        [this](MainWindowPanel panel, bool held) { holdPanelHidden(panel, held); }));
    updateTitle();
}

MainWindow::~MainWindow()
{
    // Widgets that are taken down may still call on the window.
    m_connections.clear();
    // Left to the base class, these widgets would be deleted only after the members of this class
    // were gone.
    qDeleteAll(findChildren<QDockWidget*>());
    // takeCentralWidget gives up ownership without deleting, hence the explicit delete.
    delete takeCentralWidget();
}

MainWindow* MainWindow::instance()
{
    // Relies on the registered frame being a MainWindow; a null pointer stays null through the
    // cast.
    return static_cast<MainWindow*>(talvoGetMainFrmAccess());
}

QDockWidget* MainWindow::dock(const char* name) const
{
    return findChild<QDockWidget*>(name, Qt::FindDirectChildrenOnly);
}

void MainWindow::setStatusPrompt(const AString& prompt)
{
    // The new prompt is stored in any case, but the label is touched only if the prompt changed or
    // the label is still blank. The second test matters at the start: an empty first prompt equals
    // the stored one, yet the ready text has to appear.
    if (std::exchange(m_prompt, prompt) != prompt || m_promptLabel->text().isEmpty())
        m_promptLabel->setText(
            toQString(prompt.empty() ? AString::loadString(ResourceId("IDS_STATUS_READY")) : prompt));
}

void MainWindow::refreshUI()
{
    // Cheap enough to call often, since repeated calls before the next idle event lead to one
    // refresh.
    m_outdated = true;
    requestIdle();
}

void MainWindow::addViewWindow(CanvasInterface& window, QWidget& page)
{
    m_views->add(window, page);
}

void MainWindow::removeViewWindow(CanvasInterface& window)
{
    m_views->remove(window);
}

void MainWindow::showViewWindow(CanvasInterface& window)
{
    m_views->showActive(window);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The event is refused in every case, so the window never closes directly from it; what
    // follows is up to the Exit command.
    event->ignore();
    if (!windowTakesInput())
        return;
    finishTypingInCell();
    ManageEditing::instance().executeCommand(Cmd::Exit);
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape cancels wherever the focus is, unless the widget that has it uses the key itself.
    if (event->key() == Qt::Key_Escape && windowTakesInput())
        ManageWorkstationInput::instance().character(Char::Escape);
    else
        QMainWindow::keyPressEvent(event);
}

void MainWindow::addDocks()
{
    for (const Dock* definition : FrameExtension<Dock>::all()) {
        auto* panel = new QDockWidget(toQString(AString::loadString(definition->title)), this);
        // The object name is what dock() searches for, so names must be distinct.
        panel->setObjectName(definition->name);
        panel->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
        // Floating is left out, so a panel can be closed or moved to the other side but not
        // detached.
        panel->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
        panel->setWidget(definition->create());
        addDockWidget(definition->side == DockSide::Left ? Qt::LeftDockWidgetArea : Qt::RightDockWidgetArea, panel);
        // Comes after addDockWidget, because resizeDocks works on docks that are already in the
        // window's layout.
        resizeDocks({panel}, {dockWidth}, Qt::Horizontal);
    }
}

void MainWindow::holdPanelHidden(MainWindowPanel panel, bool held)
{
    constexpr std::pair<MainWindowPanel, const char*> dockNames[] = {
        {MainWindowPanel::ProjectBrowser, "browser"}, {MainWindowPanel::PropertiesPalette, "properties"}};
    // The result is used without comparing it to the end, so the table must list each panel that
    // can be passed in.
    const auto* entry = std::ranges::find(dockNames, panel, &std::pair<MainWindowPanel, const char*>::first);
    QDockWidget* panelDock = dock(entry->second);
    if (!panelDock)
        return;
    // Only a panel that this hold really hides is remembered. One that was already closed is not,
    // and so stays closed when the hold ends.
    if (held && !panelDock->isHidden()) {
        m_shownBeforeHold.insert(panel);
        panelDock->hide();
    } else if (!held && m_shownBeforeHold.erase(panel)) {
        panelDock->show();
    }
}

void MainWindow::addStatusBarItems()
{
    m_promptLabel->setObjectName("statusPrompt");
    m_promptLabel->setTextFormat(Qt::PlainText);
    // With its width ignored, a long prompt is cut off instead of widening the window.
    m_promptLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(m_promptLabel, 1);
    for (const StatusBarItem* item : FrameExtension<StatusBarItem>::all())
        statusBar()->addPermanentWidget(item->create());
}

void MainWindow::onIdle()
{
    // The flag is cleared before the work begins, so a refresh requested during it sets the flag
    // again and is served at a later idle event.
    if (!std::exchange(m_outdated, false))
        return;
    updateTitle();
    m_views->updateTitles();
    m_commandBars->refresh();
    // Raised last, so that listeners find titles and buttons already updated.
    CommandsRefreshedEvent().raise();
}

void MainWindow::updateTitle()
{
    const ADocument* document = ManageEditing::instance().getActiveDocument();
    // An asterisk marks unsaved changes: a modified "Plan" enters the title text as "Plan*".
    // Without a document the title is the application's alone.
    const AString title = document
                              ? AString::formatRes(ResourceId("IDS_WINDOW_TITLE"),
                                                   document->getTitleForDisplay() + (document->isModified() ? "*" : ""))
                              : AString::loadString(ResourceId("IDS_APP_TITLE"));
    setWindowTitle(toQString(title));
}

} // namespace tlv
