#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Events/Signal.h"
#include "Bedrock/Text/AString.h"
#include "ShellMFC/Application/MFCMainFrameAccess.h"
#include "ShellMFC/Application/MainWindowInfo.h"

#include <QMainWindow>

class QLabel;

namespace tlv {

class CommandBars;
class ViewArea;

/// The application's window. Menus and buttons come from resources/menus.json, and docks and the like from
/// FrameExtensions.h, so that a feature need not touch this class.
class MainWindow final : public QMainWindow, public MFCMainFrameAccess {
public:
    MainWindow();
    ~MainWindow() override;

    /// Null while there is none.
    static MainWindow* instance();

    /// Null when no dock of this name is registered.
    QDockWidget* dock(const char* name) const;
    const AString& statusPrompt() const { return m_prompt; }

    QMainWindow& mainWindow() override { return *this; }
    QWidget& optionBarStrip() override { return *m_optionBarStrip; }
    void setStatusPrompt(const AString& prompt) override;
    void refreshUI() override;
    void addViewWindow(CanvasInterface& window, QWidget& page) override;
    void removeViewWindow(CanvasInterface& window) override;
    void showViewWindow(CanvasInterface& window) override;

private:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QMenu* createPopupMenu() override { return nullptr; }

    void addDocks();
    void addStatusBarItems();
    void onIdle();
    void updateTitle();
    void holdPanelHidden(MainWindowPanel panel, bool held);

    QWidget* m_optionBarStrip;
    ViewArea* m_views;
    QLabel* m_promptLabel;
    Owner<CommandBars> m_commandBars;
    AString m_prompt;
    bool m_outdated = true;
    Set<MainWindowPanel> m_shownBeforeHold;
    Arr<Connection> m_connections;
};

} // namespace tlv
