#pragma once

#include "Bedrock/Journal/JournalData.h"

namespace tlv {

using JournalReader = std::function<void(const JournalEntry&)>;

/// Registers, for as long as it lives, what the player does on reaching a line with this name: run a command, send a
/// mouse event, check the model. `play` may throw JournalFormatError.
class JournalAction {
public:
    JournalAction(std::string name, JournalReader play);
    ~JournalAction();
    JournalAction(const JournalAction&) = delete;
    JournalAction& operator=(const JournalAction&) = delete;

    static const JournalAction* find(std::string_view name);
    void play(const JournalEntry& entry) const { m_play(entry); }

private:
    std::string m_name;
    JournalReader m_play;
};

/// A journal being played. The replay loop steps through actions and directives with `playNext`; the code that an
/// action sets off reads the records that follow it (answers, results) with `read` or `JournalData::lookAhead`.
/// Every problem is reported through `FYI::reportError`, and so carries its line.
class JournalPlayer {
public:
    /// Reads a whole journal; `path` only names it. Null, with the error reported, when the text is garbled.
    static Owner<JournalPlayer> fromText(std::string_view text, const AString& path);

    const AString& path() const { return m_path; }
    const std::string& version() const { return m_version; }
    /// The line of the record read last.
    int lineNumber() const { return m_lineNumber; }

    bool atEnd() const { return m_next == m_entries.size(); }
    /// Plays one record. False when none is left; that is an error if the journal was cut off before its `End`.
    /// A record that is neither an action nor a directive is an error here, as nothing asked for it.
    bool playNext();

    /// The next record that is no directive; null at the end.
    const JournalEntry* peek() const;
    /// Whether a record of this name comes next, but for directives.
    bool isAhead(std::string_view name) const;
    /// If `isAhead(name)`: executes the directives before that record, consumes it and hands it to `reader`.
    /// False when it is not ahead, or when `reader` threw JournalFormatError (which is reported).
    bool read(std::string_view name, const JournalReader& reader);

private:
    friend class JournalData;
    friend class JournalDataClass;

    JournalPlayer() = default;
    void addLine(std::string_view line, int lineNumber);
    void readHeading(const JournalEntry& heading);
    bool consume(const JournalReader& reader);
    void playEntry(const JournalEntry& entry);
    std::shared_ptr<JournalData> remember(const JournalDataClass& recordClass, JournalEntry entry);

    AString m_path;
    std::string m_version;
    Arr<JournalEntry> m_entries;
    std::size_t m_next = 0;
    int m_lineNumber = 0;
    bool m_sawEnd = false;
    int m_cutOffAtLine = 0; ///< The last line of a journal that has no `End`, until that is reported.
    Map<const JournalDataClass*, std::shared_ptr<JournalData>> m_latest;
};

} // namespace tlv
