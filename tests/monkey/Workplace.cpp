/*
 * Gives a process of the tests a folder to live in, forks such processes, and looks at the models
 * open in them. A forked child first moves into its folder and then starts the toolkit, so that Qt
 * meets the folder's environment and an empty profile. Templates copied into the folder beforehand
 * are found there by the move and listed in that profile. While the work runs, each check between
 * steps restarts the alarm that ends a hanging process.
 */
#include "Workplace.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Options/Options.h"
#include "Oracles.h"
#include "ShellMFC/Application/ManageCommandLine.h"
#include "StoreDB/ManageDocTemplates.h"
#include "StoreDB/Worksharing/LocalCopy.h"
#include "StoreDB/Worksharing/WorksharingSession.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Elements/ElementState.h"
#include "TalvoHost/Application/Application.h"
#include "TalvoHost/Replay/Replay.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace tlv {
namespace {

/// A step that takes longer than this hangs, and the alarm ends the process.
constexpr unsigned secondsForAStep = 120;
constexpr const char* templatesFolder = "templates";

/// An office keeps templates of its own besides those that come with the program, and the profile lists them all,
/// as many as the New menu offers.
void listTemplates(const FilePath& ownTemplates)
{
    // The program's own templates come first and the numbers start at 1: after three of those, the
    // office's first is Template4.
    Arr<FilePath> templates;
    for (const FilePath& folder : {ManageDocTemplates::projectTemplatesDirectory(), ownTemplates}) {
        const Arr<FilePath> files = FileUtil::listFiles(folder, "*.ttx");
        templates.insert(templates.end(), files.begin(), files.end());
    }
    for (std::size_t index = 0; index < templates.size(); ++index)
        getOptionsForWrite()->writeProfileString("Templates", AString::format("Template%zu", index + 1),
                                                 templates[index].asAString());
}

} // namespace

void copyTemplatesInto(const FilePath& folder)
{
    static constexpr const char* offices[] = {"Office", "Small Works"};
    fatalAssert(FileUtil::createDirectory(folder / templatesFolder));
    // Each template yields one file per office: "House.ttx" becomes "House Office.ttx" and "House
    // Small Works.ttx".
    for (const FilePath& installed : FileUtil::listFiles(ManageDocTemplates::projectTemplatesDirectory(), "*.ttx")) {
        const std::string bytes = FileUtil::readFile(installed).value();
        for (const char* office : offices)
            fatalAssert(FileUtil::memoryToFile(bytes, folder / templatesFolder /
                                                          (installed.stem() + " " + office + ".ttx").utf8()));
    }
}

void moveInto(const FilePath& folder)
{
    // Directory, environment and profile belong to the whole process, which is why startProcess
    // calls this in the child alone.
    fatalAssert(chdir(folder.c_str()) == 0);
    for (const char* variable : {"HOME", "TMPDIR", "XDG_RUNTIME_DIR"})
        setenv(variable, folder.c_str(), true);
    // Without these, programs that follow the XDG convention fall back to folders under HOME,
    // which is now the scratch folder.
    for (const char* variable : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        unsetenv(variable);
    // An empty profile names no web address.
    getOptionsForWrite()->useProfile(Profile());
    // Written after the empty profile is in place, since it belongs in that one.
    getOptionsForWrite()->writeProfileString("Worksharing", "LocalFolder", folder.asAString());
    if (FileUtil::dirExists(folder / templatesFolder))
        listTemplates(folder / templatesFolder);
}

pid_t startProcess(const FilePath& folder, const std::function<void()>& work)
{
    // What is still buffered would otherwise be printed by the child as well.
    std::fflush(nullptr);
    // A fork carries over just the calling thread, so the toolkit is started in the child.
    const pid_t child = fork();
    if (child == 0) {
        moveInto(folder);
        ManageCommandLine::instance().setRunningHidden(true);
        {
            // The inner scope destroys the toolkit before std::exit runs the static destructors.
            const Owner<QApplication> toolkit = startToolkit(true);
            work();
        }
        std::exit(EXIT_SUCCESS);
    }
    fatalAssert(child > 0);
    return child;
}

void checkBetweenSteps(const Oracles& oracles)
{
    // A new alarm replaces the pending one, so the time covers the pause and the checks here as
    // well as the step that follows.
    alarm(secondsForAStep);
    pauseBetweenActions();
    oracles.checkState();
}

Arr<ADocument*> openLocalCopies()
{
    Arr<ADocument*> copies;
    for (ADocument* document : TalvoApplication::get().documents()) {
        const WorksharingSession* session = WorksharingSession::of(*document);
        if (findLocalCopy(*document) && session && session->isConnected())
            copies.push_back(document);
    }
    return copies;
}

std::string describeSharedModel(const ADocument& copy)
{
    std::string text;
    // Null for a model that is no local copy; then just the transient elements are left out.
    const LocalCopyState* state = findLocalCopy(copy);
    for (const ElementId id : copy.elements().all()) {
        const Element& element = *copy.getElement(id);
        if (!element.isTransient() && !(state && state->localOnly.contains(id)))
            text += std::to_string(id.value()) + ": " + describeFields(element).utf8() + '\n';
    }
    return text;
}

} // namespace tlv
