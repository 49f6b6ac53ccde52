/*
 * Checks that a recorded journal leads to the same events, views and state when it is replayed.
 * Most round trips copy the journal's text out, move away from the recorded state, replay the text
 * and compare; `replay` returns its complaints, so an empty list means success. Other tests look
 * at what the recorder keeps of mouse moves, how it ends on a full disk and how a faulty record is
 * reported. For comparing input, an editor writes each event it receives as a line of text.
 */
#include "Bedrock/Core/ScopeExit.h"
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Journal/JournalRecorder.h"
#include "Bedrock/Journal/ManageJournals.h"
#include "ShellMFC/Canvas/Canvas.h"
#include "ShellMFC/Editing/Editor.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Input/ManageWorkstationInput.h"
#include "ShellMFC/Views/ManageViewWindows.h"
#include "ShellMFC/Views/ViewWindow.h"
#include "StoreDB/ManageDocOpen.h"
#include "StoreDB/ModelFile.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/DBViewDrafting.h"
#include "TestApp/AppTest.h"
#include "TestApp/DialogScript.h"
#include "TestBase/ScratchFolder.h"
#include "TestBase/TestJournal.h"

namespace tlv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Writes down its input, exactly.
class InputScribe final : public Editor {
public:
    // Only a reference is kept, so the log must outlive the editor, which is handed over as a
    // shared pointer.
    explicit InputScribe(Arr<AString>& log) : m_log(log) {}

private:
    // Puts all that an editor can learn from an event into one line. The pixels, the model point
    // and the pick tolerance depend on the window and the camera, so equal lines show that the
    // replay restored both. Continue keeps the editor running for the next event.
    EditorResult note(unsigned key, const MouseEvent& event)
    {
        m_log.push_back(AString::format("%s: key %d kind %d flags %d at %d %d = %s %s %s within %s",
                                        getDBView()->getName(), key, static_cast<int>(event.kind), event.flags, event.x,
                                        event.y, event.point.x, event.point.y, event.point.z,
                                        getModelPickEps_NON_PERSPECTIVE()));
        return EditorResult::Continue;
    }

    ResourceId statusPrompt() const override { return {}; }
    // The recording goes from the 3D view to a plan, and one scribe has to take down both.
    bool restartOnViewSwitch() const override { return false; }
    EditorResult onMouseMove(MouseEvent* event) override { return note(0, *event); }
    EditorResult onLButtonDown(MouseEvent* event) override { return note(0, *event); }
    EditorResult onLButtonUp(MouseEvent* event) override { return note(0, *event); }
    EditorResult onChar(unsigned character, MouseEvent* event, bool*) override { return note(character, *event); }
    EditorResult onMetaKey(unsigned key, bool, MouseEvent* event) override { return note(key, *event); }

    Arr<AString>& m_log;
};

using ReplayTest = AppTest;

TEST_F(ReplayTest, ARecordingGivesAnEditorTheSameEventsWhateverTheWindowAndCamera)
{
    using enum MouseEvent::Kind;
    ManageWorkstationInput& input = ManageWorkstationInput::instance();
    Arr<AString> live, replayed;
    std::string records;
    {
        const SampleHouse house = openSampleHouse();
        startEditor(std::make_shared<InputScribe>(live));
        const RecordedJournal journal;
        for (const ElementId id : {house.view3d, house.upperPlan}) {
            openView(id);
            // An odd size and an uneven camera, which a new window is unlikely to have by itself.
            static_cast<ViewWindow&>(window()).fixSize(613, 457);
            lookAt({7.3, 2.1, 0}, 33.3);
            input.mouse(Move, UV{101, 57});
            keyDown(MetaKey::Control);
            input.mouse(LButtonDown, UV{101, 57}, ctrl);
            // This point lies outside the window of 613 by 457, as when a drag leaves it.
            input.mouse(Move, UV{-30, 700}, ctrl | shift);
            input.mouse(LButtonUp, UV{-30, 700});
            // Characters that are awkward in a text record: a control character, a quotation mark,
            // a number sign and one beyond 16 bits.
            for (const unsigned character : {Char::Tab, unsigned(U'"'), unsigned(U'#'), unsigned(U'\U0001F3E0')})
                key(character, shift);
        }
        records = journal.text();
        TalvoApplication::get().closeAllDocuments();
    }

    // A fresh house, with no size or camera set here. These can come only from the records.
    openSampleHouse();
    startEditor(std::make_shared<InputScribe>(replayed));
    EXPECT_THAT(replay(records), IsEmpty());
    command(Cmd::Modify);
    // Nine events in each of two views: four of the mouse, the Control key and four characters.
    // Without this count two empty logs would pass as equal.
    EXPECT_EQ(live.size(), 18u);
    EXPECT_EQ(replayed, live);
}

TEST_F(ReplayTest, AHoverIsInTheFileAtOnceAndOnlyTheLastBeforeAnActionStays)
{
    openDocument();
    const RecordedJournal journal;
    moveTo({-11.5, 2.25, 0});
    // Read with no action after the move, so the hover must already have been written.
    EXPECT_THAT(journal.text(), HasSubstr("Mouse Move -11.5 2.25 0\n"));
    moveTo({3, 0, 0});
    key(Char::Tab);
    moveTo({4, 0, 0});
    // The Tab was pressed at 3 0 0, so that move stays, while the earlier hover led to nothing and
    // is gone. Blanks are allowed after it because a record of 16 characters may stand where one
    // of 23 stood.
    EXPECT_THAT(journal.text(), testing::ContainsRegex("\nMouse Move 3 0 0 *\nKey Tab\n.*Mouse Move 4 0 0\n$"));
    EXPECT_THAT(journal.text(), testing::Not(HasSubstr("-11.5")));
}

// A journal on a full disk ends after its last whole line. The user is told once, in the window, and works on.
TEST_F(ReplayTest, AJournalThatTheDiskHasNoRoomForEndsAndTheUserIsToldOnce)
{
    const SampleHouse house = openSampleHouse();
    DialogScript dialogs;
    // The only answer in the script, for the only message that may come.
    dialogs.press(ButtonId::Ok);
    const RecordedJournal journal;
    moveTo({3, 0, 0});
    const std::string written = journal.text();
    // The limit is static and would outlast the test. The guard is set up first, so the limit is
    // lifted even if an ASSERT leaves early.
    const ScopeExit roomAgain([] { JournalRecorder::limitSpaceLeft(std::nullopt); });
    JournalRecorder::limitSpaceLeft(0);

    select({house.sofa});
    // The command has to succeed although its record can no longer be written.
    EXPECT_EQ(command(Cmd::Delete), CommandOutcome::Done);
    idle();
    EXPECT_FALSE(document().isElementValid(house.sofa));
    ASSERT_THAT(dialogs.names(), ElementsAre("TaskDialog_Journal_Not_Written"));
    EXPECT_THAT(dialogs.last().text, HasSubstr("The journal could not be written: the disk is full."));
    EXPECT_THAT(dialogs.last().text, HasSubstr("This session is no longer being recorded."));
    EXPECT_FALSE(ManageJournals::instance().isJournalRecording());
    EXPECT_EQ(journal.text(), written);

    // There is room again, but recording must not resume. A journal with a gap would replay into a
    // different model.
    JournalRecorder::limitSpaceLeft(std::nullopt);
    command(Cmd::Undo);
    moveTo({4, 0, 0});
    idle();
    EXPECT_TRUE(document().isElementValid(house.sofa)) << "The program works on.";
    EXPECT_EQ(dialogs.shown().size(), 1U) << "The user is told once.";
    EXPECT_EQ(journal.text(), written) << "Nothing more is recorded into a journal that has ended.";
}

TEST_F(ReplayTest, ARecordingBegunWithAModelOpenReplaysWithoutIt)
{
    const ScratchFolder folder;
    const SampleHouse house = openSampleHouse();
    ASSERT_TRUE(saveModel(document(), folder / "house.tlx"));
    // The recording can have the model opened again only if the document has a path to name.
    document().setSavePath(ModelPath(folder / "house.tlx"));
    openView(house.upperPlan);
    // The recorder is a temporary and is gone at the end of this statement; only its opening
    // records are kept.
    const std::string opening = RecordedJournal().opening();
    TalvoApplication::get().closeAllDocuments();
    // No document is open now, so the opening records alone have to bring back the model and its
    // active view.
    EXPECT_THAT(replay(opening + "Check ActiveView \"Floor Plan: Level 2\"\n"), IsEmpty());
}

TEST_F(ReplayTest, AViewOfOneOfTwoModelsOfTheSameTitleIsFoundInTheRightOne)
{
    const ScratchFolder folder;
    const SampleHouse house = openSampleHouse();
    // The same file name in two folders gives two models of one title, which the ASSERT below
    // confirms.
    for (const char* copy : {"a", "b"}) {
        FileUtil::createDirectory(folder / copy);
        ASSERT_TRUE(saveModel(document(), folder / copy / "house.tlx"));
    }
    TalvoApplication::get().closeAllDocuments();
    ADocument* first = ManageDocOpen::standardOpenDocumentFile(ModelPath(folder / "a/house.tlx")).get();
    ADocument* second = ManageDocOpen::standardOpenDocumentFile(ModelPath(folder / "b/house.tlx")).get();
    ASSERT_TRUE(first && second);
    ASSERT_EQ(first->getTitleForDisplay(), second->getTitleForDisplay());

    // Makes the first model active, so that going to the second is a change the recorder has to
    // write down.
    ManageViewWindows::instance().openViewForUser(*first->getElement<DBView>(house.upperPlan));
    std::string records;
    {
        const RecordedJournal journal;
        ManageViewWindows::instance().openViewForUser(*second->getElement<DBView>(house.view3d));
        records = journal.text();
    }
    EXPECT_THAT(records, HasSubstr("copy=2"));
    // Back to the first model. Otherwise the second would already be active and the replay would
    // prove nothing.
    ManageViewWindows::instance().openViewForUser(*first->getElement<DBView>(house.upperPlan));
    EXPECT_THAT(replay(records), IsEmpty());
    EXPECT_EQ(ManageEditing::instance().getActiveDocument(), second);
}

// A rendering's title is its bare name, and the 3D view whose name that is has a title of its own: the replay goes to
// the view of that title.
TEST_F(ReplayTest, AViewIsFoundByItsTitleBeforeAnotherIsFoundByItsName)
{
    const SampleHouse house = openSampleHouse();
    DBView* rendering = nullptr;
    edit([&] { rendering = &document().add<DBViewDrafting>("House", ViewType::Rendering); });
    // Confirms the clash on which the test rests: one view's title is the other's name.
    ASSERT_EQ(rendering->getTitle(), document().getElement<DBView>(house.view3d)->getName());
    std::string records;
    {
        const RecordedJournal journal;
        ManageViewWindows::instance().openViewForUser(*rendering);
        records = journal.text();
    }
    // Leaves the rendering, so that only the replay can bring it back.
    openView(house.upperPlan);
    EXPECT_THAT(replay(records), IsEmpty());
    EXPECT_EQ(ManageEditing::instance().getActiveDBView(), rendering);
}

// Two users who each made a sheet of one name both have the two once each has taken in the other's. The replay goes to
// the very view that the user went to, and sizes it and moves its camera, whichever of the two comes first.
TEST_F(ReplayTest, OfTwoViewsOfOneTitleTheReplayGoesToTheOneThatTheUserWentTo)
{
    openSampleHouse();
    DBView* views[2] = {};
    edit([&] {
        for (DBView*& view : views)
            view = &document().add<DBViewDrafting>("Details");
    });
    ASSERT_EQ(views[0]->getTitle(), views[1]->getTitle());
    // Goes to each of the two in turn, because a search that took the first match, or the last,
    // would be right for one of them.
    for (DBView* goneTo : {views[1], views[0]}) {
        DBView* other = goneTo == views[0] ? views[1] : views[0];
        // With its window closed, going to the view opens a new one within the recording.
        ManageViewWindows::instance().closeView(&document(), goneTo->getId());
        openView(*other);
        std::string records;
        {
            const RecordedJournal journal;
            openView(*goneTo);
            static_cast<ViewWindow&>(window()).fixSize(613, 457);
            lookAt({7.3, 2.1, 0}, 33.3);
            moveTo({3, 0, 0});
            records = journal.text();
        }
        // Copied before the camera is moved away, for the comparison after the replay.
        const Camera camera = window().canvas().camera();
        openView(*other);
        // Gives the other view a camera unlike the recorded one, so a replay that ended up there
        // would be noticed.
        lookAt({0, 0, 0}, 10);
        ManageViewWindows::instance().closeView(&document(), goneTo->getId());
        EXPECT_THAT(replay(records), IsEmpty());
        EXPECT_EQ(ManageEditing::instance().getActiveDBView(), goneTo);
        EXPECT_EQ(window().canvas().camera(), camera);
    }
}

TEST_F(ReplayTest, ABadRecordIsNamedWithItsLineAndEndsTheReplay)
{
    // Run before the house is opened, since this complaint needs a program with no view.
    EXPECT_THAT(replay("Click 0 0 0\n"), ElementsAre("2: No view is open to take this input."));

    openSampleHouse();
    // Each record is paired with a part of its complaint. The house has two views open, which is
    // why `Check OpenViews 3` finds 2.
    const std::pair<const char*, const char*> cases[] = {
        {"Command ID_NO_SUCH_THING", "no command ID_NO_SUCH_THING"},
        {"Command 99999", "not available"},
        {"Mouse Wiggle 0 0 0", "\"Wiggle\" is none of"},
        {"Mouse Move 0 0", ""},
        {"Mouse Move 0 nan 0", "nan"},
        {"Click 0 0 0 Alt", "\"Alt\" is none of"},
        {"Key \"\"", "is none of"},
        {"ActivateView Attic", "no view \"Attic\""},
        {"ActivateView House document=other.tlx", "\"other.tlx\" is not open"},
        {"ActivateView \"Floor Plan: Level 1\" id=1", "no view \"Floor Plan: Level 1\" of id 1"},
        {"ViewSize \"Level 1\" 0 99999999", "cannot be"},
        {"Camera \"Level 2\" height=10", "is not open"},
        {"Camera \"Level 1\" height=0", "does not allow"},
        {"Camera \"Level 1\" eye=1,2", "needs 3 numbers"},
        {"Open missing.tlx", "missing.tlx"},
        {"DebugMode NoSuchSwitch true", "no debug switch"},
        {"Check Weather fine", "no check Weather"},
        {"Check UndoName", "lacks the expected value"},
        {"Check Location 1", "lacks a value"},
        {"Check Parameter Selected Height 1", "no element"},
        {"Check OpenViews 3", "expected \"3\" but found \"2\""},
    };
    for (const auto& [record, complaint] : cases) {
        EXPECT_THAT(replay(std::string("Check Modified false\n") + record + "\nCheck Modified true\n"),
                    ElementsAre(AllOf(testing::StartsWith("3: "), HasSubstr(complaint))))
            << record;
    }
}

TEST_F(ReplayTest, InputFarOffThePageDoesNoHarm)
{
    openSampleHouse();
    // 1e308 is finite, so it is accepted as a number, but twice as much exceeds the largest
    // double, about 1.8e308. Sums and differences of such points can become infinite, and the
    // model must still stay unmodified.
    EXPECT_THAT(replay("Click 1e308 -1e308 1e308\nDrag 1e308 0 0 1e308 1e308 0\nCheck Modified false\n"), IsEmpty());
}

} // namespace
} // namespace tlv
