#pragma once

#include "Bedrock/Journal/JournalVersion.h"
#include "Bedrock/Text/AString.h"

#include <string>
#include <vector>

namespace tlv {

/// Plays the given records (no heading, no `End`) for as long as it lives. The first record is on line 2.
/// A journal error that the test did not take fails it.
class PlayedJournal {
public:
    explicit PlayedJournal(const std::string& records, std::string_view version = currentJournalVersion);
    ~PlayedJournal();

    /// Plays the actions and directives that are left.
    void playAll();
    /// The errors counted so far, each as "line: text".
    std::vector<std::string> takeErrors();
};

/// Records a scratch journal for as long as it lives.
class RecordedJournal {
public:
    RecordedJournal();
    ~RecordedJournal();

    /// The directives with which the journal began.
    const std::string& opening() const { return m_opening; }
    /// Everything written since, comments included.
    std::string text() const;
    /// The text of its comments, a line each, without their marks.
    std::string comments() const;

private:
    AString m_path;
    std::string m_opening;
};

} // namespace tlv
