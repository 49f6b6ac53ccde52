#pragma once

#include "Bedrock/Core/Err.h"
#include "Bedrock/Events/EventArgs.h"
#include "Bedrock/Files/FilePath.h"
#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Journal/JournalEntry.h"
#include "Bedrock/Objects/Singleton.h"

#include <functional>

namespace tlv {

enum class JournalStatus {
    /// The heading is written: the owners of options now drop the directives that a replay will need.
    RecordingStarted = 6,
    /// A record could not be written, and the journal ends there: `ManageJournals::recordingFailure` says why. It is
    /// broadcast once, on the main thread, when it next serves its queue.
    RecordingFailed = 7,
};

/// Tells the whole program what has become of the journal.
class BroadcastJournalStatus : public EventArgs {
    TLV_EVENT_CLASS(BroadcastJournalStatus, EventArgs);

public:
    explicit BroadcastJournalStatus(JournalStatus status) : m_status(status) {}
    JournalStatus status() const { return m_status; }

private:
    JournalStatus m_status;
};

/// An error that was counted, with the place in the journal that was being played, if any.
struct JournalError {
    AString journal;
    int line = 0;
    AString text;
    JournalErrorSeverity severity = JournalErrorSeverity::Error;

    /// "journal:line: text", as far as these are known.
    AString describe() const;
};

/// Owns the journal being recorded and the one being played. While a journal plays, the recording takes its records
/// as they are consumed and ignores `record`, so callers need not ask whether they are being replayed.
class ManageJournals {
public:
    static ManageJournals& instance();

    /// Begins a journal at `path`, ending any other, and broadcasts `JournalStatus::RecordingStarted`.
    Err startRecording(const FilePath& path);
    /// Writes the `End` record and closes the file.
    void stopRecording();
    bool isJournalRecording() const;
    /// Empty when nothing is being recorded.
    AString recordingPath() const;
    /// Why the journal stopped by itself, such as "the disk is full"; empty while it is written.
    AString recordingFailure() const;
    /// Whether some run of the program is recording into this file.
    static bool isBeingRecorded(const FilePath& path);

    /// Writes a record, at once, unless muted or playing.
    void record(const JournalEntry& entry);
    /// The same for an event that seldom matters, such as a hover. It is in the file should the program crash on it,
    /// but the next such record replaces it, unless anything else was written or it was kept meanwhile.
    /// Answers whether it replaced one.
    bool recordProvisionally(const JournalEntry& entry);
    void keepProvisionalRecord();
    /// Notes how a feature was used. Such a line is a comment to the player.
    void recordUsage(const JournalEntry& entry);

    /// Makes the file the journal being played (`FYI::filePlaying`); the caller then steps through it.
    /// Fails, with the reason counted in `errors`, when it is missing or garbled or another journal is playing.
    Err startPlayback(const FilePath& path);
    Err startPlaybackOfText(std::string_view text, const AString& name);
    /// Not to be called from within a record that is being played.
    void stopPlayback();

    const Arr<JournalError>& errors() const;
    void clearErrors();

    /// Records into a new file in the journal directory.
    Err onCommandRecord();
    Err onCommandStop();
    /// Hands the file to the host's replay loop; fails when there is none.
    Err onCommandPlayback(const AString& path);
    void setReplayLoop(std::function<Err(const AString& path)> loop);

    /// While one lives no records are written; comments still are.
    class Mute {
    public:
        Mute();
        ~Mute();
        Mute(const Mute&) = delete;
        Mute& operator=(const Mute&) = delete;
    };

private:
    friend class JournalPlayer;
    friend ManageJournals& singleton<ManageJournals>();
    friend void FYI::fyiComment(const AString&);
    friend void FYI::reportError(const AString&, JournalErrorSeverity);
    friend JournalPlayer* FYI::filePlaying();

    ManageJournals();
    ~ManageJournals();
    bool takesRecords() const;
    void writeLine(std::string_view line);
    /// Tells of a write that failed, once for each journal.
    void noticeFailure();
    void count(JournalError error);

    struct State;
    Owner<State> m_state;
};

} // namespace tlv
