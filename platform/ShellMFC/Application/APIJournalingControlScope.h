#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Journal/ManageJournals.h"
#include "Bedrock/Text/AString.h"

#include <optional>

namespace tlv {

/// How the work of an add-in command is journaled.
enum class APIJournalingMode {
    /// The command's data stands for everything the add-in asks: its dialogs are not journaled, and a replay hands
    /// the data back before the add-in runs, so that it asks nothing.
    UsingCommandData = 0,
    /// The data is journaled beside the add-in's own dialogs, which replay as usual; a replay checks the data.
    RecordingCommandData = 1,
};

using CommandJournalData = Map<AString, AString, LessNoCase>;

/// Journals the data of one run of an add-in command, for as long as it lives. It refers to the data; the owner of
/// both must destroy the scope first.
class APIJournalingControlScope {
public:
    /// An inactive scope does nothing. In a replay of `UsingCommandData`, `data` is filled here.
    APIJournalingControlScope(bool active, APIJournalingMode mode, CommandJournalData& data);
    /// Writes the data as it is now into the journal, or checks it against the journal being played.
    ~APIJournalingControlScope();
    APIJournalingControlScope(const APIJournalingControlScope&) = delete;
    APIJournalingControlScope& operator=(const APIJournalingControlScope&) = delete;

    APIJournalingMode mode() const { return m_mode; }

private:
    bool m_active;
    APIJournalingMode m_mode;
    CommandJournalData& m_data;
    bool m_replayed = false;
    std::optional<ManageJournals::Mute> m_mute;
};

} // namespace tlv
