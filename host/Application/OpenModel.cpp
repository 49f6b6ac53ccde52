#include "OpenModel.h"

#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Journal/JournalPlayer.h"
#include "Bedrock/Journal/ManageJournals.h"
#include "ShellMFC/Documents/DesktopPromptFileName.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Views/CanvasInterface.h"
#include "ShellMFC/Views/ManageViewWindows.h"
#include "ShellMFC/Views/ViewRecords.h"
#include "StoreDB/ManageDocOpen.h"
#include "StoreDB/ModelFile.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/TalvoEventArgs.h"

namespace tlv {
namespace {

Expected<void, AString> openWithViews(const FilePath& path)
{
    Expected<void, AString> outcome;
    ManageEditing::instance().runGuarded([&] {
        if (const auto document = openModel(path)) {
            ManageDocOpen::ensureUniqueElements(**document);
            ManageViewWindows::instance().openInitialViews(**document);
            // An opening that is abandoned has told the user why, and leaves no document open.
            announceDocument<DocumentOpenedEventArgs>(**document);
        } else
            outcome = Unexpected(document.error().message);
    });
    return outcome;
}

void openWithPrompts(const FilePath& path)
{
    ManageEditing::instance().runGuarded([&] { DesktopPromptFileName::openDocumentFileForUI(ModelPath(path)); });
}

/// A central model on a server is named by its address, which is no path of this computer.
bool isServerAddress(const FilePath& path)
{
    return path.asAString().contains("://");
}

JournalEntry openRecord(const FilePath& path)
{
    return JournalEntry("Open").add(isServerAddress(path) ? path.asAString()
                                                          : FileUtil::canonicalPath(path).asAString());
}

/// A relative path names a model beside the journal, or else one of the samples.
void playOpen(const JournalEntry& entry)
{
    const FilePath name = entry.at(0).asString();
    if (isServerAddress(name)) {
        openWithPrompts(name);
        return;
    }
    const FilePath besideJournal = FilePath(FYI::filePlaying()->path()).directory() / name;
    const FilePath sample = AutoName::installedDirectory() / name;
    const bool isSample = !FileUtil::fileExists(besideJournal) && FileUtil::fileExists(sample);
    const FilePath& path = isSample ? sample : besideJournal;
    if (entry.get("prompts", false).asBool())
        openWithPrompts(path);
    else if (const auto opened = openWithViews(path); !opened)
        throw JournalFormatError(opened.error());
}

/// A recording that starts in the middle of a run begins with the saved models and the views that are open.
void journalOpenViews(const BroadcastJournalStatus&)
{
    ManageJournals& journals = ManageJournals::instance();
    Set<const ADocument*> opened;
    for (const CanvasInterface* window : ManageViewWindows::instance().windows()) {
        const ModelPath& path = window->getADocument()->getSavePath();
        if (!path.isFilePath())
            continue;
        if (opened.insert(window->getADocument()).second)
            journals.record(openRecord(path.asFilePath()).add("prompts", true));
        journals.record(activateViewRecord(*window->getDBView()));
    }
}

const JournalAction openAction{"Open", playOpen};
const Connection openViewsAtRecordingStart = observe<const BroadcastJournalStatus>(&journalOpenViews);

} // namespace

void openModelForUser(const FilePath& path)
{
    ManageJournals::instance().record(openRecord(path).add("prompts", true));
    openWithPrompts(path);
}

Expected<void, AString> openModelSilently(const FilePath& path)
{
    ManageJournals::instance().record(openRecord(path));
    return openWithViews(path);
}

} // namespace tlv
