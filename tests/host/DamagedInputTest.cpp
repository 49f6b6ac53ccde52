// What the readers let through must not harm the program that then works with it.

#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Options/Options.h"
#include "DrawKernel/View/GView.h"
#include "StoreDB/ModelFile.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoHost/AddIns/AddInManifest.h"
#include "TalvoUI/Api/AddInSession.h"
#include "TalvoUI/Api/CommandEventArgs.h"
#include "TalvoUI/Editors/DebugUI/AccelJournalRecords.h"
#include "TestApp/AppTest.h"
#include "TestBase/Mutator.h"
#include "TestBase/ScratchFolder.h"
#include "TestBase/TestJournal.h"
#include "TestBase/WarningLog.h"

#include <algorithm>
#include <cmath>

namespace tlv {
namespace {

class DamagedInput : public AppTest {
protected:
    /// The records of the workflow journals, but for those that would reach files, end the program or, out of their
    /// mode, rightly warn.
    static Arr<AString> harmlessRecords()
    {
        // The words are looked for anywhere in a line, so a record is also dropped when one is
        // merely part of a longer word.
        static constexpr const char* barred[] = {"#",      "Open",  "Journal",   "End",          "File",
                                                 "_FILE_", "_APP_", "DebugMode", "ID_PASTE_EDIT"};
        Arr<AString> records;
        for (const FilePath& journal : FileUtil::listFiles(sourceDirectory() / "tests/journals", "*.journal")) {
            for (const AString& line : AString(FileUtil::readFile(journal).value()).split(u'\n')) {
                if (!line.empty() &&
                    std::ranges::none_of(barred, [&](const char* word) { return line.contains(word); }))
                    records.push_back(line);
            }
        }
        return records;
    }

    // Replaces one word of the record by an odd value. Where the word holds a key, the key stays:
    // "NumData=2" can become "NumData=nan". Otherwise the whole word goes, and that can be the
    // name of the record.
    std::string withAnOddValue(const AString& record)
    {
        // Chosen for the limits of number types: 1e-320 is below the normal range of a double,
        // 4294967296 is one more than 32 bits hold, and the last is more than 64 bits hold.
        static constexpr const char* odd[] = {"0",   "-1",   "1e308",      "-1e15",      "1e-320",
                                              "nan", "\"\"", "2147483647", "4294967296", "99999999999999999999"};
        // Quotes are not heeded, so a quoted text with a space is two words, and replacing one of
        // them can leave a quote unclosed.
        Arr<AString> words = record.split(u' ');
        AString& word = words[mutator.below(words.size())];
        const AString key = word.contains("=") ? word.split(u'=').front() + "=" : AString();
        word = key + odd[mutator.below(std::size(odd))];
        return AString::join(words, " ").utf8();
    }

    void lookAtAndPickIn(DBView& shown)
    {
        openView(shown);
        // The view's middle is reckoned on the page and turned into model coordinates, because the
        // clicks take model points. Even a damaged view is thus hit where it shows.
        const XYZ middle = gView().pageToLocal({gView().width() / 2.0, gView().height() / 2.0, 0});
        click(middle);
        // A drag from near the corner to the middle also tries picking by an area, after the click
        // has tried picking by a point.
        drag(gView().pageToLocal({gView().width() - 1.0, 1, 0}), middle);
        key(Char::Escape);
    }

    Mutator mutator;
};

TEST_F(DamagedInput, AMutatedHouseBehindAGoodChecksumIsRefusedOrCanBeWorkedIn)
{
    const ModelFile good = ModelFile::read(AutoName::installedDirectory() / "house.tlx").value();
    for (int round = 0; round < 40; ++round) {
        // Each round starts from the undamaged file, so the damage does not add up. Only the
        // model's bytes are replaced, in the parsed file, so the reader of the model meets them
        // and not a check on the file.
        ModelFile file = good;
        file.model = mutator.damage(good.model);
        const auto loaded = file.load([](ADocument&) {});
        if (!loaded) {
            EXPECT_FALSE(loaded.error().message.empty());
            continue;
        }
        ADocument& house = **loaded;
        const Arr<ElementId> views = house.getAllDBViews();
        // Builds the scene of every view, not only of the one that is opened below, so damage that
        // shows in one view alone is met as well.
        for (const ElementId id : views)
            house.getElement<DBView>(id)->getScene();
        if (!views.empty())
            lookAtAndPickIn(*house.getElement<DBView>(views[mutator.below(views.size())]));
        // Closing runs under the guard so that a failure in it is collected with the errors
        // checked below. It also keeps the houses of earlier rounds from piling up.
        editing().runGuarded([&] { TalvoApplication::get().closeDocument(house); });
        ASSERT_THAT(takeErrors(), testing::IsEmpty()) << "round " << round;
    }
}

TEST_F(DamagedInput, MutatedRecordsArePlayedOrRefusedWithAReason)
{
    const Arr<AString> records = harmlessRecords();
    openSampleHouse();
    for (int round = 0; round < 200; ++round) {
        // One less than the size, so that the record after it exists: of 10 records, `next` is at
        // most 8 and `next + 1` at most 9. There must be at least two.
        const std::size_t next = mutator.below(records.size() - 1);
        const std::string damaged =
            mutator.below(2) ? withAnOddValue(records[next]) : mutator.damage(records[next].utf8());
        // The record that follows is left whole, to show that the program can still take one after
        // the damaged one.
        const std::string text = damaged + '\n' + records[next + 1].utf8();
        for (const std::string& error : replay(text)) {
            // A refusal must give a line number from 1 on, a colon, a space and some text. A
            // caught exception has that form too, so the next line rules it out.
            EXPECT_THAT(error, testing::ContainsRegex("^[1-9][0-9]*: .")) << text;
            EXPECT_THAT(error, testing::Not(testing::HasSubstr("An exception ended"))) << text;
        }
    }
}

TEST_F(DamagedInput, DamagedRecordsOfTheNewerKindsAreTakenOrRefusedWithAReasonAndLeaveTheModelAlone)
{
    const SampleHouse house = openSampleHouse();
    // The support command has an address to launch only with this option, and the LaunchURLAnswer
    // record below answers that launch.
    getOptionsForWrite()->writeProfileString("Addresses", "Support", "https://support.example.org");
    JournalEntry camera("AccelCameraMatrix");
    CameraMatrix matrix = cameraMatrixOf(view().getCurrentCamera());
    AccelCameraMatrixJournalData(matrix).serialize(camera);
    // A camera that no view can have is told, and the view keeps its own.
    constexpr std::size_t eyeX = 12;
    matrix[eyeX] = 1e12;
    JournalEntry farAway("AccelCameraMatrix");
    AccelCameraMatrixJournalData(matrix).serialize(farAway);
    EXPECT_THAT(replay(farAway.toLine()), testing::ElementsAre(testing::HasSubstr("2: The camera of the journal")));
    std::string picked;
    {
        // Records a real pick of the wall, because a Candidate record names what was found under
        // the pointer and is simplest to get from a true one. The text is taken before the journal
        // goes.
        const RecordedJournal journal;
        click(*document().getElement(house.southWall)->getLocation());
        key(Char::Escape);
        picked = journal.text();
    }
    ASSERT_THAT(picked, testing::HasSubstr("\nCandidate "));
    // The data of an add-in's command is read only while the command runs: one of these commands takes it from the
    // journal, the other checks its own against it.
    AddInSession addIn({GUIDvalue("7d3b6a80-52f1-4c7e-8a43-1b9e0f2c6d55"), "Tester"});
    const CoreId takesData = addIn.registerCommand("TakeData", "Take Data");
    addIn.registerCommand("CheckData", "Check Data");
    // Only TakeData asks for its data from the journal. The connections are held in variables so
    // that both observers stay in place until the test ends.
    const Connection before = observe<BeforeExecutedEventArgs>(
        [&](BeforeExecutedEventArgs& event) { event.setUsingCommandData(event.getCommandId() == takesData); });
    const Connection run = observe<ExecutedEventArgs>([&](ExecutedEventArgs& event) {
        // TakeData must not set data of its own, as it has been given the journal's. CheckData
        // goes on and sets the same "text Hello" that its record holds, so the undamaged record
        // agrees.
        if (event.getCommandId() == takesData)
            return;
        CommandJournalData asked{{"text", "Hello"}};
        event.setJournalData(asked);
    });
    // Each record in the records that lead to it; the first line that names the kind is the one damaged. A record that
    // only a running command reads is checked to play whole, so that its damage is sure to reach that reading.
    const struct {
        const char* kind;
        std::string records;
        bool readByItsCommand = false;
    } contexts[] = {
        {"Candidate", picked},
        {"LaunchURLAnswer", "Command ID_HELP_SUPPORT\nLaunchURLAnswer 1\n"},
        {"HostedByLinksRow", "Command ID_RECONCILE_HOSTING\nHostedByLinksRow 0\nHostedByLinksClose\n"},
        {"AnimationFrame", "AnimationFrame 2\n"},
        {"AddIn", "AddIn 59F1801D-078D-46EB-9BDD-12A65337AE89 Sample no\n"},
        {"AccelCameraMatrix", camera.toLine() + "\n"},
        {"AccelDrawAnalytics", "AccelDrawAnalytics NumData=2 Tris=\"Tris: 12\" Batches=\"Batches: 3\"\n"},
        {"ElementState", "ElementState Element=" + std::to_string(house.sofa.value()) + " Fields=\"Name=Sofa\"\n"},
        {"SolarStudyActiveFrame", "SolarStudyActiveFrame 1.4\n"},
        {"SunStudyPlayFrame", "SunStudyPlayFrame 1.4\n"},
        {"HelmdialPickTarget", "HelmdialPickTarget 32\n"},
        {"AddToDictionary", "AddToDictionary \"rebar\"\n"},
        {"SpellCheckAnalytics", "SpellCheckAnalytics \"en_GB\"\n"},
        {"SpellCheckJournalled",
         "Command ID_CHECK_SPELLING\nSpellCheckJournalled true\nDialog String_Talvo_SpellcheckComplete ok\n", true},
        {"AddInData", "Command Tester.TakeData\nAddInData text Hello\n", true},
        {"AddInData", "Command Tester.CheckData\nAddInData text Hello\n", true},
        {"AcceptedForeignFile", "AcceptedForeignFile \"annex.tlx\"\n"},
        {"Username", "Username ana\n"},
    };
    // These records are played undamaged first. If one were refused even then, the rounds below
    // would pass without the damage ever reaching the command.
    for (const auto& [kind, records, readByItsCommand] : contexts) {
        if (readByItsCommand) {
            ASSERT_THAT(replay(records), testing::IsEmpty()) << records;
        }
    }
    const KeptModel model(document());
    const Camera seen = view().getCurrentCamera();
    for (int round = Mutator::rounds(120); round > 0; --round) {
        const auto& [kind, records, readByItsCommand] = contexts[mutator.below(std::size(contexts))];
        Arr<AString> lines = AString(records).split(u'\n');
        // The records that lead up to the damaged one stay whole, so the program is in the state
        // in which that kind is read.
        const auto damaged = std::ranges::find_if(lines, [&](const AString& line) { return line.startsWith(kind); });
        ASSERT_NE(damaged, lines.end()) << kind;
        *damaged = AString(mutator.below(2) ? withAnOddValue(*damaged) : mutator.damage(damaged->utf8()));
        const std::string text = AString::join(lines, "\n").utf8();
        // A new log for each round, so that a warning is reported with the text that caused it.
        WarningLog warnings;
        for (const std::string& error : replay(text)) {
            EXPECT_THAT(error, testing::ContainsRegex("^[1-9][0-9]*: .")) << text;
            EXPECT_THAT(error, testing::Not(testing::HasSubstr("An exception ended"))) << text;
        }
        // A spell check that its journal does not call recorded as such warns once that its replay may differ.
        for (const std::string& warning : warnings.take())
            EXPECT_THAT(warning, testing::HasSubstr("Journal playback of spell checker")) << text;
        // Ends whatever the damaged text left running, so that the next round does not start
        // inside it.
        key(Char::Escape);
        // Looked at before the camera is put back, since a NaN or infinite entry would be hidden
        // by that.
        ASSERT_TRUE(std::ranges::all_of(cameraMatrixOf(view().getCurrentCamera()), [](double entry) {
            return std::isfinite(entry);
        })) << text;
        // The camera is the only thing that these records may move.
        view().moveCamera(seen);
        // Comes after the camera is put back, so any difference left is a change that the records
        // made to the model.
        ASSERT_EQ(model.changesIn(document()), "") << text;
    }
}

// Works on a folder alone and needs no application, hence no fixture.
TEST(DamagedManifest, IsReadWithAUsableNameAndAFolderOfItsOwnOrRefusedWithAReason)
{
    const ScratchFolder folder;
    const std::string good = R"({"name": "Sample_Tools", "id": "5b3f6a5e-8f4e-4b8e-9d43-0c6b1f0b7a21",)"
                             R"( "vendor": "Talvo", "library": "libSample.so", "interfaceVersion": 1})";
    // The file must exist under the name that the manifest gives, so that a manifest whose library
    // entry came through whole can lead to a path.
    folder.write("libSample.so", "not loaded here");
    // The closing slash matters: without it, a folder whose name merely begins with this one's,
    // such as "ab" beside "a", would count as inside.
    const std::string inside = FileUtil::canonicalPath(folder.path()).native() + "/";
    Mutator mutator;
    for (int round = Mutator::rounds(300); round > 0; --round) {
        folder.write(AddInManifest::fileName, mutator.damage(good));
        const Expected<AddInManifest, AString> read = AddInManifest::read(folder.path());
        if (!read) {
            ASSERT_FALSE(read.error().empty());
            continue;
        }
        ASSERT_FALSE(read->name.empty());
        // Plain ASCII ranges on purpose: an accented letter, which a general test for letters
        // would accept, must not appear in a name.
        ASSERT_TRUE(std::ranges::all_of(read->name.view(), [](char16_t unit) {
            return unit == u'_' || (unit >= u'0' && unit <= u'9') || (unit >= u'A' && unit <= u'Z') ||
                   (unit >= u'a' && unit <= u'z');
        })) << read->name.utf8();
        // A manifest may be read and still give no library path; then there is nothing to check.
        // Otherwise the path is made canonical first, so that ".." or a symbolic link cannot pass
        // for a place inside.
        if (const auto library = read->libraryPath()) {
            ASSERT_TRUE(FileUtil::canonicalPath(*library).native().starts_with(inside)) << library->native();
        }
    }
}

} // namespace
} // namespace tlv
