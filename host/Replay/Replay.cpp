/*
 * Replays a journal record by record, letting pending work finish before each one, and stops once
 * the error count grows. `replayJournal` wraps starting and stopping around
 * `playRemainingRecords`, which needs a journal that is already playing. Both judge success by
 * comparing the size of the shared error list before and after.
 */
#include "Replay.h"

#include "Bedrock/Core/ScopeExit.h"
#include "Bedrock/Journal/JournalPlayer.h"
#include "Bedrock/Journal/ManageJournals.h"
#include "ShellMFC/Application/Idle.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "ShellMFC/Printing/PDFExport.h"
#include "TalvoUI/Editors/DebugUI/AccelJournalRecords.h"

#include <QCoreApplication>
#include <QTimer>

namespace tlv {

void pauseBetweenActions()
{
    finishBackgroundExports();
    processIdle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

Err replayJournal(const AString& path, const std::function<void()>& atStart)
{
    ManageJournals& journals = ManageJournals::instance();
    if (const Err started = journals.startPlayback(path); failed(started))
        return started;
    // Playback is stopped on every way out from here, also when `atStart` or a record throws.
    const ScopeExit stop([&journals] { journals.stopPlayback(); });
    if (atStart)
        atStart();
    const Err played = playRemainingRecords();
    const std::size_t errorsBefore = journals.errors().size();
    AccelJournalDrawAnalytics::overallJournalRunCompare();
    return journals.errors().size() == errorsBefore ? played : Err::Failure;
}

Err replayJournalForUser(const AString& path)
{
    // The path is captured by value, because the caller's string may be gone when the timer fires.
    QTimer::singleShot(0, QCoreApplication::instance(), [path] {
        if (succeeded(replayJournal(path)))
            return;
        const ManageJournals::Mute nothingToReplay;
        stdMessageBoxAsIs(ManageJournals::instance().errors().back().describe(), MessageStyle::Error);
    });
    return Err::Success;
}

Err playRemainingRecords()
{
    const Arr<JournalError>& errors = ManageJournals::instance().errors();
    const std::size_t errorsBefore = errors.size();
    // The pause also follows the last record, so errors from its delayed work still count.
    do
        pauseBetweenActions();
    while (errors.size() == errorsBefore && FYI::filePlaying()->playNext());
    return errors.size() == errorsBefore ? Err::Success : Err::Failure;
}

} // namespace tlv
