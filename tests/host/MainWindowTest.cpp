#include "TalvoHost/MainWindow/MainWindow.h"
#include "Bedrock/Core/ScopeExit.h"
#include "Bedrock/Progress/ProgressNotifierManager.h"
#include "Bedrock/Resources/SunCommandIds.h"
#include "Samples/Lattice.h"
#include "ShellMFC/Animation/AnimationClock.h"
#include "ShellMFC/Application/Artwork.h"
#include "TalvoHost/MainWindow/CommandLayout.h"
#include "TalvoUI/Editors/SunStudy/SolarStudyEditor.h"
#include "TestApp/AppTest.h"

#include <QApplication>
#include <QDockWidget>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStatusBar>
#include <QThread>
#include <QToolBar>
#include <QWindow>

#include <map>
#include <set>

namespace tlv {
namespace {

using MainWindowTest = AppTest;

// Looks only at the bar's own actions, not into submenus, and gives null when none carries the
// command's value.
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
        // The signal is emitted by hand, since no menu is really opened here; whatever fills or
        // updates the menu on opening runs before its actions are searched.
        Q_EMIT title->menu()->aboutToShow();
        if (QAction* action = actionOf(*title->menu(), command))
            return action;
    }
    return nullptr;
}

// Walks the rows depth first. The one set of keys is passed down through all levels, so a shortcut
// used twice fails even when its two rows are in different menus.
void expectSoundRows(const Arr<MenuRow>& rows, Set<QKeySequence>& keysInUse)
{
    for (const MenuRow& row : rows) {
        const AString name = row.command.getCoreDescriptor();
        // Holds in both directions: a named icon must load, and a row without an icon name must
        // give a null icon.
        EXPECT_EQ(loadIcon(row.icon).isNull(), row.icon.empty()) << name;
        EXPECT_TRUE(row.button == MenuRow::Button::None || !row.icon.empty()) << name;
        // Qt reads an ampersand in an action's text as the mark of a mnemonic.
        EXPECT_FALSE(row.command.getCoreString().contains("&")) << name;
        for (const AString& keys : row.shortcuts) {
            const QKeySequence sequence(QString::fromStdString(keys.utf8()));
            // Keys that Qt cannot parse give an empty text. Insert gives false for a sequence
            // already in the set, which is how a duplicate is found.
            EXPECT_TRUE(!sequence.toString().isEmpty() && keysInUse.insert(sequence).second) << name << ' ' << keys;
        }
        expectSoundRows(row.rows, keysInUse);
    }
}

TEST_F(MainWindowTest, EveryRowOfTheMenusHasItsIconAndShortcutsOfItsOwn)
{
    Set<QKeySequence> keysInUse;
    expectSoundRows(loadCommandLayout(), keysInUse);
    // With an empty layout the walk would check nothing and pass.
    EXPECT_FALSE(keysInUse.empty());
}

TEST_F(MainWindowTest, MenusAndButtonsFollowTheRouterAndRunTheirCommands)
{
    // The same action is kept across the opening of the document, so it has to be updated in
    // place, not replaced by a new one.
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

namespace tlv {
namespace {

TEST_F(MainWindowTest, PanelsHeldOutOfSightComeBackAsTheyWere)
{
    QDockWidget* browser = MainWindow::instance()->dock("browser");
    QDockWidget* palette = MainWindow::instance()->dock("properties");
    ASSERT_TRUE(browser && palette);
    browser->show();
    palette->hide();
    {
        const auto browserHidden = getMainWindowInfo().tempSetProjectBrowserHidden();
        const auto paletteHidden = getMainWindowInfo().tempSetPropertiesPaletteHidden();
        // A second hold on the browser while the first still lives. The holds end in reverse order
        // at the closing brace, and the browser must be back once both have gone.
        const auto again = getMainWindowInfo().tempSetProjectBrowserHidden();
        EXPECT_TRUE(browser->isHidden());
        EXPECT_TRUE(palette->isHidden());
    }
    EXPECT_FALSE(browser->isHidden());
    // It was hidden before the hold, so the end of the hold must not show it.
    EXPECT_TRUE(palette->isHidden());
}

/// Counts the hover events that reach what it watches.
struct HoverCounter final : QObject {
    int hovers = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Adds 1 for a hover move and 0 for other events; the false below lets the event go on to
        // its receiver.
        hovers += event->type() == QEvent::HoverMove;
        return false;
    }
};

/// A move over a view is the view's alone. The frame, which looks for a dock's separator under a hover, would show its
/// cursor along the view's edges, where a press goes to the view; and it would do that work at every move.
TEST_F(MainWindowTest, AMoveOverAViewReachesNothingAroundIt)
{
    openDocument();
    QWidget* canvas = window().widget();
    MainWindow& frame = *MainWindow::instance();
    ASSERT_TRUE(canvas && canvas->window() == &frame);
    // Qt sends hover events only to widgets with this attribute, so without it the count of 0
    // would prove nothing.
    frame.setAttribute(Qt::WA_Hover);
    HoverCounter watcher;
    frame.installEventFilter(&watcher);
    // One pixel in from the left edge, halfway down: close to where a dock's separator would be
    // looked for.
    const QPointF edge(1, canvas->height() / 2.0);
    QMouseEvent move(QEvent::MouseMove, edge, canvas->mapToGlobal(edge), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &move);
    frame.removeEventFilter(&watcher);
    EXPECT_EQ(watcher.hovers, 0);
}

/// Counts the paint events that reach the widgets of one window.
struct PaintCounter final : QObject {
    explicit PaintCounter(const QWidget& window) : window(window) {}
    const QWidget& window;
    int paints = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        // Installed on the application, the filter sees the events of all widgets, so those of
        // other windows are left out by comparing window().
        paints += event->type() == QEvent::Paint && widget && widget->window() == &window;
        return false;
    }
};

/// Progress shows while the model is in the middle of a change, and no event is processed. Painting its bar through
/// the main window would paint all that waits there to be painted, the views among them, in the half-changed model.
TEST_F(MainWindowTest, TheBarOfLargeWorkShowsWhilePaintingNothingOfTheWindow)
{
    openDocument();
    MainWindow& frame = *MainWindow::instance();
    frame.show();
    const ScopeExit hide([&] { frame.hide(); });
    // Lets the first paints of the newly shown window happen now, before the counter is installed.
    QApplication::processEvents();
    QStatusBar& statusBar = *frame.statusBar();
    ASSERT_TRUE(statusBar.isVisible());
    // Counts the visible native child windows that lie wholly within the status bar. Their
    // geometry is relative to the frame's window, hence the mapping of the status bar to the
    // frame.
    const auto barsOnShow = [&] {
        int bars = 0;
        for (const QWindow* surface : frame.windowHandle()->findChildren<QWindow*>())
            bars += surface->isVisible() &&
                    QRect(statusBar.mapTo(&frame, QPoint()), statusBar.size()).contains(surface->geometry());
        return bars;
    };

    // Leaves a paint waiting in both the view and the status bar, so that a bar painted through
    // the window would bring them along and be counted.
    window().widget()->update();
    statusBar.update();
    PaintCounter counter(frame);
    QApplication::instance()->installEventFilter(&counter);
    {
        ProgressScope work("Working hard", ProgressScope::largeWork);
        EXPECT_EQ(barsOnShow(), 1);
        for (std::size_t done = 0; done < ProgressScope::largeWork; ++done)
            work.step();
    }
    QApplication::instance()->removeEventFilter(&counter);
    EXPECT_EQ(counter.paints, 0);
    EXPECT_EQ(barsOnShow(), 0);
}

/// Undo, redo and the finish of a paste of many elements show their bar filling as they go, rather than empty until
/// the work has ended.
TEST_F(MainWindowTest, TheBarOfALongUndoRedoOrFinishOfAPasteFills)
{
    struct Log final : ProgressDisplay {
        void showProgress(const ProgressScope& scope) override
        {
            // A scope without a total, such as the one named watching below, has no share to
            // record and would divide by zero.
            if (scope.total() > 0)
                shares[scope.label().utf8()].push_back(static_cast<double>(scope.done()) / scope.total());
        }
        void hideProgress() override {}
        std::map<std::string, std::vector<double>> shares;
    } log;
    Lattice lattice;
    openDocument([&](ADocument& built) { lattice = buildLattice(built, 2'000); });
    ProgressDisplay* const display = ProgressNotifierManager::setDisplay(&log);
    const std::chrono::milliseconds interval = ProgressNotifierManager::setRefreshInterval({});
    // Declared after the log, so it is destroyed first: the manager has its former display back
    // before the log goes out of scope.
    const ScopeExit restore([&] {
        ProgressNotifierManager::setDisplay(display);
        ProgressNotifierManager::setRefreshInterval(interval);
    });
    // Progress on show from the start, and at every refresh.
    const ProgressScope watching(AString(), 0, 0);
    select(lattice.boxes);
    // Gives the first case something to undo. The cases depend on their order: the first brings
    // the boxes back, the second deletes them again, and the third has to undo once more before it
    // can select and copy them.
    ASSERT_EQ(command(Cmd::Delete), CommandOutcome::Done);

    const struct {
        const char* label;
        std::function<void()> work;
    } cases[] = {
        {"Undoing", [&] { command(Cmd::EditUndo); }},
        {"Redoing", [&] { command(Cmd::EditRedo); }},
        {"Finishing the paste",
         [&] {
             command(Cmd::EditUndo);
             select(lattice.boxes);
             command(Cmd::Copy), command(Cmd::PasteInSamePlace), command(Cmd::FinishPaste);
         }},
    };
    for (const auto& [label, work] : cases) {
        SCOPED_TRACE(label);
        log.shares.clear();
        work();
        const std::vector<double>& shares = log.shares[label];
        ASSERT_FALSE(shares.empty());
        // Distinct values are counted, so a bar that was shown often but stood still would fail.
        // Together with the checks below, the shares must climb from under 0.1 to over 0.9 without
        // a step back.
        EXPECT_GT(std::set<double>(shares.begin(), shares.end()).size(), 10u);
        EXPECT_TRUE(std::ranges::is_sorted(shares));
        EXPECT_LT(shares.front(), 0.1);
        EXPECT_GT(shares.back(), 0.9);
        EXPECT_LE(shares.back(), 1);
    }
    EXPECT_EQ(undoName(), "Paste");
}

/// The same in the submenu of the Debug menu that has this title.
QAction* debugSubmenuItemOf(const char* title, CoreId command)
{
    for (const QAction* menu : MainWindow::instance()->menuBar()->actions()) {
        Q_EMIT menu->menu()->aboutToShow();
        for (const QAction* item : menu->menu()->actions()) {
            // Mnemonic marks are removed before the comparison. The first submenu with the title
            // decides: if it lacks the command the result is null, and no later menu is searched.
            if (item->menu() && item->text().remove('&').toStdString() == title) {
                Q_EMIT item->menu()->aboutToShow();
                return actionOf(*item->menu(), command);
            }
        }
    }
    return nullptr;
}

TEST_F(MainWindowTest, TheBatchTestsAreASubmenuOfDebug)
{
    const QAction* retrieval = debugSubmenuItemOf("Batch tests", Cmd::TestRetrieval);
    ASSERT_TRUE(retrieval);
    EXPECT_EQ(retrieval->text().toStdString(), "Retrieve a Model...");
    for (const CoreId command :
         {Cmd::TestRetrievalLite, Cmd::TestProjRetrievalTree, Cmd::TestLoadFamilies, Cmd::TestLoadSaveFamilies,
          Cmd::TestOpenCloseAllFilesRecursively, Cmd::TestLoadFromFamTypeCatalogs, Cmd::TestSaveAllFamilies,
          Cmd::TestFamRetrievalTree, Cmd::TestProjectTemplateRegenAllTree, Cmd::TestFamilyTemplateRegenAllTree,
          Cmd::OpenAllViews})
        EXPECT_TRUE(debugSubmenuItemOf("Batch tests", command)) << command.value();
}

} // namespace
} // namespace tlv

namespace tlv {
namespace {

TEST_F(MainWindowTest, TheSteppingButtonsOfASolarStudyComeBackWhenItsPlayEnds)
{
    std::uint64_t ticks = 1'000'000;
    // Both functions read the local ticks by reference, so time passes only when the test adds to
    // it. The second gives a thousandth of the first, 1000 at the start.
    AnimationClock::setForTests([&] { return ticks; }, [&] { return std::int64_t(ticks / 1000); });
    const SampleHouse house = openSampleHouse();
    openView(house.sunStudyView);
    command(SunCmd::SolarStudy);
    command(SunCmd::SingleDayStudy);
    const QAction* next = actionOf(*MainWindow::instance()->findChild<QToolBar*>("toolbar"), SunCmd::NextFrame);
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->isVisible());

    command(SunCmd::Play);
    EXPECT_FALSE(next->isVisible());
    auto* tool = dynamic_cast<SolarStudyEditor*>(editing().getActiveEditor());
    ASSERT_TRUE(tool);
    // The playback runs on a timer of its own, which reads the clock of the test.
    for (int tick = 0; tick < 200 && tool->simulator().isPlayingBack(); ++tick) {
        ticks += 1000;
        QThread::msleep(15);
        idle();
    }
    EXPECT_FALSE(tool->simulator().isPlayingBack());
    idle();
    EXPECT_TRUE(next->isVisible());
    // Takes away the functions that refer to ticks, which ends with this test.
    AnimationClock::setForTests({}, {});
}

} // namespace
} // namespace tlv
