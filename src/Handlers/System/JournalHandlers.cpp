/*
 * Plays, records and stops journals through the shared ManageJournals object. The handlers decide
 * when each command is enabled and pass the work on; playback also asks for the file first, with a
 * callback that turns away a journal still being written.
 */
#include "Bedrock/Hooks/ButtonId.h"
#include "Bedrock/Journal/ManageJournals.h"
#include "Bedrock/Resources/CommandIds.h"
#include "Bedrock/Resources/StdMessage.h"
#include "ShellMFC/Dialogs/AFileDialog.h"
#include "TalvoDB/Document/ModelPath.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"

namespace tlv {
namespace {

/// Refuses a journal that some run is still writing. One that is merely marked read-only is fine.
class JournalPlayFileNameOKCallback final : public FileNameOKCallback {
public:
    // True means that the file is refused, and only then is the message filled in. A path that is
    // not a file path is not refused here, and is not looked up among the journals being recorded.
    bool refuses(const AString& path, StdMessage& message) const override
    {
        if (!ModelPath(path).isFilePath() || !ManageJournals::isBeingRecorded(path))
            return false;
        message = StdMessage(ResourceId("String_Talvo_JournalLocked"));
        return true;
    }
};

class JournalCommandHandler : public ACommandHandler {
public:
    Ws will() const override { return W_Execute; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }
};

class JournalPlaybackHandler final : public JournalCommandHandler {
public:
    // Disabled while a journal is playing, so one playback cannot be started from within another.
    Expected<bool> isEnabled(const ACommandContext&) const override { return FYI::filePlaying() == nullptr; }

    Err execute(const ACommandContext&) const override
    {
        // The mute inside chooseJournal ends when that function returns, so the recording is
        // active again by the time playback starts. Cancelling starts nothing.
        if (const std::optional<AString> path = chooseJournal())
            ManageJournals::instance().onCommandPlayback(*path);
        return Err::Success;
    }

private:
    static std::optional<AString> chooseJournal()
    {
        // The recording takes the played records themselves, in place of the choice of their file.
        const ManageJournals::Mute mute;
        // Must come after the mute, which has to be in force for as long as the dialog is open.
        AFileDialog dialog(AFileDialog::Mode::Open, AString::loadString(ResourceId("String_Talvo_JournalFilter")));
        dialog.setFileNameOKCallback(std::make_unique<JournalPlayFileNameOKCallback>());
        return dialog.doModal() == ButtonId::Ok ? std::optional(dialog.getPathName()) : std::nullopt;
    }
};

class JournalRecordHandler final : public JournalCommandHandler {
public:
    Expected<bool> isEnabled(const ACommandContext&) const override
    {
        // The exact opposite of the condition for stopping, so one of the two commands is enabled
        // at a time.
        return !ManageJournals::instance().isJournalRecording();
    }
    // Recording and stopping return the result of ManageJournals, unlike playback, which reports
    // Success in any case.
    Err execute(const ACommandContext&) const override { return ManageJournals::instance().onCommandRecord(); }
};

class JournalStopHandler final : public JournalCommandHandler {
public:
    Expected<bool> isEnabled(const ACommandContext&) const override
    {
        return ManageJournals::instance().isJournalRecording();
    }
    Err execute(const ACommandContext&) const override { return ManageJournals::instance().onCommandStop(); }
};

const RegisteredHandler<JournalPlaybackHandler> journalPlaybackHandler{Cmd::JournalPlayback};
const RegisteredHandler<JournalRecordHandler> journalRecordHandler{Cmd::JournalRecord};
const RegisteredHandler<JournalStopHandler> journalStopHandler{Cmd::JournalStop};

} // namespace
} // namespace tlv
