/*
 * Walks project files or takes one open document, and exports the suitable views to PDF in the
 * background. A command calls `init` to fill the static state and then `doExport`, which either
 * exports the single document or goes through the queue from `s_nextFileIndex`. Since an export
 * ends after the call that started it, the second half of a folder run hangs on an event: the
 * observer looks the document up in `s_awaiting` and passes it to `onFileExported`. The state is
 * shared by both kinds of run, so a new `init` replaces what the last one prepared.
 */
#include "TestBPDFE.h"

#include "BatchFileUtils.h"
#include "BatchTestFramework.h"
#include "Bedrock/Core/ScopedValue.h"
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Events/SelfRegisteringEventObserver.h"
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Documents/DesktopPromptFileName.h"
#include "ShellMFC/Printing/PDFExport.h"
#include "StoreDB/ManageDocOpen.h"
#include "StoreDB/ManageDocSave.h"
#include "StoreDB/ModelFile.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/DocumentLoadStoreOptions.h"
#include "TalvoDB/Document/PrintExportEvents.h"
#include "TalvoDB/Document/TalvoWorkerProxy.h"
#include "TalvoDB/Views/ViewExportFacts.h"
#include "TalvoUI/Commands/ACommandContext.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"

#include <algorithm>

namespace tlv {

DebugModes::DebugMode DebugModes::Quorvane_TestBPDFE{"Quorvane_TestBPDFE", Category::Testing,
                                                     "Enable testing tool for testing background PDF export."};

// The state of the current run. `s_files` and `s_nextFileIndex` belong together: the index names
// the first queued file not yet tried, and equals the size of the queue when the walk is through.
AString TestBPDFE::s_exportFolder;
Arr<AString> TestBPDFE::s_files;
ProxyLink<ADocument> TestBPDFE::s_document;
int TestBPDFE::s_nextFileIndex = 0;
bool TestBPDFE::s_busy = false;
bool TestBPDFE::s_singleDocument = false;
Arr<ProxyLink<ADocument>> TestBPDFE::s_awaiting;
Set<AString> TestBPDFE::s_written;

namespace {

constexpr const char* pdfProjectPattern = "*.tlx";
constexpr const char* pdfAfterExportSuffix = "_afterExport.tlx";

bool isPdfTestOn()
{
    return DebugModes::Quorvane_TestBPDFE.isSet();
}

// Only the types listed here are exported, so a new view type stays out until it is added.
constexpr ViewType pdfExportedViewTypes[] = {ViewType::Plan,   ViewType::Elevation, ViewType::Section,
                                             ViewType::ThreeD, ViewType::Sheet,     ViewType::Drafting,
                                             ViewType::Legend, ViewType::Rendering};

// Brings a path to one spelling, so that two ways of writing the same file compare equal. The
// queue check and `s_written` both rely on it.
AString canonicalText(const AString& path)
{
    return FileUtil::canonicalPath(FilePath(path)).asAString();
}

} // namespace

// Prepares a folder run, replacing the queue and starting again at its first file. With the switch
// off it returns before touching the state. `s_awaiting` is left as it is, so copies that are
// still being exported are recognised when they finish.
void TestBPDFE::init(const AString& root, const AString& folder)
{
    if (!isPdfTestOn())
        return;
    s_exportFolder = folder;
    s_files.clear();
    Arr<FilePath> found;
    FileUtil::listFilesRecursively(FilePath(root), pdfProjectPattern, found);
    batchComment(AString::format("TestBPDFE: Found %d file(s) to export in %s", int(found.size()), root));
    for (const FilePath& file : found)
        s_files.push_back(file.asAString());
    s_nextFileIndex = 0;
    s_document = nullptr;
    s_singleDocument = false;
    s_busy = false;
    // Names written by an earlier run must not count as collisions in this one.
    s_written.clear();
}

// Prepares a run on one open document. The queue is emptied and `s_singleDocument` set, which
// makes `doExport` take its other branch.
void TestBPDFE::init(ADocument* document, const AString& folder)
{
    if (!isPdfTestOn())
        return;
    s_exportFolder = folder;
    s_files.clear();
    s_nextFileIndex = 0;
    s_document = document;
    s_singleDocument = true;
    s_busy = false;
}

void TestBPDFE::doExport()
{
    if (!isPdfTestOn())
        return;
    if (s_singleDocument) {
        // The document of a single run is only referred to; it may have been closed since.
        if (ADocument* document = s_document.get())
            exportAllViews(document, s_exportFolder);
        else
            dbgWarn("TestBPDFE: the document to export has been closed");
        return;
    }
    // Passing the stored index is what lets a stopped run go on. With five files and a stop before
    // index 2, the next call starts at 2, provided that no `init` has set the index back to 0 in
    // between.
    exportAllViewsFromFiles(s_files, s_exportFolder, s_nextFileIndex);
}

bool TestBPDFE::isExportableView(const DBView* view)
{
    // The null test must come first, as the facts are read through the pointer.
    if (!view || view->fact(viewExcludedFromExport) || view->fact(viewServesAnotherView) ||
        isContextSpecificView(*view))
        return false;
    return std::ranges::find(pdfExportedViewTypes, view->getViewType()) != std::end(pdfExportedViewTypes);
}

// Collects the exportable views and starts one export for them together, named after the
// document's title. An id without a view is reported and skipped, so the other views still go out.
void TestBPDFE::exportAllViews(ADocument* document, const AString& folder)
{
    if (!isPdfTestOn())
        return;
    const AString title = document->getTitleNoExtension();
    batchComment(AString::format("TestBPDFE: Exporting PDF file with name %s ...", title));
    batchComment(AString::format("TestBPDFE: Exporting PDF file to folder %s ...", folder));
    Arr<ElementId> views;
    for (const ElementId id : document->getAllDBViews()) {
        const auto* view = document->getElement<DBView>(id);
        if (!view) {
            dbgWarn("TestBPDFE: Missing view");
            continue;
        }
        if (isExportableView(view))
            views.push_back(id);
    }
    PDFExportOptions options;
    options.setFileName(title);
    // With this option the PDF may not be there yet when `exportPDFSnapshot` returns. Work that
    // needs the finished file belongs in `onFileExported`.
    options.setExportInBackground(true);
    exportPDFSnapshot(document, folder, views, options);
}

// Opens a file along the path the user interface takes, but unattended. `detach` chooses between
// leaving the worksets behind and keeping the link to the central file. The caller must test the
// result with `isValidProject` and close the document.
ProjectRef TestBPDFE::simulateOpenTLXFileInUI(const AString& path, bool detach)
{
    DocumentLoadStoreOptions options = getLoadStoreOptions_();
    options.flags = LoadStoreFlags::Unattended;
    options.detachFromCentral = detach ? DetachFromCentral::DetachWithoutWorksets : DetachFromCentral::Keep;
    // The guard needs a name: it has to live until the open below has returned, or the options
    // would be put back too early.
    const auto scoped = temporarilySetLoadStoreOptions_(options);
    return DesktopPromptFileName::openDocumentFileForUI(ModelPath(FilePath(path)));
}

bool TestBPDFE::exportFromFile(const AString& path, const AString& folder)
{
    const AString name = FilePath(path).fileName();
    // Cuts the four characters of the extension: "House.tlx" has nine, so the first five remain,
    // giving "House". The lower bound of 0 keeps a shorter name from producing a negative length.
    const AString base = name.left(std::max(0, int(name.length()) - 4));
    batchComment(AString::format("TestBPDFE: Opening file %s ...", path));
    batchComment(AString::format("TestBPDFE: Opening file name is %s ...", base));
    // The walk never touches the user's own documents.
    if (skipIfOpenInSession(path))
        return false;
    // A damaged file would stop the walk at the user's question; it is only named in the journal and passed over.
    if (!ModelFile::read(FilePath(path))) {
        batchComment(AString::format("TestBPDFE: could not open %s, and passes it over", path));
        return false;
    }
    // This first open only shows whether the file loads as it stands. It is closed again before
    // the same path is opened detached below.
    ProjectRef original = simulateOpenTLXFileInUI(path, false);
    if (!original.isValidProject()) {
        batchComment(AString::format("TestBPDFE: could not open %s, and passes it over", path));
        return false;
    }
    ManageDocOpen::closeDocumentFile(original);

    AString target = (FilePath(folder) / FilePath(name)).asAString();
    // With an output folder inside the walked one, the copy could land on a file of the queue.
    // Saving would then replace a source project, so such a file is passed over. If root and
    // output are the same folder, a file directly in it has itself as target.
    const bool isQueuedSource =
        std::ranges::any_of(s_files, [canonicalTarget = canonicalText(target)](const AString& file) {
            return canonicalText(file) == canonicalTarget;
        });
    if (isQueuedSource) {
        dbgWarn("could not resave document as non-worksetted");
        return false;
    }
    // Files of the same name from different subfolders share a target: "a/House.tlx" and
    // "b/House.tlx" both lead to "House.tlx" in the output folder. The second one finds the name
    // in `s_written`, and the clash is dealt with before the save.
    if (s_written.contains(canonicalText(target)))
        renameExistingFile(target);
    batchComment(AString::format("Saving file without worksets to %s ...", target));

    ProjectRef detached = simulateOpenTLXFileInUI(path, true);
    bool saved = false;
    if (detached.isValidProject()) {
        // Built afresh instead of from the current options, so the detach setting used for opening
        // doesn't carry over into the save.
        const DocumentLoadStoreOptions unattended{.flags = LoadStoreFlags::Unattended};
        const auto scoped = temporarilySetLoadStoreOptions_(unattended);
        saved = ManageDocSave::doSaveDocumentFile(*detached.get(), FilePath(target));
    }
    // The detached document is closed whether or not the save worked, before the result is looked
    // at.
    if (detached.isValidProject())
        ManageDocOpen::closeDocumentFile(detached);
    if (!saved) {
        dbgWarn("could not resave document as non-worksetted");
        return false;
    }
    s_written.insert(canonicalText(target));

    batchComment(AString::format("Opening file without worksets %s ...", target));
    const ProjectRef copy = simulateOpenTLXFileInUI(target, false);
    if (!copy.isValidProject()) {
        batchComment(AString::format("TestBPDFE: could not open %s, and passes it over", target));
        return false;
    }
    // The copy must be on the list before its export starts, because the observer ignores
    // documents that aren't on it. It isn't closed here; `onFileExported` does that after the
    // second save.
    s_awaiting.push_back(ProxyLink<ADocument>(copy.get()));
    exportAllViews(copy.get(), folder);
    return true;
}

void TestBPDFE::exportAllViewsFromFiles(const Arr<AString>& files, const AString& folder, int start)
{
    if (!isPdfTestOn() || s_busy)
        return;
    // Held for the length of the walk. A call that arrives while files are being opened returns at
    // the test above instead of starting a second walk over the same queue.
    const ScopedValue busy(s_busy, true);
    for (std::size_t index = std::size_t(std::max(start, 0)); index < files.size(); ++index) {
        // Asked before each file, so the file at `index` is still untried when the walk stops, and
        // `s_nextFileIndex` already points at it.
        if (!TalvoWorkerProxy::canLaunchMoreUserInitiatedWorkers_()) {
            batchComment("Too many active background exports, the export will now be stopped. To export the rest of "
                         "the files, start another export.");
            return;
        }
        exportFromFile(files[index], folder);
        // A file passed over is not tried again when the run resumes.
        s_nextFileIndex = int(index) + 1;
    }
}

bool TestBPDFE::isAwaitingExport(const ADocument* document)
{
    // Links whose document is gone are dropped first, so the list doesn't grow with copies closed
    // before their export ended.
    std::erase_if(s_awaiting, [](const ProxyLink<ADocument>& link) { return !link; });
    return document && std::ranges::any_of(s_awaiting, [document](const auto& link) { return link == document; });
}

void TestBPDFE::onFileExported(ADocument* document)
{
    if (!isPdfTestOn())
        return;
    // Taken off the list before the save and the close, so that a further event for this document
    // is no longer answered.
    std::erase_if(s_awaiting, [document](const ProxyLink<ADocument>& link) { return !link || link == document; });
    // A document titled "House" is saved as "House_afterExport.tlx" in the output folder, beside
    // the copy that was exported.
    const AString target =
        (FilePath(s_exportFolder) / FilePath(document->getTitleNoExtension() + pdfAfterExportSuffix)).asAString();
    batchComment(AString::format("TestBPDFE: Resaving file after PDF export to %s ...", target));
    const DocumentLoadStoreOptions unattended{.flags = LoadStoreFlags::Unattended};
    const auto scoped = temporarilySetLoadStoreOptions_(unattended);
    if (!ManageDocSave::doSaveDocumentFile(*document, FilePath(target))) {
        dbgWarn("TestBPDFE: could not resave document after export");
        return;
    }
    ProjectRef exported(document);
    ManageDocOpen::closeDocumentFile(exported);
    // Opening the saved file again tests that it can still be loaded after the export; it is
    // closed at once.
    ProjectRef reopened = simulateOpenTLXFileInUI(target, false);
    if (reopened.isValidProject())
        ManageDocOpen::closeDocumentFile(reopened);
    else
        batchComment(AString::format("TestBPDFE: could not open %s, and passes it over", target));
}

namespace {

/// Saves each copy of a folder run once more when its PDF is there; the user's own exports are left alone.
class TestBPDFE_FileExportedObserver final : public SelfRegisteringEventObserver<const FileExportedEventArgs> {
    void handleEvent(const FileExportedEventArgs& event) override
    {
        if (!isPdfTestOn() || event.getExportKind() != ExportKind::Pdf)
            return;
        ADocument* document = event.getDocument();
        if (!document) {
            dbgWarn("TestBPDFE: missing document on finish export event");
            return;
        }
        // Documents of a single run are not put on the list, so their PDF ends the matter, with no
        // second save and no closing.
        if (TestBPDFE::isAwaitingExport(document))
            TestBPDFE::onFileExported(document);
    }
};

// Its construction subscribes it to the event, so it needs no further mention in the code.
const TestBPDFE_FileExportedObserver fileExportedObserver;

class TestBPDFEAllViewsAllFilesHandler final : public TestHandler {
public:
    Ws will() const override { return W_Execute; }

    Err execute(const ACommandContext&) const override
    {
        // The first question asks for the folder to walk, the second for the output folder. Giving
        // up at either one returns before `init`, which leaves the state of an earlier run
        // untouched.
        const AString root = askForFolder();
        if (root.empty())
            return Err::Success;
        const AString folder = askForFolder();
        if (folder.empty())
            return Err::Success;
        TestBPDFE::init(root, folder);
        TestBPDFE::doExport();
        return Err::Success;
    }
};

class TestBPDFEAllViewsHandler final : public TestHandler {
public:
    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute; }

    Err execute(const ACommandContext& context) const override
    {
        const AString folder = askForFolder();
        if (folder.empty())
            return Err::Success;
        // `init` has to come before `doExport`, which works only on the stored state and takes no
        // arguments.
        TestBPDFE::init(context.getADocument(), folder);
        TestBPDFE::doExport();
        return Err::Success;
    }
};

const RegisteredHandler<TestBPDFEAllViewsAllFilesHandler> allViewsAllFiles{Cmd::TestBPDFEAllViewsAllFiles};
const RegisteredHandler<TestBPDFEAllViewsHandler> allViews{Cmd::TestBPDFEAllViews};

} // namespace
} // namespace tlv
