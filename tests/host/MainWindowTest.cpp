#include "TalvoHost/MainWindow/MainWindow.h"
#include "ShellMFC/Application/Artwork.h"
#include "TalvoHost/MainWindow/CommandLayout.h"
#include "TestApp/AppTest.h"

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace tlv {
namespace {

using MainWindowTest = AppTest;

QAction* actionOf(const QWidget& bar, CoreId command)
{
    for (QAction* action : bar.actions()) {
        if (action->data() == command.value())
            return action;
    }
    return nullptr;
}

/// Opens each menu in turn until one has the command.
QAction* menuItemOf(CoreId command)
{
    for (const QAction* title : MainWindow::instance()->menuBar()->actions()) {
        Q_EMIT title->menu()->aboutToShow();
        if (QAction* action = actionOf(*title->menu(), command))
            return action;
    }
    return nullptr;
}

void expectSoundRows(const Arr<MenuRow>& rows, Set<QKeySequence>& keysInUse)
{
    for (const MenuRow& row : rows) {
        const AString name = row.command.getCoreDescriptor();
        EXPECT_EQ(loadIcon(row.icon).isNull(), row.icon.empty()) << name;
        EXPECT_TRUE(row.button == MenuRow::Button::None || !row.icon.empty()) << name;
        EXPECT_FALSE(row.command.getCoreString().contains("&")) << name;
        for (const AString& keys : row.shortcuts) {
            const QKeySequence sequence(QString::fromStdString(keys.utf8()));
            EXPECT_TRUE(!sequence.toString().isEmpty() && keysInUse.insert(sequence).second) << name << ' ' << keys;
        }
        expectSoundRows(row.rows, keysInUse);
    }
}

TEST_F(MainWindowTest, EveryRowOfTheMenusHasItsIconAndShortcutsOfItsOwn)
{
    Set<QKeySequence> keysInUse;
    expectSoundRows(loadCommandLayout(), keysInUse);
    EXPECT_FALSE(keysInUse.empty());
}

TEST_F(MainWindowTest, MenusAndButtonsFollowTheRouterAndRunTheirCommands)
{
    const QAction* modify = actionOf(*MainWindow::instance()->findChild<QToolBar*>("toolbar"), Cmd::Modify);
    EXPECT_FALSE(modify->isEnabled());
    EXPECT_FALSE(menuItemOf(Cmd::CloseView)->isEnabled());

    const SampleHouse house = openSampleHouse();
    EXPECT_TRUE(modify->isEnabled());
    menuItemOf(Cmd::CloseView)->trigger();
    idle();
    EXPECT_THAT(document().getOpenDBViews(), testing::ElementsAre(house.view3d));
}

} // namespace
} // namespace tlv
