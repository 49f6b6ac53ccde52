/*
 * Tests when the selection changed event is raised and what its observers may do. The fixture
 * records the two sets of every event and can run a reaction inside the observer. Changes normally
 * wait for queued functors or an idle pass, so the tests compare the number of events before and
 * after such a step.
 */
#include "ScopeTest.h"

#include "Bedrock/Api/Exceptions.h"
#include "Bedrock/Events/MainThreadQueue.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Selection/ModScopeProjectionDB.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoUI/ModScope/ModScopeDebugModes.h"
#include "TalvoUI/ModScope/SelectionChangedEventArgs.h"

namespace tlv {
namespace {

class SelectionEvent : public ScopeTest {
protected:
    struct Heard {
        Set<ElementId> selected;
        Set<ElementId> previous;
    };

    Arr<Heard> heard;
    std::function<void()> reaction;
    // Records before it reacts, so an event counts even if the reaction throws. It is declared
    // last and therefore destroyed first, before the members that it uses.
    Connection listener = observe<const SelectionChangedEventArgs>([this](const SelectionChangedEventArgs& event) {
        heard.push_back({event.getSelectedElements(), event.getPrevSelectedElements()});
        if (reaction)
            reaction();
    });
};

TEST_F(SelectionEvent, OneIsRaisedForABurstOfChanges)
{
    select({a});
    heard.clear();

    scope().clearSelected();
    scope().addSelected(b);
    // A pick of part 2 puts the element into the event's set, but getElementIds() below leaves it
    // out because the element is not selected as a whole.
    scope().addSelected(Pick(c, 2));
    EXPECT_THAT(heard, IsEmpty());
    // The first step that may raise the event. The idle pass after it must not add another, so
    // three calls end in one event from a to b and c.
    getMainThreadInfo().runQueuedFunctors();
    idle();

    ASSERT_EQ(heard.size(), 1u);
    EXPECT_THAT(heard[0].selected, ElementsAre(b, c));
    EXPECT_THAT(heard[0].previous, ElementsAre(a));
    EXPECT_THAT(scope().getElementIds(), ElementsAre(b));
}

TEST_F(SelectionEvent, ItsObserversMayChangeNeitherTheSelectionNorTheModel)
{
    reaction = [&] {
        EXPECT_THROW(scope().setElementIds({b}), InvalidOperationException);
        EXPECT_THROW(scope().setReferences({}), InvalidOperationException);
        EXPECT_THROW(Transaction(TransactionIdentity(), &document()), InvalidOperationException);
        scope().onIdle(); // As the event loop of a dialog would.
    };
    select({a});
    // Cleared before the selection changes again; otherwise the next event would run the
    // expectations a second time. The change itself is allowed now that the event is over.
    reaction = {};

    EXPECT_EQ(heard.size(), 1u);
    scope().setElementIds({b});
    EXPECT_THAT(selectedIds(), ElementsAre(b));
}

TEST_F(SelectionEvent, AnObserverThatThrowsIsNotCalledAgainAtEveryIdleAndLeavesNothingSelected)
{
    scope().addToAlwaysSelected(b);
    reaction = [] { throw InternalException(FunctionId()); };
    select({a});
    idle();

    // The error is reported once. The second idle pass has to stay silent, and even the element
    // that was always selected is gone.
    EXPECT_THAT(takeErrors(), testing::Not(IsEmpty()));
    idle();
    EXPECT_THAT(takeErrors(), IsEmpty());
    EXPECT_THAT(selectedIds(), IsEmpty());
    EXPECT_THAT(scope().getAlwaysSelected(), IsEmpty());
}

TEST_F(SelectionEvent, InImmediateModeItWaitsOnlyForTheLastUnfreeze)
{
    const DebugModes::ScopedDebugMode immediate(DebugModes::EnableSelectionChangedEventSync);
    ModScopeProjectionDB& projection = *ModScopeProjectionDB::getInstance();
    // There is no freeze to undo here. The extra call must not upset the count, so the next change
    // is still raised at once.
    projection.unFreezeSelectionChangedEvents(&document());
    projection.setSelected(&document(), a);
    EXPECT_EQ(heard.size(), 1u);

    projection.freezeSelectionChangedEvents(&document());
    projection.freezeSelectionChangedEvents(&document());
    projection.addSelected(&document(), b);
    projection.addSelected(&document(), c);
    // Two freezes need two unfreezes. The first raises nothing, and the second raises one event
    // for both additions, which takes the total from 1 to 2.
    projection.unFreezeSelectionChangedEvents(&document());
    EXPECT_EQ(heard.size(), 1u);
    projection.unFreezeSelectionChangedEvents(&document());
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(SelectionEvent, ADocumentThatClosesRaisesWhatItOwes)
{
    ADocument& other = TalvoApplication::get().createDocument(DocumentKind::Project,
                                                              [](ADocument& built) { built.add<TestElement>(); });
    // No idle pass follows, so the event is still owed when the document closes. Closing raises
    // it, and the later idle pass must not repeat it.
    ModScopeUtil::getModScope(&other)->setSelectedElements(other.idsOf<TestElement>());
    TalvoApplication::get().closeDocument(other);
    EXPECT_EQ(heard.size(), 1u);

    idle();
    EXPECT_EQ(heard.size(), 1u);
}

} // namespace
} // namespace tlv
