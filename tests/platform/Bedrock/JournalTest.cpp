/*
 * Covers the journal from both ends: recording what a run does, and playing it back so that
 * recorded values replace or check the live ones. Data records are fetched by the code that needs
 * them through lookAhead, while directives and actions are executed by the player as it reaches
 * them. Most tests play short texts through helpers that supply the header line, so line numbers
 * in errors are one higher than in the text given. ManageJournals is a single shared instance, so
 * its errors are cleared between uses. The rest covers refused and damaged journals, a killed
 * recorder and block timers.
 */
#include "Bedrock/Diagnostics/DebugModes.h"
#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Journal/BlockTimer.h"
#include "Bedrock/Journal/JournalPlayer.h"
#include "Bedrock/Journal/JournalRecorder.h"
#include "Bedrock/Journal/ManageJournals.h"
#include "TestBase/ScratchFolder.h"
#include "TestBase/TestJournal.h"

#include <gmock/gmock.h>

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace tlv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Measurement : JournalData {
    static const JournalDataClass s_class;

    Measurement(AString what = {}, double size = 0) : name(std::move(what)), length(size) {}
    const JournalDataClass& getJournalDataClass() const override { return s_class; }
    // One function both writes the fields and fills them from a record. The order of the calls
    // matters: values without a name, as in "wall 3.0", are matched to the fields in this order.
    void serialize(JournalEntry& entry) override
    {
        entry.field("Name", name);
        entry.field("Length", length);
    }

    AString name;
    double length;
};

// The class name opens each record and is quoted there because it contains a space.
const JournalDataClass Measurement::s_class{journalFactory<Measurement>, "Test Measure", "1.0", JournalRole::Data};

/// Plays a whole journal and answers its errors, one a line.
std::string errorsOfPlaying(const std::string& text)
{
    ManageJournals& journals = ManageJournals::instance();
    journals.clearErrors();
    // If the start is refused there is nothing to play or stop, but the errors are gathered all
    // the same.
    if (succeeded(journals.startPlaybackOfText(text, "j"))) {
        while (FYI::filePlaying()->playNext()) {
        }
        journals.stopPlayback();
    }
    std::string errors;
    for (const JournalError& error : journals.errors())
        errors += error.describe().utf8() + "\n";
    journals.clearErrors();
    return errors;
}

TEST(Journal, VersionsCompareAsDecimalFractions)
{
    // As decimals 1.7495 is older than 1.784; comparing the parts after the dot as whole numbers,
    // 7495 against 784, would reverse them. A trailing letter is tolerated.
    const char* ascending[] = {"0.0u", "1.006", "1.732", "1.7495", "1.784", "2.12", "10.0"};
    for (std::size_t i = 0; i < std::size(ascending); ++i) {
        for (std::size_t j = 0; j < std::size(ascending); ++j)
            EXPECT_EQ(journalVersionIsOlder(ascending[i], ascending[j]), i < j) << i << ", " << j;
    }
    EXPECT_FALSE(journalVersionIsOlder("2.12", "2.120"));

    // With no journal playing, nothing counts as older.
    EXPECT_FALSE(FYI::filePlayingIsOlderThan("9.9"));
    const PlayedJournal old("", "1.7495");
    EXPECT_TRUE(FYI::filePlayingIsOlderThan("1.784"));
    EXPECT_FALSE(FYI::filePlayingIsOlderThan("1.732"));
}

TEST(Journal, ARecordedChoiceReplacesTheLiveOneExactly)
{
    // The text holds each character that could break a record: quotes, equals sign, backslash,
    // line break, hash and non-ASCII. One third shows that numbers are written with enough digits
    // to come back identical.
    const Measurement chosen("a \"b\" = c\\d\n# é 🏠", 1.0 / 3);
    std::string records;
    {
        const RecordedJournal journal;
        FYI::fyiComment("two\nlines");
        EXPECT_FALSE(Measurement(chosen).lookAhead());
        const ManageJournals::Mute mute;
        // Nothing is recorded while the mute lives, which is why the second lookAhead in the
        // playback below finds no record.
        Measurement("muted").lookAhead();
        records = journal.text();
    }

    PlayedJournal journal(records);
    Measurement live;
    EXPECT_TRUE(live.lookAhead());
    EXPECT_EQ(live.name, chosen.name);
    EXPECT_EQ(live.length, chosen.length);
    EXPECT_FALSE(live.lookAhead());
    journal.playAll();
}

TEST(Journal, ADifferentResultIsAnErrorOnItsLine)
{
    PlayedJournal journal("\"Test Measure\" wall 3.0\n\n\"Test Measure\" Length=4 Name=wall # by hand");
    Measurement live("wall", 3);
    EXPECT_TRUE(live.lookAhead(LookAhead::Compare) && live.matchFromFile());
    // Compare leaves the live value alone, so the error can quote both: 4 from the journal, 3 from
    // this run.
    EXPECT_TRUE(live.lookAhead(LookAhead::Compare) && !live.matchFromFile());
    EXPECT_THAT(journal.takeErrors(), ElementsAre(R"(4: the journal has: "Test Measure" Name="wall" Length=4; )"
                                                  R"(this run gave: "Test Measure" Name="wall" Length=3)"));
}

TEST(Journal, LookingAheadExecutesDirectivesButNeverPassesAnAction)
{
    Arr<int> applied;
    const JournalDirective<int> level("TestLevel", "1.0", [&](int value) { applied.push_back(value); });
    const JournalAction step("TestStep", [&](const JournalEntry&) { applied.push_back(0); });
    {
        PlayedJournal journal("TestLevel 1\n\"Test Measure\" a 1\nTestLevel 2\nTestStep\n\"Test Measure\" b 2");
        Measurement live;
        EXPECT_TRUE(live.lookAhead());
        // This look meets TestStep before any data, so it fails and leaves "TestLevel 2"
        // unapplied, to be played in its turn.
        EXPECT_FALSE(live.lookAhead());
        EXPECT_THAT(applied, ElementsAre(1));

        journal.playAll();
        EXPECT_THAT(applied, ElementsAre(1, 2, 0));
        EXPECT_EQ(level.played(), 2);
        EXPECT_THAT(journal.takeErrors(), ElementsAre(testing::StartsWith("6: unknown record, or one that nothing")));
    }
    // The directive's played value lasts only as long as the playback.
    EXPECT_FALSE(level.played());
}

TEST(Journal, ARecordingStartsWithTheDirectivesAndTakesEachPlayedRecordOnce)
{
    const JournalDirective<bool> option("TestOption", "1.0");
    // Must be connected before the recording starts, because the status broadcast at the start is
    // what lets directives write their current state into the opening.
    const Connection snapshot = observe<const BroadcastJournalStatus>([&](const auto&) { option.drop(true); });
    // The action hands its entry to the recording itself, and the text must then hold it a single
    // time.
    const JournalAction step("TestStep", [](const JournalEntry& entry) { ManageJournals::instance().record(entry); });

    const RecordedJournal recording;
    PlayedJournal("TestStep x=1").playAll();
    EXPECT_EQ(recording.opening(), "TestOption true\n");
    EXPECT_EQ(recording.text(), "TestStep x=1\n");
    EXPECT_TRUE(ManageJournals::isBeingRecorded(ManageJournals::instance().recordingPath()));
}

TEST(Journal, BadJournalsAreRefusedWithTheLineAndTheReason)
{
    // The errors about a lacking x and about "nan" arise here, when the action asks for the
    // number; the other cases fail before that.
    const JournalAction step("TestStep", [](const JournalEntry& entry) { entry.get("x").asDouble(); });
    const std::pair<std::string, const char*> cases[] = {
        {"", "j:1: the journal is empty"},
        {"Hello\n", "j:1: not a journal"},
        {"Journal two\nEnd", "j:1: \"two\" is not a journal version"},
        {"Journal 99.0\nEnd", "j:1: the journal's version 99.0 is newer"},
        {"Journal 2.0\nTestStep x=1\n", "j:2: the journal is cut off"},
        {"Journal 2.0\nTestStep x=\"1", "j:2: a quoted text is not closed"},
        {"Journal 2.0\nTestStep x=", "j:2: a word or a quoted text is missing"},
        {"Journal 2.0\nTestStep \"a\\b\"\nEnd", "j:2: a backslash"},
        {"Journal 2.0\nTestStep \xff\nEnd", "j:2: the line is not UTF-8"},
        {"Journal 2.0\n\nTestStep\nEnd", "j:3: TestStep lacks the value x"},
        {"Journal 2.0\nTestStep x=nan\nEnd", "j:2: \"nan\" is not a number"},
        {"Journal 2.0\nEnd\nTestStep x=1", "j:3: a record follows End"},
    };
    for (const auto& [text, error] : cases)
        EXPECT_THAT(errorsOfPlaying(text), HasSubstr(error));
    // A byte order mark, Windows line ends, leading blanks, tabs between values and a missing
    // final line break are all accepted.
    EXPECT_EQ(errorsOfPlaying("\xEF\xBB\xBFJournal 2.0\r\n  TestStep\tx=1\r\nEnd"), "");

    ManageJournals& journals = ManageJournals::instance();
    const ScratchFolder folder;
    // A folder is refused like a missing file, already at the start.
    for (const FilePath& unreadable : {folder / "missing.journal", folder.path()}) {
        EXPECT_TRUE(failed(journals.startPlayback(unreadable)));
        EXPECT_THAT(journals.errors().back().text.utf8(), HasSubstr("cannot be read"));
    }
    journals.clearErrors();
}

TEST(Journal, DumpsGoBesideTheRecordedJournalElseBesideTheOnePlayed)
{
    ManageJournals& journals = ManageJournals::instance();
    const ScratchFolder played;
    const ScratchFolder recorded;
    const FilePath usual = AutoName::journalDirectory();
    const FilePath journal = played.write("run.journal", "Journal 2.0\nEnd\n");
    ASSERT_TRUE(succeeded(journals.startPlayback(journal)));
    // A played journal's folder is reported in canonical form, so the expected path is converted
    // too.
    EXPECT_EQ(AutoName::journalDirectory(), FileUtil::canonicalPath(played.path()));
    // Recording begins while playback goes on, which shows that the recorded journal's folder
    // takes precedence.
    ASSERT_TRUE(succeeded(journals.startRecording(recorded / "new.journal")));
    EXPECT_EQ(AutoName::journalDirectory(), recorded.path());
    journals.stopRecording();
    journals.stopPlayback();
    EXPECT_EQ(AutoName::journalDirectory(), usual);
}

TEST(Journal, AMutatedJournalPlaysOrIsRefusedWithALine)
{
    const JournalDirective<double> level("TestLevel", "1.0");
    const std::string sound = "Journal 2.0\n# note\nTestLevel 1.5\n\"TestLevel\" 2e3 key=\"a\\\"b\"\nEnd\n";
    std::mt19937 random(1);
    for (int round = 0; round < 10000; ++round) {
        // Every fourth round also cuts the text short, to at least one character, so the modulo
        // below never divides by zero. One to three random bytes are then overwritten.
        std::string text = sound.substr(0, round % 4 == 0 ? 1 + random() % sound.size() : sound.size());
        for (int edit = 0; edit <= round % 3; ++edit)
            text[random() % text.size()] = static_cast<char>(random());
        const std::string errors = errorsOfPlaying(text);
        // Damage may go unnoticed, but any complaint must begin with the journal's name.
        ASSERT_TRUE(errors.empty() || errors.starts_with("j:")) << errors;
    }
}

/// What a run that is killed leaves in its journal: every line written, the last hover as it replaced a longer one,
/// and no more. The lines outgrow the file's first mapping.
TEST(Journal, AKilledRunLeavesEveryLineItWroteAndItsLastHover)
{
    const ScratchFolder folder;
    const FilePath path = folder / "killed.journal";
    // With about a thousand characters a line this comes to some 20 MB.
    constexpr int lineCount = 20'000;
    const std::string padding(1'000, 'x');
    const auto comment = [&](int line) { return "# " + std::to_string(line) + " " + padding; };
    std::string expected = "Journal 2.200\n";
    for (int line = 0; line < lineCount; ++line)
        expected += comment(line) + "\n";
    // The first hover has 20 characters and the second 15, so five blanks cover the rest of the
    // longer one.
    expected += "Mouse Move 22 3     \n";

    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        JournalRecorder recorder;
        if (recorder.open(path)) {
            recorder.writeLine("Journal 2.200");
            for (int line = 0; line < lineCount; ++line)
                recorder.writeLine(comment(line));
            recorder.writeProvisionalLine("Mouse Move 1.25 -7.5");
            recorder.writeProvisionalLine("Mouse Move 22 3");
        }
        // SIGKILL cannot be handled, and the recorder is still in scope, so neither its destructor
        // nor any closing step runs: the file holds just what was written by then.
        kill(getpid(), SIGKILL);
    }
    int status = 0;
    // The file is read only after the child is known to be dead.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_EQ(FileUtil::readFile(path).value_or(""), expected);
    // The lock must go with the process, or a killed run would block its journal for good.
    EXPECT_FALSE(JournalRecorder::isLocked(path));
}

TEST(Journal, TheRoomLeftForALineThatARunDiedWritingIsPassedOver)
{
    const std::string cutOff = "Journal 2.0\n# a note\n";
    // Zero bytes at the end change nothing: the journal is still reported as cut off, with the
    // same line. They are built as strings with a length because a literal would end at the first
    // zero.
    EXPECT_EQ(errorsOfPlaying(cutOff + std::string(4, '\0')), errorsOfPlaying(cutOff));
    EXPECT_EQ(errorsOfPlaying(cutOff + "End\n" + std::string(4, '\0')), "");
    EXPECT_THAT(errorsOfPlaying(cutOff + std::string(2, '\0') + "End\n"), HasSubstr("j:3: "));
}

} // namespace
} // namespace tlv

namespace tlv {
namespace {

TEST(BlockTimer, NotesNothingWhileTimersAreDisabled)
{
    DebugModes::DebugMode timing("BlockTimerTestTiming", DebugModes::Category::Tracing, "");
    const DebugModes::ScopedDebugMode on(timing);
    const RecordedJournal journal;
    {
        const BlockTimersDisabled quiet;
        // Destroyed before "quiet", so the timer both starts and ends while timers are disabled.
        const BlockTimer hidden("quiet step", timing, 0);
    }
    {
        // The inner block ends the timer, and so writes its note, before the journal's text is
        // read.
        const BlockTimer shown("noted step", timing, 0);
    }
    EXPECT_THAT(journal.text(), testing::HasSubstr("s: noted step"));
    EXPECT_THAT(journal.text(), testing::Not(testing::HasSubstr("quiet step")));
}

} // namespace
} // namespace tlv
