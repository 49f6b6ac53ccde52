#pragma once

#include "Bedrock/Core/NonCopyable.h"
#include "CommandLayout.h"

class QAction;
class QLabel;
class QMainWindow;
class QMenu;
class QToolBar;

namespace tlv {

/// The menus, toolbar, status-bar buttons and shortcuts of a window, built from the command layout.
///
/// Whoever serves a command says how its item looks: menus ask as they open and buttons at `refresh`.
/// A command that nobody serves has no item.
class CommandBars : NonCopyable {
public:
    explicit CommandBars(QMainWindow& window);

    void refresh();

private:
    struct Item {
        const MenuRow* row;
        QAction* action;
    };

    struct ModeBar {
        CoreId id;
        QToolBar* bar;
        QLabel* title;
        Arr<Item> buttons;
    };

    void refreshModeBars();
    void addModeBar(const MenuRow& menu);
    void addButtonsAndShortcuts(const Arr<MenuRow>& rows);
    void addButton(const MenuRow& row, QToolBar& bar);

    QMainWindow& m_window;
    const Arr<MenuRow> m_layout = loadCommandLayout();
    QToolBar* m_toolbar;
    QToolBar* m_statusButtons;
    Arr<Item> m_menus;
    Arr<Item> m_buttons;
    Arr<ModeBar> m_modeBars;
};

} // namespace tlv
