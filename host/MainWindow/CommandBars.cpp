/*
 * Turns the command layout into the menus, toolbar buttons, status-bar buttons, mode bars and
 * shortcuts of one window. The constructor walks the layout once and keeps pairs of row and action
 * for the buttons, whose captions and states come from later calls of refresh. Menus keep no items
 * but are emptied and filled again each time they open. Clicks and shortcuts alike end in one
 * function, which checks the command once more before running it. Stored pointers and lambdas
 * refer to rows inside the layout, so it must neither change nor move while the widgets live.
 */
#include "CommandBars.h"

#include "Bedrock/Journal/FYI.h"
#include "FrameExtensions.h"
#include "ShellMFC/Application/Artwork.h"
#include "ShellMFC/Application/Idle.h"
#include "ShellMFC/Application/MFCMainFrameAccess.h"
#include "ShellMFC/Contextual/VisibleConditions.h"
#include "ShellMFC/Editing/ActionUI.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Qt/QtFocus.h"
#include "ShellMFC/Qt/QtText.h"
#include "TalvoHost/EditModes/ActiveMode.h"
#include "TalvoUI/Commands/ACommandRegistry.h"

#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>
#include <utility>

namespace tlv {
namespace {

constexpr QSize toolbarIconSize{22, 22};
constexpr QSize statusIconSize{16, 16};
constexpr int modeTitleWidth = 280;

/// What those who serve a row's command say of it; nothing when the row is not to be shown.
std::optional<ActionUI> stateOfRow(const MenuRow& row)
{
    // The condition is tested first, so that nobody is asked about a command whose row is hidden
    // anyway.
    if (!row.condition.empty() && !getVisibleConditions().holds(row.condition))
        return std::nullopt;
    ActionUI ui;
    // The registry is asked only when updateCommand finds nobody. A command served that way is
    // shown too, with the state as updateCommand left it.
    const bool served = ManageEditing::instance().updateCommand(row.command, &ui) ||
                        ACommandRegistry::hasHandler(ACommand::fromResourceId(row.command));
    // A served but disabled command gives a greyed item in an ordinary row and no item in a
    // contextual one.
    return served && (ui.isEnabled() || !row.contextual) ? std::optional(ui) : std::nullopt;
}

bool isRowShown(const MenuRow& row)
{
    switch (row.kind) {
    case MenuRow::Kind::Command:
        // For a row without conditions, a registered handler already settles the answer, so the
        // costlier question about its state is skipped. stateOfRow would also return a value here.
        return (!row.contextual && row.condition.empty() &&
                ACommandRegistry::hasHandler(ACommand::fromResourceId(row.command))) ||
               stateOfRow(row);
    case MenuRow::Kind::Menu:
        // A menu tied to a mode is judged by the mode alone. Any other menu shows when at least
        // one row in it does, however deeply nested.
        return row.mode.isValid() ? row.mode == ActiveMode::current().toolbar
                                  : std::ranges::any_of(row.rows, isRowShown);
    case MenuRow::Kind::List:
        return std::ranges::any_of(FrameExtension<MenuList>::all(), [&row](const MenuList* list) {
            return row.name == list->name && (!list->hasItems || list->hasItems());
        });
    default:
        // Separators end here, so a menu that holds nothing else stays hidden.
        return false;
    }
}

void runRowCommand(CoreId command)
{
    ManageEditing& editing = ManageEditing::instance();
    // A request that arrives during playback or inside another command is dropped, not postponed.
    if (FYI::filePlaying() || editing.isDispatching())
        return;
    // Both steps come before the check below, because what they do may change whether the command
    // is enabled.
    finishTypingInCell();
    processRequestedIdle();
    // The item may show a state that is out of date by now, and shortcuts have no visible state at
    // all, so the command is asked again. The flag starts as false, so a check that does not
    // finish leaves the command unexecuted.
    bool enabled = false;
    editing.runGuarded([&] { enabled = editing.isCommandEnabled(command); });
    if (enabled)
        editing.executeCommand(command);
    // Requested even if the command did not run, so that a button that wrongly looked enabled
    // catches up.
    talvoGetMainFrmAccess()->refreshUI();
}

// The action is made without a caption, which showRowState supplies. The owner is both its parent
// and the place where it appears, so when the owner is a menu, clearing the menu deletes the
// action.
QAction* newRowAction(const MenuRow& row, QWidget& owner)
{
    auto* action = new QAction(row.icon.empty() ? QIcon() : loadIcon(row.icon), {}, &owner);
    action->setData(row.command.value());
    // Queued, so that the menu has closed and the button has come up before the command opens a dialog.
    QObject::connect(
        action, &QAction::triggered, owner.window(), [command = row.command] { runRowCommand(command); },
        Qt::QueuedConnection);
    owner.addAction(action);
    return action;
}

void showRowState(QAction& action, const MenuRow& row, const ActionUI& ui)
{
    const QString caption = toQString(ui.caption().value_or(row.command.getCoreString()));
    // Only the first shortcut is displayed, though each one listed works.
    const QString keys = row.shortcuts.empty()
                             ? QString()
                             : QKeySequence(toQString(row.shortcuts.front())).toString(QKeySequence::NativeText);
    // Ampersands are doubled in a copy, as the icon text and tooltip need the plain caption. A
    // menu puts what follows the tab in its shortcut column: "Cut & Fill" with Ctrl+K becomes "Cut
    // && Fill", a tab and "Ctrl+K". This is display only; the keys themselves are handled by
    // QShortcut objects.
    action.setText(QString(caption).replace("&", "&&") + (keys.isEmpty() ? "" : "\t" + keys));
    action.setIconText(caption);
    // The tooltip is rich text, so the caption is escaped to keep its special characters literal.
    action.setToolTip("<nobr>" + caption.toHtmlEscaped() + (keys.isEmpty() ? "" : " (" + keys + ")") + "</nobr>");
    action.setEnabled(ui.isEnabled());
    // Must precede setChecked, which shows no effect on an action that is not checkable.
    action.setCheckable(ui.isCheckable());
    action.setChecked(ui.isChecked());
}

// Declared ahead because addMenuItem hands submenus back to this function.
void fillWhenOpened(QMenu& menu, const MenuRow& row);

void addMenuItem(QMenu& menu, const MenuRow& row)
{
    switch (row.kind) {
    case MenuRow::Kind::Separator:
        menu.addSeparator();
        break;
    case MenuRow::Kind::Command:
        if (const std::optional<ActionUI> ui = stateOfRow(row))
            showRowState(*newRowAction(row, menu), row, *ui);
        break;
    case MenuRow::Kind::Menu:
        // A submenu gets only its title here; its rows are added when it opens in turn.
        if (isRowShown(row))
            fillWhenOpened(*menu.addMenu(toQString(row.name)), row);
        break;
    case MenuRow::Kind::List:
        for (const MenuList* list : FrameExtension<MenuList>::all()) {
            if (row.name == list->name)
                list->fill(menu);
        }
        break;
    }
}

void fillWhenOpened(QMenu& menu, const MenuRow& row)
{
    // The lambda keeps references to both arguments, so the row must outlive the menu.
    QObject::connect(&menu, &QMenu::aboutToShow, [&menu, &row] {
        menu.clear();
        // Clearing removes the entries of submenus but not the submenu objects, which would pile
        // up with each opening. Only direct children are deleted, since deeper ones go with their
        // parents.
        qDeleteAll(menu.findChildren<QMenu*>(Qt::FindDirectChildrenOnly));
        ManageEditing::instance().runGuarded([&] {
            for (const MenuRow& item : row.rows)
                addMenuItem(menu, item);
        });
    });
}

/// A toolbar, unlike a menu, does not drop separators that separate nothing.
void hideNeedlessSeparators(const QToolBar& bar)
{
    // A separator waits in pending until a visible button follows it. For separator, A, separator,
    // separator, B the first and third are hidden and the second shows; if B is hidden, the second
    // is hidden as well.
    QAction* pending = nullptr;
    bool followsButton = false;
    for (QAction* action : bar.actions()) {
        if (action->isSeparator()) {
            if (std::exchange(followsButton, false))
                pending = action;
            else
                action->setVisible(false);
        } else if (action->isVisible()) {
            // Shown explicitly, because an earlier pass may have hidden this separator.
            if (pending)
                std::exchange(pending, nullptr)->setVisible(true);
            followsButton = true;
        }
    }
    if (pending)
        pending->setVisible(false);
}

} // namespace

CommandBars::CommandBars(QMainWindow& window)
    : m_window(window), m_toolbar(window.addToolBar(QString())), m_statusButtons(new QToolBar)
{
    m_toolbar->setObjectName("toolbar");
    m_toolbar->setMovable(false);
    m_toolbar->setIconSize(toolbarIconSize);
    m_statusButtons->setObjectName("statusButtons");
    m_statusButtons->setIconSize(statusIconSize);
    m_statusButtons->layout()->setContentsMargins({});
    // Done before the loop, since newRowAction uses the owner's window as receiver of the click,
    // and a toolbar without a parent is its own window.
    window.statusBar()->addPermanentWidget(m_statusButtons);

    for (const MenuRow& row : m_layout) {
        QMenu& menu = *window.menuBar()->addMenu(toQString(row.name));
        fillWhenOpened(menu, row);
        m_menus.push_back({&row, menu.menuAction()});
        // Sets the buttons of each menu apart; where a menu contributes no visible button, refresh
        // hides the surplus separators.
        m_toolbar->addSeparator();
        addButtonsAndShortcuts(row.rows);
    }
}

void CommandBars::refresh()
{
    for (const auto& [row, action] : m_menus)
        action->setVisible(isRowShown(*row));
    for (const auto& [row, action] : m_buttons) {
        const std::optional<ActionUI> ui = stateOfRow(*row);
        action->setVisible(ui.has_value());
        if (ui)
            showRowState(*action, *row, *ui);
    }
    // Has to follow the loop above, as it reads which buttons are visible.
    hideNeedlessSeparators(*m_toolbar);
    refreshModeBars();
}

void CommandBars::refreshModeBars()
{
    const ActiveMode mode = ActiveMode::current();
    for (const auto& [id, bar, title, buttons] : m_modeBars) {
        bar->setVisible(id == mode.toolbar);
        // Bars of other modes are left as they are; they are brought up to date by the refresh
        // that shows them.
        if (id != mode.toolbar)
            continue;
        title->setText(title->fontMetrics().elidedText(toQString(mode.title), Qt::ElideRight, modeTitleWidth));
        // Unlike toolbar buttons, these keep their place when their row has no state, and take the
        // default one.
        for (const auto& [row, action] : buttons)
            showRowState(*action, *row, stateOfRow(*row).value_or(ActionUI()));
        // The way out of a mode must stay in sight: in a narrow window it is the main toolbar that gives way.
        bar->setMinimumWidth(bar->sizeHint().width());
    }
}

void CommandBars::addModeBar(const MenuRow& menu)
{
    ModeBar& mode = m_modeBars.emplace_back(menu.mode, m_window.addToolBar(QString()), new QLabel);
    mode.bar->setObjectName("modeBar");
    mode.bar->setMovable(false);
    mode.bar->setIconSize(toolbarIconSize);
    mode.bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    mode.bar->hide();
    mode.title->setTextFormat(Qt::PlainText);
    mode.bar->addWidget(mode.title);
    for (const MenuRow& row : menu.rows)
        mode.buttons.push_back({&row, newRowAction(row, *mode.bar)});
}

void CommandBars::addButtonsAndShortcuts(const Arr<MenuRow>& rows)
{
    for (const MenuRow& row : rows) {
        if (row.kind == MenuRow::Kind::Separator)
            m_toolbar->addSeparator();
        // The rows of a mode are also walked by the recursion below, so they can have main buttons
        // and shortcuts as well.
        if (row.mode.isValid())
            addModeBar(row);
        if (row.button != MenuRow::Button::None)
            addButton(row, row.button == MenuRow::Button::Toolbar ? *m_toolbar : *m_statusButtons);
        for (const AString& keys : row.shortcuts) {
            // The window is the parent, so the keys work throughout it, whether or not an item for
            // the command is visible.
            const auto* shortcut = new QShortcut(QKeySequence(toQString(keys)), &m_window);
            QObject::connect(shortcut, &QShortcut::activated, [command = row.command] { runRowCommand(command); });
        }
        addButtonsAndShortcuts(row.rows);
    }
}

void CommandBars::addButton(const MenuRow& row, QToolBar& bar)
{
    m_buttons.push_back({&row, newRowAction(row, bar)});
}

} // namespace tlv
