#include "Bedrock/Api/Exceptions.h"
#include "Bedrock/Diagnostics/ADumpContext.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/EditModes/DisplacementEditModeMgr.h"
#include "TalvoUI/Api/AddInSession.h"
#include "TalvoUI/Api/CommandEventArgs.h"
#include "TalvoUI/Commands/ACommandRegistry.h"
#include "TestApp/AppTest.h"
#include "TestApp/DialogScript.h"

namespace tlv {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

constexpr GUIDvalue testerId{"7d3b6a80-52f1-4c7e-8a43-1b9e0f2c6d55"};

class AddInCommand : public AppTest {
protected:
    template <class Event>
    using Reaction = std::function<void(Event&)>;

    template <class Event>
    Connection observeOurs(Reaction<Event>& reaction)
    {
        return observe<Event>([this, &reaction](Event& event) {
            if (event.getAddInId() == testerId && event.getCommandId() == id && reaction)
                reaction(event);
        });
    }

    AddInSession session{{testerId, "Tester"}};
    SampleHouse house = openSampleHouse();
    CoreId id = session.registerCommand("Count", "Count Things");
    Reaction<CanExecuteEventArgs> answer;
    Reaction<BeforeExecutedEventArgs> before;
    int runs = 0;
    Reaction<ExecutedEventArgs> work = [this](ExecutedEventArgs& event) {
        ++runs;
        event.getDocument()->add<TestElement>(runs);
    };
    Connection answers = observeOurs(answer);
    Connection befores = observeOurs(before);
    Connection works = observeOurs(work);
};

TEST_F(AddInCommand, IsEnabledAsItsObserversAndTheSelectionSay)
{
    const struct {
        const char* name;
        Reaction<CanExecuteEventArgs> answer;
        bool inEditMode;
        Arr<ElementId> selected;
        bool enabled;
        bool checked;
    } cases[] = {
        {"unasked", {}, false, {}, true, false},
        {"refused", [](CanExecuteEventArgs& event) { event.setCanExecute(false); }, false, {}, false, false},
        {"checked", [](CanExecuteEventArgs& event) { event.setIsChecked(true); }, false, {}, true, true},
        {"in an edit mode", {}, true, {}, false, false},
        {"allowed in an edit mode",
         [](CanExecuteEventArgs& event) { event.setIsAllowedInEditMode(true); },
         true,
         {},
         true,
         false},
        {"for walls, with none selected",
         [](CanExecuteEventArgs& event) { event.getSelectedCategoryIdsForWrite().insert(CAT_Walls); },
         false,
         {house.sofa},
         false,
         false},
        {"for walls, with one selected",
         [](CanExecuteEventArgs& event) { event.getSelectedCategoryIdsForWrite().insert(CAT_Walls); },
         false,
         {house.sofa, house.southWall},
         true,
         false},
    };
    for (const auto& [name, reaction, inEditMode, selected, enabled, checked] : cases) {
        SCOPED_TRACE(name);
        answer = reaction;
        auto& mode = add<DisplacementEditModeMgr>();
        if (inEditMode)
            edit([&] { mode.startEditing(house.sofa); });
        select(selected);
        const ActionUI state = commandState(id);
        EXPECT_EQ(state.isEnabled(), enabled);
        EXPECT_EQ(state.isChecked(), checked);
        if (inEditMode)
            edit([&] { mode.endEditing(EndOrCancelEditMode::Cancel); });
    }
}

TEST_F(AddInCommand, RunsInOneUndoStepNamedByItsCaption)
{
    EXPECT_EQ(command(id), CommandOutcome::Done);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(undoName(), "Count Things");
}

TEST_F(AddInCommand, ACancelledRunDoesNothingAndTheDocumentIsLockedBeforeIt)
{
    bool locked = false;
    before = [&](BeforeExecutedEventArgs& event) {
        try {
            event.getDocument()->add<TestElement>();
        } catch (const InvalidOperationException&) {
            locked = true;
        }
        EXPECT_TRUE(event.cancel());
    };
    const int undoSteps = document().getUndoMgr().undoCount();
    command(id);
    EXPECT_TRUE(locked);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(document().getUndoMgr().undoCount(), undoSteps);
}

TEST_F(AddInCommand, AFailureIsUndoneAndNamesTheAddIn)
{
    work = [](ExecutedEventArgs& event) {
        event.getDocument()->add<TestElement>();
        throw InvalidOperationException(FunctionId(), "The counter is stuck.");
    };
    const std::size_t elements = document().idsOf<TestElement>().size();
    DialogScript dialogs;
    dialogs.press(ButtonId::Ok);
    command(id);
    EXPECT_EQ(dialogs.last().name, "TaskDialog_AddIn_Failed");
    EXPECT_THAT(dialogs.last().text, HasSubstr("Tester"));
    EXPECT_THAT(dialogs.last().text, HasSubstr("The counter is stuck."));
    EXPECT_EQ(document().idsOf<TestElement>().size(), elements);
}

TEST_F(AddInCommand, JournalsAndTheRegistryNameItByItsAddIn)
{
    EXPECT_THAT(replay("Command Tester.Count\n"), IsEmpty());
    EXPECT_EQ(runs, 1);
    ADumpContext dump;
    ACommandRegistry::dump(dump);
    EXPECT_THAT(dump.text().utf8(), HasSubstr("Tester.Count"));

    session.withdraw();
    const auto errors = replay("Command Tester.Count\n");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("Tester.Count"));
}

TEST_F(AddInCommand, ANameMustBeAWordOfItsOwn)
{
    EXPECT_THROW(session.registerCommand("Count", "Again"), ArgumentException);
    EXPECT_THROW(session.registerCommand("Count Things", "Spaced"), ArgumentException);
    EXPECT_THROW(session.registerCommand("Tally", "  "), ArgumentException);
    const CoreId next = session.registerCommand("Tally", "Tally");
    EXPECT_EQ(next.value(), id.value() + 1);
}

} // namespace
} // namespace tlv
