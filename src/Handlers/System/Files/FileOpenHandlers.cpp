/*
 * Opens existing files and shows the start page. FileOpenHandler asks for a path, with a folder
 * and filter set at registration, while RecentFileOpenHandler finds it from the command's position
 * in the recent list. Both then hand the path to DesktopPromptFileName::openDocumentFileForUI. The
 * recent-file command also passes its path through the journal first, so that a replay does not
 * depend on the list of the machine it runs on.
 */
#include "Bedrock/Journal/JournalData.h"
#include "Bedrock/Resources/CommandIds.h"
#include "Bedrock/Text/Url.h"
#include "FileHandler.h"
#include "ShellMFC/Documents/DesktopPromptFileName.h"
#include "ShellMFC/Documents/StartupPage.h"
#include "StoreDB/RecentFiles.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"

namespace tlv {
namespace {

class FileOpenHandler final : public FileHandler {
public:
    // The filter may be left out: its id is then invalid, and execute passes on an empty filter
    // text.
    explicit FileOpenHandler(OpenFolder folder, ResourceId filter = {}) : m_folder(folder), m_filter(filter) {}

    Err execute(const ACommandContext&) const override
    {
        const AString filter = m_filter.isValid() ? AString::loadString(m_filter) : AString();
        // No path comes back when the prompt is cancelled; nothing is opened, and the command
        // still succeeds.
        if (const std::optional<ModelPath> path = DesktopPromptFileName::promptForOpen(m_folder, filter))
            DesktopPromptFileName::openDocumentFileForUI(*path);
        return Err::Success;
    }

private:
    OpenFolder m_folder;
    ResourceId m_filter;
};

/// The file that a recent-file command opened, so that a replay opens the same one whatever its own list holds.
class RecentFileNameData final : public JournalDataFileName {
public:
    using JournalDataFileName::JournalDataFileName;

    static const JournalDataClass s_class;
    const JournalDataClass& getJournalDataClass() const override { return s_class; }
};

const JournalDataClass RecentFileNameData::s_class{journalFactory<RecentFileNameData>, "MRUFileName", "1.008",
                                                   JournalRole::Data};

AString pathOfRecentEntry(const AString& entry)
{
    const AString localScheme = "file://";
    // A plain path must be returned before any decoding: a file whose real name contains %20 would
    // otherwise turn into another name.
    if (ModelPath(entry).isFilePath())
        return entry;
    // An entry with a different scheme keeps it, and is only decoded.
    return urlDecode(entry.startsWith(localScheme) ? entry.mid(localScheme.length()) : entry);
}

class RecentFileOpenHandler final : public FileHandler {
public:
    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        // Enabled with no document open. An open document blocks the command only while it is in
        // failure mode.
        return !context.getADocument() || !context.getADocument()->isInFailureMode();
    }

    Err execute(const ACommandContext&) const override
    {
        const Arr<AString> entries = RecentFiles::all();
        // The ids run on from RecentFile1, so the distance to it is the index. RecentFile1 plus 3
        // gives 3, the fourth entry; with three entries 3 < 3 is false, and nothing is listed for
        // it.
        const int index = commandId().value() - Cmd::RecentFile1.value();
        const bool listed = index < std::ssize(entries);
        RecentFileNameData file(listed ? pathOfRecentEntry(entries[index]) : AString());
        // A replay starts with an empty list, and goes by its journal alone.
        if (listed || file.peekAhead()) {
            // Must come before value is read, as it is what lets the journal's name replace the
            // one from the list.
            file.lookAhead();
            DesktopPromptFileName::openDocumentFileForUI(ModelPath(file.value()));
        }
        return Err::Success;
    }
};

// Running the command shows the page and never hides it; the check mark only tells whether it is
// shown. The page object may not exist, so both methods test for it.
class PageStartupHandler final : public FileHandler {
public:
    Ws will() const override { return W_Execute | W_ReturnChecked; }

    bool isChecked(const ACommandContext&) const override
    {
        return StartupPage::getInstance() && StartupPage::getInstance()->isPageShown();
    }

    Err execute(const ACommandContext&) const override
    {
        if (StartupPage* page = StartupPage::getInstance())
            page->showPage();
        return Err::Success;
    }
};

const RegisteredHandler<FileOpenHandler> openAnyFile{Cmd::OpenTalvoFile, OpenFolder::Models};
const RegisteredHandler<FileOpenHandler> openProject{Cmd::OpenProject, OpenFolder::Models,
                                                     ResourceId("String_Talvo_OpenProjectFilter")};
const RegisteredHandler<FileOpenHandler> openFamily{Cmd::OpenFamily, OpenFolder::Families,
                                                    ResourceId("String_Talvo_OpenFamilyFilter")};
const RegisteredHandler<FileOpenHandler> openSample{Cmd::OpenSampleFiles, OpenFolder::Samples,
                                                    ResourceId("String_Talvo_OpenSamplesFilter")};
const RegisteredHandler<PageStartupHandler> showStartPage{Cmd::StartPage};

// Runs once, when the program's static objects are set up, and makes a handler for each possible
// place in the list, however many files it holds then. The ids from RecentFile1 onwards must stay
// consecutive for as many as the capacity. The array owns the handlers and keeps them alive.
const auto openRecentFiles = [] {
    OwnerArr<RegisteredHandler<RecentFileOpenHandler>> handlers;
    for (int index = 0; index < RecentFiles::capacity; ++index)
        handlers.push_back(
            std::make_unique<RegisteredHandler<RecentFileOpenHandler>>(CoreId(Cmd::RecentFile1.value() + index)));
    return handlers;
}();

} // namespace
} // namespace tlv
