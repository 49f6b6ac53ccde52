/*
 * Tests the journal records for draw counters and for the camera matrix. A draw record is offered
 * either as played, through executeDirective, or as fresh, through dump, and the two sides are
 * compared in pairs and once more by number at the end of the run. The tallies, the journal's
 * errors and the hidden flag are shared by the whole process, so the fixture clears or restores
 * them around each test. The last test writes records to journal lines and reads them back.
 */
#include "TalvoUI/Editors/DebugUI/AccelJournalRecords.h"
#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Journal/ManageJournals.h"
#include "ShellMFC/Application/ManageCommandLine.h"
#include "TestBase/TestJournal.h"

#include <gmock/gmock.h>

namespace tlv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

AccelJournalDrawAnalytics counters(std::initializer_list<std::pair<const char*, int>> values)
{
    AccelJournalDrawAnalytics record;
    for (const auto& [name, value] : values)
        record.setData(name, value);
    return record;
}

/// A replay in which frames are painted, as in a window. The journal keeps an error without its line end.
class DrawAnalyticsTest : public testing::Test {
protected:
    // The flag is read in the initializer list, before the body changes it, so that the destructor
    // can put back what was there.
    DrawAnalyticsTest() : m_wasHidden(ManageCommandLine::instance().runningHidden())
    {
        ManageCommandLine::instance().setRunningHidden(false);
        // The first record that a process offers is dropped.
        counters({}).dump();
        // Comparing also starts the tallies anew, and the errors it may raise are thrown away, so
        // a test begins with neither.
        AccelJournalDrawAnalytics::overallJournalRunCompare();
        m_journal.takeErrors();
    }
    ~DrawAnalyticsTest() override { ManageCommandLine::instance().setRunningHidden(m_wasHidden); }

    std::vector<std::string> errorsAtTheEnd()
    {
        AccelJournalDrawAnalytics::overallJournalRunCompare();
        std::vector<std::string> texts;
        for (const JournalError& error : ManageJournals::instance().errors())
            texts.push_back(error.text.utf8());
        // Without this the errors of one case would show up again in the next round of a loop.
        ManageJournals::instance().clearErrors();
        return texts;
    }

private:
    bool m_wasHidden;
    PlayedJournal m_journal{""};
};

TEST_F(DrawAnalyticsTest, ACounterThatDiffersIsReportedWhicheverComesFirst)
{
    for (const bool playedFirst : {true, false}) {
        // Names match without regard to case, so tris 5 meets TRIS 7 and is reported in the fresh
        // spelling. Lines agree, and Glyphs is passed over because the played record lacks it.
        AccelJournalDrawAnalytics played = counters({{"tris", 5}, {"Lines", 2}});
        const AccelJournalDrawAnalytics fresh = counters({{"TRIS", 7}, {"Lines", 2}, {"Glyphs", 1}});
        if (playedFirst) {
            played.executeDirective();
            fresh.dump();
        } else {
            fresh.dump();
            played.executeDirective();
        }
        EXPECT_THAT(errorsAtTheEnd(), ElementsAre("Draw analytics did not match: TRIS, new value: 7, old value: 5"))
            << playedFirst;
    }
}

TEST_F(DrawAnalyticsTest, TheNumbersOfDrawsMustAgreeAtTheEnd)
{
    // Played 3 against fresh 5 is an error, and 12 against 12 is not. With nothing played there is
    // nothing to compare, so 0 against 4 is silent.
    const struct {
        int played;
        int fresh;
        const char* error;
    } cases[] = {
        {3, 5, "Draw analytics did not match number of draw operations: new value: 5, old value: 3"},
        {10, 12, "Draw analytics did not match number of draw operations: new value: 12, old value: 10"},
        {12, 12, nullptr},
        {0, 4, nullptr},
    };
    for (const auto& [played, fresh, error] : cases) {
        // The counters are alike in every record, so an error can come only from the number of
        // records.
        for (int i = 0; i < fresh; ++i)
            counters({{"Batches", 1}}).dump();
        for (int i = 0; i < played; ++i)
            counters({{"Batches", 1}}).executeDirective();
        const std::vector<std::string> errors = errorsAtTheEnd();
        if (error)
            EXPECT_THAT(errors, ElementsAre(error)) << played << " " << fresh;
        else
            EXPECT_THAT(errors, IsEmpty()) << played << " " << fresh;
    }
}

TEST(AccelJournalRecords, CountersAndTheCameraReadBackFromTheirLines)
{
    JournalEntry written("AccelDrawAnalytics");
    counters({{"Tris", 12}, {"Batches", 3}}).serialize(written);
    const std::string line = written.toLine();
    EXPECT_THAT(line, HasSubstr("NumData=2"));

    AccelJournalDrawAnalytics read;
    // The same serialize call writes into a new entry and reads from a parsed one. The added Lines
    // value is not a number and is left out, so two counters remain.
    JournalEntry parsed = JournalEntry::parse(line + " Lines=\"Lines: many\"", 1);
    read.serialize(parsed);
    ASSERT_TRUE(read.counters());
    EXPECT_EQ(read.counters()->size(), 2u);
    EXPECT_EQ(read.counters()->at("tris"), 12);

    JournalEntry empty("AccelDrawAnalytics");
    counters({}).serialize(empty);
    JournalEntry emptyParsed = JournalEntry::parse(empty.toLine(), 1);
    // The record still holds two counters from before; reading an empty entry must clear them.
    read.serialize(emptyParsed);
    EXPECT_EQ(read.counters(), nullptr);

    CameraMatrix entries;
    // The values run upwards from -3 in steps of a half, which binary numbers hold exactly, so the
    // entries can be compared for equality after the trip through text.
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i] = 0.5 * double(i) - 3;
    JournalEntry camera("AccelCameraMatrix");
    AccelCameraMatrixJournalData(entries).serialize(camera);
    AccelCameraMatrixJournalData back;
    JournalEntry cameraParsed = JournalEntry::parse(camera.toLine(), 1);
    back.serialize(cameraParsed);
    EXPECT_EQ(back.entries(), entries);
}

} // namespace
} // namespace tlv
