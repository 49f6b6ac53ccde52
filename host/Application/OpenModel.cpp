#include "OpenModel.h"

#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Journal/JournalPlayer.h"
#include "Bedrock/Journal/ManageJournals.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Views/ManageViewWindows.h"
#include "StoreDB/ModelFile.h"

namespace tlv {
namespace {

Expected<void, AString> openWithViews(const FilePath& path)
{
    Expected<void, AString> outcome;
    ManageEditing::instance().runGuarded([&] {
        if (const auto document = openModel(path))
            ManageViewWindows::instance().openInitialViews(**document);
        else
            outcome = Unexpected(document.error().message);
    });
    return outcome;
}

/// A relative path names a model beside the journal, or else one of the samples.
void playOpen(const JournalEntry& entry)
{
    const FilePath name = entry.at(0).asString();
    const FilePath besideJournal = FilePath(FYI::filePlaying()->path()).directory() / name;
    const FilePath sample = AutoName::installedDirectory() / name;
    const bool isSample = !FileUtil::fileExists(besideJournal) && FileUtil::fileExists(sample);
    if (const auto opened = openWithViews(isSample ? sample : besideJournal); !opened)
        throw JournalFormatError(opened.error());
}

const JournalAction openAction{"Open", playOpen};

} // namespace

Expected<void, AString> openModelAtStart(const FilePath& path)
{
    ManageJournals::instance().record(JournalEntry("Open").add(FileUtil::canonicalPath(path).asAString()));
    return openWithViews(path);
}

} // namespace tlv
