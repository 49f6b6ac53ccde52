/*
 * Joins the recorder, the player and the list of errors behind one instance, and holds the FYI
 * functions that report into it. Records from the program come through `record` and
 * `recordProvisionally`, which first ask `takesRecords`. The heading, comments and the records
 * that a player consumes go straight to `writeLine`, so neither a mute nor a replay holds them
 * back. After a write `noticeFailure` looks whether the recorder gave up, and tells of it once for
 * each journal.
 */
#include "ManageJournals.h"

#include "Bedrock/Diagnostics/DbgWarnInfo.h"
#include "Bedrock/Diagnostics/LogSummary.h"
#include "Bedrock/Events/MainThreadQueue.h"
#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Resources/ResourceId.h"
#include "JournalPlayer.h"
#include "JournalRecorder.h"
#include "JournalTimer.h"
#include "JournalVersion.h"

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tlv {

struct ManageJournals::State {
    JournalRecorder recorder;
    Owner<JournalPlayer> player;
    Arr<JournalError> errors;
    std::function<Err(const AString&)> replayLoop;
    int muteCount = 0;
    // Atomic because any thread may be the one whose write fails.
    std::atomic<bool> failureTold = false;
    AString failure;
    Connection warnings = dbgWarnRaised().connect([](const DbgWarnInfo& warning) {
        FYI::fyiComment(warning.composeWarningMessage(DbgWarnMessageType::OneLine));
    });
};

AString JournalError::describe() const
{
    if (journal.empty())
        return text;
    return line > 0 ? AString::format("%s:%d: %s", journal, line, text) : AString::format("%s: %s", journal, text);
}

ManageJournals::ManageJournals() : m_state(std::make_unique<State>()) {}

ManageJournals::~ManageJournals() = default;

ManageJournals& ManageJournals::instance()
{
    return singleton<ManageJournals>();
}

namespace {

AString describeFailure(int error)
{
    // A used-up quota is told as a full disk.
    if (error == ENOSPC || error == EDQUOT)
        return AString::loadString(ResourceId("IDS_JOURNAL_DISK_FULL"));
    const std::string text = std::strerror(error);
    // The text goes into a longer message, so "Permission denied" becomes "permission denied". An
    // empty text has no `front` and is returned before it is asked for.
    return text.empty() ? AString() : AString(std::string(1, char(std::tolower(text.front()))) + text.substr(1));
}

} // namespace

Err ManageJournals::startRecording(const FilePath& path)
{
    // Comes before the clearing below, because writing the `End` of the old journal may itself
    // fail and set these.
    stopRecording();
    m_state->failure.clear();
    m_state->failureTold = false;
    if (!m_state->recorder.open(path))
        return Err::Failure;
    AutoName::setRecordingJournalName(path);
    // Must precede the broadcast: listeners answer it by dropping directives, and the player
    // accepts nothing but the heading as the first record.
    writeLine(AString::format("%s %s", journalHeadingName, currentJournalVersion).utf8());
    BroadcastJournalStatus(JournalStatus::RecordingStarted).raise();
    return Err::Success;
}

void ManageJournals::stopRecording()
{
    // The timers write comments, so they report while the file is still open.
    JournalTimer::reportAll();
    writeLine(journalEndName);
    m_state->recorder.close();
    AutoName::setRecordingJournalName({});
}

bool ManageJournals::isJournalRecording() const
{
    return m_state->recorder.isOpen();
}

AString ManageJournals::recordingPath() const
{
    return AutoName::recordingJournalName().asAString();
}

AString ManageJournals::recordingFailure() const
{
    return m_state->failureTold ? m_state->failure : AString();
}

bool ManageJournals::isBeingRecorded(const FilePath& path)
{
    return JournalRecorder::isLocked(path);
}

bool ManageJournals::takesRecords() const
{
    // During a replay `JournalPlayer::consume` writes each record itself; taking them from the
    // replayed actions too would put them in twice.
    return isJournalRecording() && m_state->muteCount == 0 && !m_state->player;
}

void ManageJournals::record(const JournalEntry& entry)
{
    if (takesRecords())
        writeLine(entry.toLine());
}

bool ManageJournals::recordProvisionally(const JournalEntry& entry)
{
    if (!takesRecords())
        return false;
    const bool replaced = m_state->recorder.writeProvisionalLine(entry.toLine());
    // This write went past `writeLine`, so the check for a failure has to be made here.
    noticeFailure();
    return replaced;
}

void ManageJournals::keepProvisionalRecord()
{
    m_state->recorder.keepProvisionalLine();
}

void ManageJournals::recordUsage(const JournalEntry& entry)
{
    // The '#' makes the player skip the line.
    writeLine("# usage: " + entry.toLine());
}

void ManageJournals::writeLine(std::string_view line)
{
    m_state->recorder.writeLine(line);
    noticeFailure();
}

void ManageJournals::noticeFailure()
{
    const int error = m_state->recorder.failure();
    // The recorder keeps its error until it is opened again, so later writes get here too; the
    // exchange lets only the first through.
    if (error == 0 || m_state->failureTold.exchange(true))
        return;
    m_state->failure = describeFailure(error);
    // Any thread may write, and a record is written in the middle of the work that it records: the user is told
    // once that work is done.
    const AString told = AString::formatRes(ResourceId("IDS_JOURNAL_NOT_WRITTEN"), m_state->failure);
    std::fprintf(stderr, "%s\n", told.utf8().c_str());
    getMainThreadInfo().post([] { BroadcastJournalStatus(JournalStatus::RecordingFailed).raise(); });
}

Err ManageJournals::startPlayback(const FilePath& path)
{
    if (const std::optional<std::string> text = FileUtil::readFile(path)) {
        const Err started = startPlaybackOfText(*text, path.asAString());
        // Set only once the journal is accepted, so a refused file leaves the name as it was.
        if (succeeded(started))
            AutoName::setPlayingJournalName(FileUtil::canonicalPath(path));
        return started;
    }
    const AString reason = AString::format("the journal cannot be read: %s", std::strerror(errno));
    count({path.asAString(), 0, reason, JournalErrorSeverity::Severe});
    return Err::Failure;
}

Err ManageJournals::startPlaybackOfText(std::string_view text, const AString& name)
{
    if (m_state->player) {
        count({name, 0, "another journal is being played", JournalErrorSeverity::Severe});
        return Err::NotApplicable;
    }
    // The player is in place only after the whole text was read. On null `fromText` has already
    // counted the reason, so only the code is returned.
    m_state->player = JournalPlayer::fromText(text, name);
    return m_state->player ? Err::Success : Err::BadInput;
}

void ManageJournals::stopPlayback()
{
    // Destroys the entries, one of which a running `consume` would still refer to.
    m_state->player.reset();
    AutoName::setPlayingJournalName({});
}

const Arr<JournalError>& ManageJournals::errors() const
{
    return m_state->errors;
}

void ManageJournals::clearErrors()
{
    m_state->errors.clear();
}

void ManageJournals::count(JournalError error)
{
    // Described before the error is moved into the list. The comment places it in the recording
    // right behind the record being played.
    FYI::fyiComment("error: " + error.describe());
    m_state->errors.push_back(std::move(error));
}

Err ManageJournals::onCommandRecord()
{
    // Another run that starts at the same moment may take the name first.
    constexpr int attempts = 3;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        // Each try first ends the journal that was running, so if all three fail nothing is being
        // recorded.
        if (succeeded(startRecording(AutoName::newFile(AutoName::journalDirectory(), "talvo", "journal"))))
            return Err::Success;
    }
    return Err::Failure;
}

Err ManageJournals::onCommandStop()
{
    // Also true after a failed write, which closes the file by itself.
    if (!isJournalRecording())
        return Err::NotApplicable;
    stopRecording();
    return Err::Success;
}

Err ManageJournals::onCommandPlayback(const AString& path)
{
    return m_state->replayLoop ? m_state->replayLoop(path) : Err::NoHandler;
}

void ManageJournals::setReplayLoop(std::function<Err(const AString& path)> loop)
{
    m_state->replayLoop = std::move(loop);
}

ManageJournals::Mute::Mute()
{
    // A count, not a flag, so that the end of an inner Mute leaves the outer one in force.
    ++instance().m_state->muteCount;
}

ManageJournals::Mute::~Mute()
{
    --instance().m_state->muteCount;
}

void FYI::fyiComment(const AString& text)
{
    // Each line needs its own '#', or the player would take it for a record: "a\r\nb" is written
    // as "# a" and "# b".
    ManageJournals::instance().writeLine("# " + text.trimmedRight().replaced("\r", "").replaced("\n", "\n# ").utf8());
}

void FYI::reportError(const AString& text, JournalErrorSeverity severity)
{
    LogSummary::count(LogSummary::countItem, LogSummary::getDBGWarnOnlyFuncKey());
    const JournalPlayer* player = filePlaying();
    ManageJournals::instance().count(
        {player ? player->path() : AString(), player ? player->lineNumber() : 0, text.trimmedRight(), severity});
}

JournalPlayer* FYI::filePlaying()
{
    return ManageJournals::instance().m_state->player.get();
}

bool FYI::filePlayingIsOlderThan(std::string_view version)
{
    const JournalPlayer* player = filePlaying();
    // False when nothing plays, so live use counts as current. A journal of version "1.784" is
    // older than "2.200".
    return player && journalVersionIsOlder(player->version(), version);
}

} // namespace tlv
