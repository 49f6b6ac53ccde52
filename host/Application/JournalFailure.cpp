// The user is told, once, that the journal stopped because it could not be written, and works on.

#include "Bedrock/Events/EventArgs.h"
#include "Bedrock/Journal/ManageJournals.h"
#include "ShellMFC/Application/ManageCommandLine.h"
#include "ShellMFC/Dialogs/ATaskDialog.h"
#include "ShellMFC/Dialogs/DialogUtil.h"

namespace tlv {
namespace {

constexpr char journalNotWritten[] = "TaskDialog_Journal_Not_Written";

void tellThatTheJournalStopped(const BroadcastJournalStatus& broadcast)
{
    if (broadcast.status() != JournalStatus::RecordingFailed)
        return;
    // A hidden run has said so on the console, and nobody would answer a dialog there but its operator.
    if (ManageCommandLine::instance().runningHidden() && !DialogUtil::getOperator())
        return;
    const ManageJournals& journals = ManageJournals::instance();
    ATaskDialog notice(journalNotWritten,
                       {{"reason", journals.recordingFailure()}, {"journal", journals.recordingPath()}});
    // The notice is about the journal itself: the journal neither takes its answer nor, in a replay, holds one.
    notice.disableJournaling();
    notice.show();
}

const Connection journalFailures = observe<const BroadcastJournalStatus>(&tellThatTheJournalStopped);

} // namespace
} // namespace tlv
