#include "Application.h"

#include "Bedrock/Events/MainThreadQueue.h"
#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Journal/ManageJournals.h"
#include "Bedrock/Options/Options.h"
#include "ShellMFC/Application/ApplicationEvents.h"
#include "ShellMFC/Application/Artwork.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Input/ManageWorkstationInput.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoHost/MainWindow/MainWindow.h"
#include "TalvoHost/Replay/Replay.h"

#include <QApplication>
#include <QDir>
#include <QPalette>

#include <algorithm>
#include <clocale>
#include <thread>

namespace tlv {
namespace {

QPalette lightPalette()
{
    const QColor ink(0x0f172a), faintInk(0x9aa4b2), surface(0xf7f9fc), accent(0x2563eb);
    QPalette palette(Qt::white, surface);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, ink);
        palette.setColor(QPalette::Disabled, role, faintInk);
    }
    palette.setColor(QPalette::PlaceholderText, faintInk);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, surface);
    palette.setColor(QPalette::Highlight, accent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, accent);
    return palette;
}

void applyLook(QApplication& toolkit)
{
    const FilePath resources = AutoName::resourceDirectory();
    QDir::setSearchPaths("icons", {QString::fromStdString((resources / "icons").native())});
    QApplication::setStyle("Fusion");
    QApplication::setPalette(lightPalette());
    QApplication::setWindowIcon(loadIcon("talvo"));
    toolkit.setStyleSheet(QString::fromStdString(FileUtil::readFile(resources / "theme.qss").value_or("")));
}

/// Where there is no graphics card, the software rasteriser takes a thread for each core unless told otherwise. The
/// main thread feeds it, and more threads than it keeps busy only wait for each other at the end of every batch of
/// triangles, the longer the busier the machine is.
constexpr int rasteriserThreads = 6;

void limitRasteriserThreads()
{
    constexpr const char* threadsSetting = "LP_NUM_THREADS";
    if (qEnvironmentVariableIsSet(threadsSetting))
        return;
    const int cores = std::max(1, int(std::thread::hardware_concurrency()));
    qputenv(threadsSetting, QByteArray::number(std::min(rasteriserThreads, cores)));
}

} // namespace

Owner<QApplication> startToolkit(bool offscreen)
{
    limitRasteriserThreads();
    if (offscreen)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts, !offscreen);

    // Qt keeps these for as long as it runs, and is not to take any of the real arguments for its own.
    static char name[] = "talvo";
    static char* argv[] = {name, nullptr};
    static int argc = 1;
    auto toolkit = std::make_unique<QApplication>(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setQuitOnLastWindowClosed(false);
    applyLook(*toolkit);
    return toolkit;
}

Application::Application() : m_mainWindow(std::make_unique<MainWindow>())
{
    ManageJournals::instance().setReplayLoop(replayJournalForUser);
    ManageEditing::instance().runGuarded([] { NativeApplicationInitializedEventArgs().raise(); });
}

Application::~Application()
{
    ManageEditing::instance().runGuarded([] { TalvoApplication::get().closeAllDocuments(); });
    // The managers that keep state of their own, the spelling checker's among them, let it go at exit.
    BroadcastManagerStateChange(BroadcastManagerStateChange::releaseState).raise();
    getMainThreadInfo().discardQueuedFunctors();
    ManageWorkstationInput::instance().reset();
    ManageJournals::instance().setReplayLoop({});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace tlv
