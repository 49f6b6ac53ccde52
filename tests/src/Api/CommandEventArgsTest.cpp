#include "TalvoUI/Api/CommandEventArgs.h"
#include "TestBase/TestJournal.h"

#include <gmock/gmock.h>

namespace tlv {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr CoreId command{62042};
constexpr GUIDvalue addIn{"4c0f1d7e-3a52-4b8e-9d1a-0c6e2f7b9a11"};

int countOf(const std::string& text, const std::string& part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(CommandEventArgs, EachKindHasItsCodeAndItsRules)
{
    const BeforeExecutedEventArgs before(nullptr, command, addIn);
    const CanExecuteEventArgs question(nullptr, command, addIn);
    const ExecutedEventArgs executed(nullptr, command, addIn, false);
    const CommandEventArgs plain(nullptr, command, addIn, CommandEventCode::Executed);
    const struct {
        const CommandEventArgs& event;
        APIEventArgsType code;
        bool mayModify;
        bool cancellable;
    } kinds[] = {{before, CommandEventCode::BeforeExecuted, false, true},
                 {question, CommandEventCode::CanExecute, true, false},
                 {executed, CommandEventCode::Executed, true, false},
                 {plain, CommandEventCode::Executed, true, false}};
    for (const auto& [event, code, mayModify, cancellable] : kinds) {
        SCOPED_TRACE(event.getRuntimeClass()->GetDebugName());
        EXPECT_EQ(event.getEventType(), EventType::Command);
        EXPECT_EQ(event.getAPIEventArgsType(), code);
        EXPECT_EQ(event.mayModifyDocument(), mayModify);
        EXPECT_EQ(event.isCancellable(), cancellable);
        EXPECT_EQ(event.getCommandId(), command);
        EXPECT_EQ(event.getAddInId(), addIn);
        EXPECT_EQ(CommandEventArgs::hasPersistentName(nullptr), nullptr);
    }
    EXPECT_FALSE(before.getUsingCommandData());
    EXPECT_TRUE(question.getCanExecute());
    EXPECT_FALSE(question.getIsChecked());
    EXPECT_FALSE(question.getIsAllowedInEditMode());
    EXPECT_THAT(question.getSelectedCategoryIds(), IsEmpty());
}

TEST(CommandEventArgs, TheDispatchersOfTheKindsHaveTheCommandEventsOneAsParent)
{
    EventDispatcher& common = CommandEventArgs::getDispatcherStatic();
    EXPECT_STREQ(common.name(), "CommandEventArgs");
    EXPECT_EQ(common.parent(), &TalvoEventArgs::getDispatcherStatic());
    for (EventDispatcher* kind :
         {&BeforeExecutedEventArgs::getDispatcherStatic(), &CanExecuteEventArgs::getDispatcherStatic(),
          &ExecutedEventArgs::getDispatcherStatic()})
        EXPECT_EQ(kind->parent(), &common) << kind->name();

    int heard = 0;
    const Connection all = observe<CommandEventArgs>([&](CommandEventArgs&) { ++heard; });
    CanExecuteEventArgs(nullptr, command, addIn).raise();
    EXPECT_EQ(heard, 1);
}

TEST(CommandEventArgs, ACopiedQuestionHasCategoriesOfItsOwnAndAMovedOneTakesThem)
{
    CanExecuteEventArgs original(nullptr, command, addIn);
    original.getSelectedCategoryIdsForWrite().insert(ElementId(-2000011));
    original.setIsChecked(true);

    CanExecuteEventArgs copy = original;
    copy.getSelectedCategoryIdsForWrite().insert(ElementId(-2000023));
    EXPECT_EQ(original.getSelectedCategoryIds().size(), 1u);
    EXPECT_EQ(copy.getSelectedCategoryIds().size(), 2u);
    EXPECT_TRUE(copy.getIsChecked());

    CanExecuteEventArgs assigned(nullptr, CoreId(1), GUIDvalue());
    assigned = copy;
    assigned = assigned;
    EXPECT_EQ(assigned.getSelectedCategoryIds().size(), 2u);
    EXPECT_EQ(assigned.getCommandId(), command);

    const CanExecuteEventArgs moved = std::move(copy);
    EXPECT_EQ(moved.getSelectedCategoryIds().size(), 2u);
    EXPECT_THAT(copy.getSelectedCategoryIds(), IsEmpty()); // NOLINT(bugprone-use-after-move)
}

TEST(CommandEventArgs, TheJournalDataIsReplacedAsAWhole)
{
    ExecutedEventArgs event(nullptr, command, addIn, false);
    CommandJournalData data{{"text", "Hello"}, {"count", "2"}};
    event.setJournalData(data);
    EXPECT_EQ(event.getJournalData(), data);
    CommandJournalData none;
    event.setJournalData(none);
    EXPECT_THAT(event.getJournalData(), IsEmpty());
}

TEST(CommandEventArgs, AMovedRunJournalsItsDataOnceFromItsNewOwner)
{
    const RecordedJournal journal;
    {
        ExecutedEventArgs first(nullptr, command, addIn, false);
        CommandJournalData data{{"text", "a note"}};
        first.setJournalData(data);
        ExecutedEventArgs second = std::move(first);
        EXPECT_THAT(first.getJournalData(), IsEmpty()); // NOLINT(bugprone-use-after-move)
        EXPECT_EQ(second.getJournalData().at("text"), "a note");

        // The target's own run ends, and is journaled, when another is moved onto it.
        ExecutedEventArgs third(nullptr, command, addIn, false);
        CommandJournalData other{{"text", "replaced"}};
        third.setJournalData(other);
        third = std::move(second);
        EXPECT_EQ(countOf(journal.text(), "AddInData"), 1);
        EXPECT_THAT(journal.text(), HasSubstr("replaced"));
    }
    EXPECT_EQ(countOf(journal.text(), "AddInData"), 2);
    EXPECT_THAT(journal.text(), HasSubstr("\"a note\""));
}

TEST(CommandEventArgs, AReplayHandsTheDataOverBeforehandOnlyWhenTheRunUsesIt)
{
    {
        PlayedJournal played("AddInData text \"from the journal\"\n");
        const ExecutedEventArgs using_(nullptr, command, addIn, true);
        EXPECT_EQ(using_.getJournalData().at("text"), "from the journal");
    }
    {
        PlayedJournal played("AddInData text \"from the journal\"\n");
        ExecutedEventArgs recording(nullptr, command, addIn, false);
        EXPECT_THAT(recording.getJournalData(), IsEmpty());
        CommandJournalData asked{{"text", "from the journal"}};
        recording.setJournalData(asked);
    }
    {
        // A run that records its data has it checked against the journal.
        PlayedJournal played("AddInData text \"from the journal\"\n");
        {
            ExecutedEventArgs recording(nullptr, command, addIn, false);
            CommandJournalData asked{{"text", "something else"}};
            recording.setJournalData(asked);
        }
        EXPECT_THAT(played.takeErrors(), Not(IsEmpty()));
    }
}

} // namespace
} // namespace tlv
