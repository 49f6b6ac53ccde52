/*
 * Wraps the one ManageJournals instance for tests, to play given records or record a scratch
 * journal for an object's lifetime. Playback clears old errors first, and its destructor turns
 * errors that nobody took into test failures. Recording keeps its opening so that later reads can
 * leave it out.
 */
#include "TestJournal.h"

#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Journal/JournalPlayer.h"
#include "Bedrock/Journal/ManageJournals.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tlv {

PlayedJournal::PlayedJournal(const std::string& records, std::string_view version)
{
    ManageJournals& journals = ManageJournals::instance();
    journals.clearErrors();
    journals.startPlaybackOfText(AString::format("Journal %s\n%s\nEnd\n", version, records).utf8(), "test");
}

PlayedJournal::~PlayedJournal()
{
    ManageJournals::instance().stopPlayback();
    for (const std::string& error : takeErrors())
        ADD_FAILURE() << "Journal error at line " << error;
}

void PlayedJournal::playAll()
{
    JournalPlayer* player = FYI::filePlaying();
    while (player && player->playNext()) {
    }
}

std::vector<std::string> PlayedJournal::takeErrors()
{
    std::vector<std::string> errors;
    for (const JournalError& error : ManageJournals::instance().errors())
        errors.push_back(AString::format("%d: %s", error.line, error.text).utf8());
    ManageJournals::instance().clearErrors();
    return errors;
}

RecordedJournal::RecordedJournal()
{
    EXPECT_TRUE(succeeded(ManageJournals::instance().onCommandRecord()));
    m_path = ManageJournals::instance().recordingPath();
    // m_opening is still empty here, so text() returns all that follows the heading; m_path must
    // be set first.
    m_opening = text();
}

RecordedJournal::~RecordedJournal()
{
    ManageJournals::instance().stopRecording();
}

std::string RecordedJournal::text() const
{
    const std::string whole = FileUtil::readFile(m_path).value_or("");
    // Skips the first line, then the opening: a newline at index 20 and an opening of 30 bytes
    // give 20 + 1 + 30 = 51. With nothing read and no opening yet, npos + 1 wraps to 0 and the
    // result is empty.
    return whole.substr(whole.find('\n') + 1 + m_opening.size());
}

std::string RecordedJournal::comments() const
{
    std::string found;
    std::istringstream lines(text());
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("# "))
            found += line.substr(2) + "\n";
    }
    return found;
}

} // namespace tlv
