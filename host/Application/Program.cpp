/*
 * Turns the command line into one kind of run and its exit code. Usage errors, help and the
 * command dump are answered before a toolkit exists. Other runs start the toolkit, build the
 * Application and then replay a journal, open a model without a window, or enter the event loop.
 * The hidden flag is stored in ManageCommandLine before add-ins load, because showRefusal reads
 * it. Recording stops only after runApplication has returned, and so after the Application is
 * destroyed.
 */
#include "Program.h"

#include "Application.h"
#include "Bedrock/Diagnostics/ADumpContext.h"
#include "Bedrock/Journal/ManageJournals.h"
#include "Bedrock/Options/Options.h"
#include "CommandLine.h"
#include "OpenModel.h"
#include "ShellMFC/Application/Idle.h"
#include "ShellMFC/Application/ManageCommandLine.h"
#include "ShellMFC/Dialogs/ATaskDialog.h"
#include "TalvoHost/AddIns/AddInLoader.h"
#include "TalvoHost/MainWindow/MainWindow.h"
#include "TalvoHost/Replay/Replay.h"
#include "TalvoUI/Commands/ACommandRegistry.h"

#include <QApplication>
#include <QTimer>

#include <cstdlib>
#include <iostream>

namespace tlv {
namespace {

constexpr int usageError = 2;

int failWith(const AString& reason)
{
    // The result lets a caller report and leave in one statement; printRefusal and
    // reportJournalErrors ignore it and go on.
    std::cerr << "talvo: " << reason.utf8() << '\n';
    return EXIT_FAILURE;
}

int printText(const AString& text)
{
    // The flush is part of the test, so a write that fails only when the buffer is emptied, as on
    // a full disk, still gives the failure code.
    return std::cout << text.utf8() << std::flush ? EXIT_SUCCESS : EXIT_FAILURE;
}

void printRefusal(const AString& addInName, const AString& reason)
{
    failWith(AString::format("The add-in %s was not loaded. %s", addInName, reason));
}

void showRefusal(const AString& addInName, const AString& reason)
{
    // A hidden run tells of it on the console, unless a journal answers for the dialog.
    if (ManageCommandLine::instance().runningHidden() && !FYI::filePlaying())
        printRefusal(addInName, reason);
    else
        ATaskDialog::show("TaskDialog_AddIn_Not_Loaded", {{"addInName", addInName}, {"reason", reason}});
}

int dumpCommands(const CommandLine& line)
{
    // No toolkit runs here, so refusals go through printRefusal and not through a dialog. They go
    // to stderr and stay out of the dumped text.
    AddInLoader addIns({AddInLoader::standardFolders(line.addInFolders), false, printRefusal});
    addIns.loadAll();
    ADumpContext dump;
    ACommandRegistry::dump(dump);
    return printText(dump.text());
}

int reportJournalErrors()
{
    const Arr<JournalError>& errors = ManageJournals::instance().errors();
    for (const JournalError& error : errors)
        failWith(error.describe());
    return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int runHidden(const FilePath& model)
{
    if (!model.empty()) {
        if (const auto opened = openModelSilently(model); !opened)
            return failWith(opened.error());
    }
    // A hidden run without a journal never enters the event loop, so idle work is done here,
    // before the journal's errors are counted.
    processIdle();
    return reportJournalErrors();
}

int runInteractively(const FilePath& model)
{
    // Once the event loop runs, so that the dialogs have a window to stand on.
    if (!model.empty())
        QTimer::singleShot(0, QCoreApplication::instance(), [model] { openModelForUser(model); });
    return QApplication::exec();
}

int runApplication(const CommandLine& line)
{
    // Declared before `addIns` and so destroyed after it: the main window outlives the loader.
    Application application;
    // A run whose journal cannot be started goes on; only the message tells of it.
    if (failed(ManageJournals::instance().onCommandRecord()))
        failWith(AString::loadString(ResourceId("IDS_NO_JOURNAL_RECORDED")));
    if (!line.hidden)
        application.mainWindow().show();

    // A hidden run asks nothing: it loads the add-ins that are trusted, or that its journal loads.
    AddInLoader addIns({AddInLoader::standardFolders(line.addInFolders), !line.hidden, showRefusal});
    if (line.journal.empty()) {
        addIns.loadAll();
        return line.hidden ? runHidden(line.model) : runInteractively(line.model);
    }
    // Loading is handed to the replay as a callback instead of being done first. No model is
    // opened here, since the parser refuses a model together with a journal.
    replayJournal(line.journal.asAString(), [&addIns] { addIns.loadAll(); });
    return reportJournalErrors();
}

bool hasDisplay()
{
    // One variable that is not empty is enough. QT_QPA_PLATFORM counts because it can name a
    // platform, such as `offscreen`, that needs no display server.
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

int runProgram(int argc, char** argv)
{
    const auto line = CommandLine::parse(Arr<AString>(argv + 1, argv + argc));
    const AString usage = AString::loadString(ResourceId("IDS_USAGE"));
    if (!line) {
        failWith(line.error() + "\n\n" + usage.trimmed());
        return usageError;
    }
    if (line->help)
        return printText(usage);
    if (line->dumpCommands)
        return dumpCommands(*line);
    if (!line->hidden && !hasDisplay())
        return failWith(AString::loadString(ResourceId("IDS_NO_DISPLAY")));

    // A replay must neither depend on the user's options nor change them.
    if (!line->journal.empty())
        getOptionsForWrite()->useProfile(Profile());

    ManageCommandLine::instance().setRunningHidden(line->hidden);
    // Held here so that it outlives the Application, which needs a running toolkit until its end.
    const Owner<QApplication> toolkit = startToolkit(line->hidden);
    const int exitCode = runApplication(*line);
    ManageJournals::instance().stopRecording();
    return exitCode;
}

} // namespace tlv
