// A replay works under the name of the user who recorded it: local copies and central models know users by name.

#include "UserJournal.h"

#include "Bedrock/Events/Signal.h"
#include "Bedrock/Journal/JournalData.h"
#include "Bedrock/Journal/ManageJournals.h"
#include "Bedrock/Options/Options.h"

namespace tlv {
namespace {

const JournalDirective<AString> recordedUserDirective{
    "Username", "2.200",
    [](const AString& user) { getOptionsForWrite()->writeProfileString("General", "Username", user); }};

const Connection journalRecordedUser =
    observe<const BroadcastJournalStatus>([](const BroadcastJournalStatus& broadcast) {
        if (broadcast.status() == JournalStatus::RecordingStarted)
            recordedUserDirective.drop(getOptions()->getUsernameAsAString());
    });

} // namespace

void workAsUser(const AString& user)
{
    getOptionsForWrite()->writeProfileString("General", "Username", user);
    recordedUserDirective.drop(user);
}

} // namespace tlv
