/*
 * Runs the prompts for opening, saving and closing documents, and answers application events with
 * them. The calls build on each other: close and the application's closing ask mayClose, which may
 * call save, which falls back on saveAs when the document has no file it can write to. A cancelled
 * dialog or failed save comes back up that chain as false, and the document stays open.
 */
#include "DesktopPromptFileName.h"

#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Files/FileUtil.h"
#include "ShellMFC/Application/ApplicationEvents.h"
#include "ShellMFC/Dialogs/AFileDialog.h"
#include "ShellMFC/Dialogs/ATaskDialog.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Views/ManageViewWindows.h"
#include "StoreDB/ManageDocOpen.h"
#include "StoreDB/ManageDocSave.h"
#include "StoreDB/RecentFiles.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Views/DBView.h"

#include <QDir>

namespace tlv {
namespace {

/// Where the user last worked with a file of this sort; at first, the home folder.
FilePath workingFolder(bool family)
{
    // The first entry of the wanted sort whose folder still exists wins. Paths that match no
    // document template are passed over.
    for (const FilePath path : RecentFiles::all()) {
        const std::optional<DocTemplateSpec> spec = DocTemplateSpec::ofPath(path);
        if (spec && spec->isFamily() == family && FileUtil::dirExists(path.directory()))
            return path.directory();
    }
    return QDir::homePath().toStdString();
}

void showDocumentWindows(const DocumentWantedEvent& event)
{
    ADocument& document = *event.getDocument();
    ManageViewWindows& windows = ManageViewWindows::instance();
    auto* view = document.getElement<DBView>(document.getActiveViewId());
    // The active view is opened again only if it already has a window; otherwise the document gets
    // its initial views.
    if (view && windows.find(&document, view->getId()))
        windows.openView(*view);
    else
        windows.openInitialViews(document);
}

void askAboutUnsavedWork(ApplicationClosingEventArgs& event)
{
    for (ADocument* document : TalvoApplication::get().documents())
        event.cancelled = event.cancelled || !DesktopPromptFileName::mayClose(*document);
}

// Held in a static array, so the events are observed without any call to set this up.
const Connection documentObservers[] = {
    observe<const DocumentWantedEvent>(showDocumentWindows),
    observe<ApplicationClosingEventArgs>(askAboutUnsavedWork),
    observe<const AbandonEditingEvent>(
        [](const AbandonEditingEvent& event) { ManageEditing::instance().completeEditing(event.getDocument()); }),
};

} // namespace

std::optional<ModelPath> DesktopPromptFileName::promptForOpen(OpenFolder folder, const AString& filter,
                                                              bool* detachFromCentral)
{
    const FilePath start =
        folder == OpenFolder::Samples ? AutoName::installedDirectory() : workingFolder(folder == OpenFolder::Families);
    AFileDialog dialog(AFileDialog::Mode::Open,
                       filter.empty() ? AString::loadString(ResourceId("String_Talvo_OpenAnyFilter")) : filter, {},
                       start.asAString());
    dialog.setTitle(AString::loadString(ResourceId("FileDialog_Open")));
    // The pointer decides whether the box is offered, and its value is the box's first state.
    if (detachFromCentral)
        dialog.addCheckBox(AString::loadString(ResourceId("FileDialog_DetachFromCentral")), *detachFromCentral);
    if (dialog.doModal() != ButtonId::Ok)
        return std::nullopt;
    // Written only after Ok, so cancelling leaves the caller's value untouched.
    if (detachFromCentral)
        *detachFromCentral = dialog.isChecked();
    return ModelPath(dialog.getPathName());
}

ProjectRef DesktopPromptFileName::openDocumentFileForUI(const ModelPath& path)
{
    return ManageDocOpen::standardOpenDocumentFile(path);
}

bool DesktopPromptFileName::save(ADocument& document)
{
    // A read-only document cannot go back to its own file, so it takes the same way as one that
    // was never saved.
    if (document.getSavePath().isEmpty() || document.isReadOnly())
        return saveAs(document, document.getKind());
    return ManageDocSave::doSaveDocumentFile(document, document.getSavePath().asFilePath());
}

bool DesktopPromptFileName::saveAs(ADocument& document, DocumentKind kind)
{
    const DocTemplateSpec spec(kind);
    const ModelPath& own = document.getSavePath();
    // A document with a file starts in that file's folder, a new one where the user last worked
    // with its sort.
    const FilePath folder = own.isEmpty() ? workingFolder(spec.isFamily()) : own.asFilePath().directory();
    // A title "House" with the suffix "abc" suggests "House.abc".
    const FilePath suggestion = folder / (document.getTitleNoExtension() + "." + spec.getStdSuffix());

    AFileDialog dialog(AFileDialog::Mode::SaveUnconfirmed, spec.getFilter(), spec.getStdSuffix(),
                       suggestion.asAString());
    dialog.setTitle(AString::loadString(ResourceId("FileDialog_SaveAs")));
    // Cancelling ends the expression before anything is written, and so counts as not saved.
    return dialog.doModal() == ButtonId::Ok && ManageDocSave::doSaveDocumentFile(document, dialog.getPathName());
}

bool DesktopPromptFileName::mayClose(ADocument& document)
{
    // These follow the order of the choices in TaskDialog_Save_Changes; if that order changes,
    // they must change with it.
    constexpr int saveChanges = ButtonId::Choice1;
    constexpr int discardChanges = ButtonId::Choice2;
    if (!document.isModified())
        return true;
    const int answer = ATaskDialog::show("TaskDialog_Save_Changes", {{"document", document.getTitleForDisplay()}});
    // Any other answer, such as Cancel, gives false. Choosing to save allows closing only if the
    // save succeeds, so a cancelled file dialog loses no work.
    return answer == discardChanges || (answer == saveChanges && save(document));
}

bool DesktopPromptFileName::close(ADocument& document)
{
    if (!mayClose(document))
        return false;
    TalvoApplication::get().closeDocument(document);
    return true;
}

} // namespace tlv
