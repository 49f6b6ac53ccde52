/*
 * Keeps the tabs of the open views in two groups and shows a backdrop page when there are none. A
 * window enters through add, which picks the group by view type, and leaves through remove; m_tabs
 * maps it to its page and group in between. Clicks and page changes in a tab bar go through
 * activateTab to ManageViewWindows, while showActive brings the tabs in line with the view that is
 * active. Visibility and the choice between backdrop and tabs are settled in showGroupsInUse,
 * which must run after a tab is added or removed.
 */
#include "ViewArea.h"

#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Resources/CommandIds.h"
#include "FrameExtensions.h"
#include "ShellMFC/Application/Artwork.h"
#include "ShellMFC/Documents/ManageViewDocTemplates.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Qt/QtText.h"
#include "ShellMFC/Views/CanvasInterface.h"
#include "ShellMFC/Views/ManageViewWindows.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Views/DBView.h"

#include <QSplitter>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

namespace tlv {
namespace {

const char* iconOfViewType(ViewType type)
{
    return type == ViewType::ThreeD ? "view-3d" : type == ViewType::Sheet ? "view-sheet" : "view-plan";
}

AString tabTitle(const DBView& view)
{
    // The document's name is added only when two or more documents are open, so opening or closing
    // one can change the titles of the others' tabs; updateTitles brings them up to date.
    const bool severalDocuments = TalvoApplication::get().documents().size() > 1;
    return severalDocuments ? view.getTitle() + " - " + view.getDocument()->getTitleNoExtension() : view.getTitle();
}

/// The theme tells the active view's tab from the one in front of the other group by this property.
void markActiveGroup(QTabBar& bar, bool active)
{
    bar.setProperty("holdsActiveView", active);
    // Qt does not re-evaluate style rules when a dynamic property changes, so the bar is
    // unpolished and polished again to pick up the new value.
    bar.style()->unpolish(&bar);
    bar.style()->polish(&bar);
    bar.update();
}

} // namespace

// m_splitter must be declared before m_groups, since newGroup uses it as the parent. A splitter
// takes in its children in order, so the first group is the left one.
ViewArea::ViewArea() : m_splitter(new QSplitter), m_groups{newGroup(), newGroup()}
{
    setObjectName("viewArea");
    const auto& backdrops = FrameExtension<Backdrop>::all();
    // The backdrop becomes page 0 and the splitter page 1, the indexes that showGroupsInUse relies
    // on.
    addWidget(backdrops.empty() ? new QWidget : backdrops.back()->create());
    addWidget(m_splitter);
    m_splitter->setChildrenCollapsible(false);
    m_splitter->setHandleWidth(3);
    showGroupsInUse();
    m_startPageKeeping = ManageViewDocTemplates::instance().keepingChanged().connect([this] { showGroupsInUse(); });
}

void ViewArea::add(CanvasInterface& window, QWidget& page)
{
    const ViewType type = window.getDBView()->getViewType();
    QTabWidget* group = type == ViewType::ThreeD ? m_groups.back() : m_groups.front();
    // Asked before addTab, after which the count is at least 1.
    const bool opensGroup = group->count() == 0;
    group->addTab(&page, loadIcon(iconOfViewType(type)), {});
    // Entered after addTab: a first tab raises currentChanged at once, and activateTab then finds
    // no entry and does nothing.
    m_tabs[&window] = {&page, group};
    updateTitles();
    showGroupsInUse();
    // A group that was hidden until now would come up with an arbitrary share; two equal sizes
    // give each group half of the room.
    if (opensGroup)
        m_splitter->setSizes({width(), width()});
}

void ViewArea::remove(CanvasInterface& window)
{
    // The entry is taken out before the tab, so that signals raised by removeTab no longer find
    // this window. An unknown window is ignored.
    if (const auto entry = m_tabs.extract(&window)) {
        const auto [page, group] = entry.mapped();
        group->removeTab(group->indexOf(page));
        showGroupsInUse();
    }
}

void ViewArea::showActive(CanvasInterface& window)
{
    // The window must have been added: at throws for one that was not.
    const auto [page, activeGroup] = m_tabs.at(&window);
    activeGroup->setCurrentWidget(page);
    for (QTabWidget* group : m_groups)
        markActiveGroup(*group->tabBar(), group == activeGroup);
    showGroupsInUse();
    page->setFocus();
}

void ViewArea::updateTitles()
{
    for (const auto& [window, tab] : m_tabs) {
        const DBView* view = window->getDBView();
        const QString title = view ? toQString(tabTitle(*view)).replace("&", "&&") : QString();
        // Unchanged titles are not set again, which spares the tab bar a new layout.
        if (const int index = tab.group->indexOf(tab.page); tab.group->tabText(index) != title)
            tab.group->setTabText(index, title);
    }
}

QTabWidget* ViewArea::newGroup()
{
    auto* group = new QTabWidget(m_splitter);
    group->setTabsClosable(true);
    group->setMovable(true);
    group->tabBar()->setFocusPolicy(Qt::NoFocus);
    connect(group, &QTabWidget::tabBarClicked, this, [this, group](int index) { activateTab(*group, index); });
    // The wheel and Ctrl+Tab turn the pages too. Changes that the program makes happen in the middle of an event.
    connect(group, &QTabWidget::currentChanged, this, [this, group](int index) { activateTab(*group, index); });
    connect(group, &QTabWidget::tabCloseRequested, this, [this, group](int index) {
        // CloseView acts on the active view, so the tab's view is activated first; if that is
        // refused, nothing is closed.
        if (activateTab(*group, index))
            ManageEditing::instance().executeCommand(Cmd::CloseView);
    });
    return group;
}

bool ViewArea::activateTab(const QTabWidget& group, int index)
{
    // During a replay or in the middle of a command, a page change comes from the program and must
    // not open a view as if the user had asked for it.
    if (FYI::filePlaying() || ManageEditing::instance().isDispatching())
        return false;
    for (const auto& [window, tab] : m_tabs) {
        if (tab.page == group.widget(index)) {
            ManageViewWindows::instance().openViewForUser(*window->getDBView());
            return true;
        }
    }
    return false;
}

void ViewArea::showGroupsInUse()
{
    for (QTabWidget* group : m_groups)
        group->setVisible(group->count() > 0);
    // With no tabs, and the start page being kept away, the current page stays as it is; otherwise
    // 0 shows the backdrop and 1 the tabs.
    if (!m_tabs.empty() || !ManageViewDocTemplates::instance().keepsStartPageAway())
        setCurrentIndex(m_tabs.empty() ? 0 : 1);
}

} // namespace tlv
