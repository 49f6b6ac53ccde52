/*
 * Remembers in the user's profile which foreign files were accepted, so that they are not asked
 * about again. The names are stored under numbered keys, and each query reads them afresh. When a
 * journal recording starts, the whole list is written into it as directives, tied to the same
 * `suppress` that stores a name.
 */
#include "ManageForeignFileNotificationSuppression.h"

#include "Bedrock/Api/StorageExceptions.h"
#include "Bedrock/Journal/JournalData.h"
#include "Bedrock/Journal/ManageJournals.h"
#include "Bedrock/Options/Options.h"

namespace tlv {
namespace {

constexpr char foreignFilesSection[] = "AcceptedForeignFiles";

AString foreignFileKey(std::size_t number)
{
    return AString::format("File%d", number);
}

Arr<AString> acceptedForeignFiles()
{
    Arr<AString> files;
    for (;;) {
        // Keys count from File1, and the first missing or empty one ends the list; entries after a
        // gap would not be seen.
        AString file = getOptions()->getProfileString(foreignFilesSection, foreignFileKey(files.size() + 1));
        if (file.empty())
            return files;
        files.push_back(std::move(file));
    }
}

// A replay must not ask about a file that the recorded run opened without asking.
const JournalDirective<AString> acceptedForeignFileDirective{"AcceptedForeignFile", "2.200",
                                                             &ManageForeignFileNotificationSuppression::suppress};
// Held for as long as the program runs, since destroying the connection would end the observation.
const Connection journalAcceptedForeignFiles =
    observe<const BroadcastJournalStatus>([](const BroadcastJournalStatus& broadcast) {
        if (broadcast.status() != JournalStatus::RecordingStarted)
            return;
        for (const AString& file : acceptedForeignFiles())
            acceptedForeignFileDirective.drop(file);
    });

} // namespace

bool ManageForeignFileNotificationSuppression::isSuppressed(const AString& fileName)
{
    return contains(acceptedForeignFiles(), fileName);
}

void ManageForeignFileNotificationSuppression::suppress(const AString& fileName)
{
    // With File1 and File2 stored, a new name becomes File3. A name already listed is not written
    // again, which keeps the numbering free of duplicates.
    if (const Arr<AString> files = acceptedForeignFiles(); !contains(files, fileName))
        getOptionsForWrite()->writeProfileString(foreignFilesSection, foreignFileKey(files.size() + 1), fileName);
}

void throwOnRefusalInAPI(const FunctionId& caller, const AString& fileName)
{
    throw FileAccessException(caller, fileName + " was saved by another program, and opening it was refused.");
}

} // namespace tlv
