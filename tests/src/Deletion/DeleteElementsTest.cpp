/*
 * Tests what happens to the model, the undo history and the user's dialogs when a selection is
 * deleted. The fixture opens a sample house, and remove() selects ids and calls
 * deleteElementsAndOrPostWarnings, which returns whether the deletion went through. Posted
 * failures collect in a FailureLog and dialogs are answered from a DialogScript, whose answers
 * must be queued before the deletion that asks for them. Refusals are mostly checked through
 * expectNothingDeleted.
 */
#include "TalvoUI/Deletion/DeleteElements.h"

#include "Bedrock/Options/Options.h"
#include "TalvoDB/Building/Level.h"
#include "TalvoDB/Deletion/DeletionFailures.h"
#include "TalvoDB/Deletion/DeletionRules.h"
#include "TalvoDB/Deletion/LockedIdSets.h"
#include "TalvoDB/ExternalData/SubelementHelper.h"
#include "TalvoDB/Groups/ElementGroup.h"
#include "TalvoDB/Selection/Selection.h"
#include "TalvoDB/Selection/SelectionFacts.h"
#include "TalvoDB/Views/Section.h"
#include "TalvoDB/Worksharing/Worksets.h"
#include "TestApp/AppTest.h"
#include "TestApp/DialogScript.h"
#include "TestBase/TestJournal.h"
#include "TestBase/WarningLog.h"

#include <utility>

namespace tlv {
namespace {

using namespace EditingFailures;
using testing::ElementsAre;
using testing::HasSubstr;
using Ids = Arr<ElementId>;

class DeleteElements : public AppTest {
protected:
    Element& element(ElementId id) { return *document().getElement(id); }
    bool exists(ElementId id) { return document().isElementValid(id); }
    // Looks the member up through its group, so it can be called only while the group exists.
    ElementId chair() { return document().getElement<ElementGroup>(house.diningGroup)->getMemberIds().back(); }

    bool remove(const Ids& ids, bool guardLastOpenView = true)
    {
        select(ids);
        return deleteElementsAndOrPostWarnings(&document(), guardLastOpenView);
    }

    // Comparing the undo count as well catches a refusal that leaves an empty step behind, which
    // the snapshot alone might not show.
    void expectNothingDeleted(const Ids& ids)
    {
        const std::string before = modelSnapshot(document());
        const int steps = document().getUndoMgr().undoCount();
        EXPECT_FALSE(remove(ids));
        EXPECT_TRUE(modelSnapshot(document()) == before);
        EXPECT_EQ(document().getUndoMgr().undoCount(), steps);
    }

    // Empties the log while reading it, so the next check sees only failures posted after this
    // one.
    Arr<std::string_view> takeFailures()
    {
        Arr<std::string_view> names;
        for (const FailureMessage& failure : std::exchange(failures.shown, {}))
            names.push_back(failure.getFailureDefinitionId().textResource);
        return names;
    }

    const SampleHouse house = openSampleHouse();
    FailureLog failures;
    DialogScript dialogs;
};

// Neither the door nor its tag is selected: the door goes with its host wall and the tag with the
// door. Nothing is posted about that, and one undo brings all three back.
TEST_F(DeleteElements, AWallTakesItsDoorAndTheDoorsTagInOneStepThatUndoes)
{
    const std::string before = modelSnapshot(document());
    select({house.southWall});
    EXPECT_EQ(command(Cmd::Delete), CommandOutcome::Done);

    EXPECT_FALSE(exists(house.southWall) || exists(house.frontDoor) || exists(house.frontDoorTag));
    EXPECT_TRUE(exists(house.eastWall));
    EXPECT_FALSE(view().isElementVisible(house.frontDoor));
    EXPECT_FALSE(isEnabled(Cmd::Delete));
    EXPECT_THAT(takeFailures(), ElementsAre());
    EXPECT_EQ(undoName(), "Delete Selection");

    command(Cmd::EditUndo);
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both snapshots in full when they
    // differ.
    EXPECT_TRUE(modelSnapshot(document()) == before);
}

TEST_F(DeleteElements, PinsLocksAndGroupsKeepWhatIsSelectedButNotWhatGoesAlong)
{
    struct Case {
        const char* name;
        std::function<void()> prepare;
        Ids selected;
        Ids gone;
        Ids staying;
        Arr<FailureDefinitionId> posted;
    };
    const auto pinDoor = [&] { element(house.frontDoor).setPinned(true); };
    // Returns the change instead of making it, since it has to run inside edit(). The copies in
    // the capture are needed because id and fact are gone by then.
    const auto mark = [&](ElementId id, Fact<bool> fact) { return [=, this] { element(id).setFact(fact, true); }; };
    // The lock is recorded on both sides: the sofa is marked as locked, and the wall names the
    // sofa as what it locks.
    const auto lockSofaToWall = [&] {
        element(house.sofa).setFact(SelectionFacts::lockedByElement, true);
        element(house.southWall).setFact(locksElement, house.sofa);
    };
    const ElementId wall = house.southWall, door = house.frontDoor, lawn = house.lawn, sofa = house.sofa;
    // The lawn is pinned in the sample house. A pin saves what is selected itself, but a pinned
    // door still goes when its wall does, with a warning. A family lock is stronger and keeps the
    // wall too. A group member is left out of the deletion unless its group is selected with it,
    // in which case both go silently.
    const Case cases[] = {
        {"only pinned", [] {}, {lawn}, {}, {lawn}, {PinnedObjectNotDeleted}},
        {"pinned among others", [] {}, {lawn, sofa}, {sofa}, {lawn}, {PinnedObjectNotDeleted}},
        {"pinned with its host", pinDoor, {wall}, {door}, {}, {PinnedObjectHostDeleted}},
        {"one stays, one goes", pinDoor, {wall, lawn}, {door}, {lawn}, {PinnedObjectSomeDeleted}},
        {"locked with its host", mark(door, SelectionFacts::lockedByElement), {wall}, {door}, {}, {LockedDeletedWarn}},
        {"locked by its family", mark(door, SelectionFacts::lockedByFamily), {wall}, {}, {wall, door}, {LockedDeleted}},
        {"holder of a lock", lockSofaToWall, {wall}, {wall}, {sofa}, {ElementsUnlocked}},
        {"member", [] {}, {chair(), sofa}, {sofa}, {chair()}, {GroupFailures::MembersExcludedWarn}},
        {"member and its group", [] {}, {chair(), house.diningGroup}, {chair()}, {}, {}},
        {"passed over", [&] { pinDoor(), mark(wall, skippedByDeletion)(); }, {wall, sofa}, {sofa}, {wall, door}, {}},
        {"generated",
         [&] { element(door).setFact(SelectionFacts::clusterId, lawn); },
         {door, sofa},
         {sofa},
         {door},
         {DeleteElementsWarn}},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.name);
        // Takes back both the preparation and the deletion at the end of the pass, so each case
        // starts from the same house and the ids gathered above stay valid.
        TransactionGroup takenBack(TransactionIdentity(), &document(), true);
        edit(expected.prepare);
        // The result is true as soon as something was deleted, even if other selected elements had
        // to stay.
        EXPECT_EQ(remove(expected.selected), !expected.gone.empty());
        for (const ElementId id : expected.gone)
            EXPECT_FALSE(exists(id));
        for (const ElementId id : expected.staying)
            EXPECT_TRUE(exists(id));
        Arr<std::string_view> posted;
        for (const FailureDefinitionId& definition : expected.posted)
            posted.push_back(definition.textResource);
        EXPECT_EQ(takeFailures(), posted);
    }
}

// The refusing elements are not selected; they would go along with the wall. Their refusal also
// saves the unrelated sofa, and as both give the same reason, the text holds it once.
TEST_F(DeleteElements, ARefusalAnywhereInTheClosureStopsAllAndEachReasonShowsOnce)
{
    edit([&] {
        for (const ElementId id : {house.frontDoor, house.livingWindow})
            element(id).setFact(deletionRefusal, "Listed.");
    });
    expectNothingDeleted({house.southWall, house.sofa});
    EXPECT_EQ(failures.shown.at(0).getDescriptionText(), "Listed.\n");
    EXPECT_THAT(takeFailures(), ElementsAre(DeleteElementsError.textResource));

    expectNothingDeleted(document().idsOf<Level>());
    EXPECT_THAT(failures.shown.at(0).getDescriptionText().utf8(), HasSubstr("at least one level"));
}

// Deleting a type would take the walls that use it, so the question lists them as failing
// elements. With proceed set to false the answer is no.
TEST_F(DeleteElements, ATypeInUseIsAskedAboutFirstAndOldJournalsAnswerAMessageBox)
{
    const ElementId type = element(house.southWall).getTypeId();
    failures.proceed = false;
    expectNothingDeleted({type});
    EXPECT_TRUE(failures.shown.at(0).getFailingElements().contains(house.eastWall));

    // While this journal plays, its recorded "ok" answers the question, so the deletion succeeds
    // although proceed is still false.
    const PlayedJournal old("Dialog IDS_STRING_AS_IS ok\n", "1.773");
    EXPECT_TRUE(remove({type}));
    EXPECT_FALSE(exists(house.eastWall));
}

// A veto may come before or after the elements are removed, and in both cases the model and the
// undo history must be as they were.
TEST_F(DeleteElements, WhatIsRolledBackIsNeverReportedAsDeleted)
{
    for (const auto stage : {UserDeletionEvent::Stage::Before, UserDeletionEvent::Stage::After}) {
        const Connection veto =
            observe<UserDeletionEvent>([&](UserDeletionEvent& event) { event.vetoed = event.stage == stage; });
        expectNothingDeleted({house.sofa});
    }
    failures.proceed = false;
    // The pinned lawn posts a message, and declining it keeps the sofa too. In the table of cases
    // above the same pair loses the sofa, because there the user proceeds.
    expectNothingDeleted({house.sofa, house.lawn});

    WarningLog warnings;
    select({house.sofa});
    // An open transaction with a change in it makes the deletion refuse to start.
    Transaction unfinished(TransactionIdentity(), &document());
    element(house.roof).setName("Changed");
    EXPECT_FALSE(deleteElementsAndOrPostWarnings(&document(), true));
    EXPECT_THAT(warnings.take(), ElementsAre(HasSubstr("not clean")));
}

// Selecting both open views would leave no window, so nothing is deleted. The ground plan alone
// may go because the 3D view stays open.
TEST_F(DeleteElements, AViewTakesItsViewportButNeverTheLastOpenWindow)
{
    dialogs.press(ButtonId::Ok);
    expectNothingDeleted({house.groundPlan, house.view3d});
    EXPECT_EQ(dialogs.last().name, "String_Talvo_MayNotDeleteLastOpenView");

    ADocument& model = document();
    EXPECT_TRUE(remove({house.groundPlan}));
    // Lets pending work finish before the list of open views is read.
    idle();
    EXPECT_FALSE(exists(house.planViewport) || exists(house.note));
    EXPECT_EQ(undoName(), "Delete View");
    EXPECT_THAT(model.getOpenDBViews(), ElementsAre(house.view3d));
}

TEST_F(DeleteElements, CalloutsAreKeptOrDeletedAsTheUserSays)
{
    // The three answers are used up in order: dismissing the dialog deletes nothing, Choice1 keeps
    // the callout, and Choice2 deletes it with the plan.
    dialogs.dismiss().press(ButtonId::Choice1).press(ButtonId::Choice2);
    expectNothingDeleted({house.upperPlan});
    EXPECT_THAT(dialogs.last().text, HasSubstr("Bathroom Detail"));

    for (const bool kept : {true, false}) {
        EXPECT_TRUE(remove({house.upperPlan}));
        EXPECT_FALSE(exists(house.upperPlan));
        EXPECT_EQ(exists(house.callout), kept);
        // Brings the plan back for the next pass and for the deletion of its level.
        command(Cmd::EditUndo);
    }
    EXPECT_TRUE(remove({house.upperLevel})) << "Without its level a callout cannot be kept, so nothing is asked.";
}

TEST_F(DeleteElements, CalloutsThatGoAlongFaceTheSameChecks)
{
    // Makes the callout a third open window. Only if it is counted among the views to be deleted
    // does the selection of the other two close the last one.
    openView(*document().getElement<DBView>(house.callout));
    dialogs.press(ButtonId::Choice2).press(ButtonId::Ok);
    expectNothingDeleted({house.upperPlan, house.groundPlan, house.view3d});
    EXPECT_EQ(dialogs.last().name, "String_Talvo_MayNotDeleteLastOpenView");

    edit([&] { element(house.callout).setFact(deletionRefusal, "Issued."); });
    dialogs.press(ButtonId::Choice2);
    expectNothingDeleted({house.upperPlan});
}

TEST_F(DeleteElements, AViewerSelectedWithItsReferencesIsConfirmed)
{
    const ElementId viewer = document().getElement<DBView>(house.sitePlan)->getViewer()->getId();
    Ids references;
    // Adds two references to the same view, so that selecting one of them is incomplete and
    // selecting both is complete. Each case has its own dialog.
    edit([&] {
        for (int i = 0; i < 2; ++i) {
            auto reference = std::make_unique<Viewer>(house.sitePlan);
            reference->setFact(viewerIsReference, true);
            references.push_back(document().addElement(std::move(reference)));
        }
    });
    dialogs.press(ButtonId::No).press(ButtonId::Yes);
    expectNothingDeleted({viewer, references[0]});
    EXPECT_TRUE(remove({viewer, references[0], references[1]}));
    EXPECT_THAT(dialogs.names(), ElementsAre("TaskDialog_Selected_Reference_Views_Incomplete",
                                             "TaskDialog_Confirm_Selected_Reference_Views"));
}

TEST_F(DeleteElements, AWorksharedViewIsConfirmedUnlessItIsTheUsersOwn)
{
    document().setFact(worksharingEnabled, true);
    edit([&] { element(house.sitePlan).setFact(hasEditingRequests, true); });
    dialogs.press(ButtonId::Cancel);
    expectNothingDeleted({house.sitePlan});

    // Once the user owns the view no dialog appears, and the pending editing request is merely
    // reported as a warning.
    document().service<Worksets>().setOwner(0, getOptions()->getUsernameAsAString().asUpper());
    EXPECT_TRUE(remove({house.sitePlan}));
    EXPECT_THAT(takeFailures(), ElementsAre(DeletedRequestedWarn.textResource));
}

TEST_F(DeleteElements, DeletingWhatWasJustPastedEndsThePaste)
{
    // Read beforehand, because chair() needs the group that is about to be deleted.
    const ElementId member = chair();
    edit([&] { document().setPasteMode(PasteModeState::Placed, house.diningGroup); });
    EXPECT_TRUE(remove({house.diningGroup}));
    EXPECT_FALSE(exists(member));
    EXPECT_EQ(document().getPasteModeState(), PasteModeState::None);
}

/// Counts its parts in its value, and fails halfway on part 13.
class Comb final : public TestElement {
    TLV_RUNTIME_CLASS(Comb, TestElement);

public:
    using TestElement::TestElement;
};

class CombHelper final : public SubelementHelper {
public:
    using SubelementHelper::SubelementHelper;

    // Lowers the count before reporting failure for part 13, so a failed call leaves a change that
    // the deletion has to roll back.
    bool deleteSubelementsAt(const Arr<int>& indices) override
    {
        auto& comb = *kindCast<Comb>(getElement());
        comb.setValue(comb.value() - static_cast<double>(indices.size()));
        return !contains(indices, 13);
    }
};

// Not mentioned again: its construction, before any test runs, is what connects Comb with its
// helper.
const HelperFactory<CombHelper, Comb> combHelperFactory;

// The comb starts at 20 and only the removal of part 1 lasts, giving 19. Part 13 fails and also
// saves the sofa selected with it, and part 2 is refused because the comb as a whole is pinned.
TEST_F(DeleteElements, PartsGoAllOrNothingAndShareTheirElementsPin)
{
    Comb& comb = add<Comb>(20);
    const auto removePart = [&](int index, const Ids& also = {}) {
        // Has to come first, since it sets the selection to which the part is then added.
        select(also);
        selection().addSelected(Pick(comb.getId(), index, PickLevelKind::Subelement));
        return deleteElementsAndOrPostWarnings(&document(), true);
    };
    EXPECT_TRUE(removePart(1));
    EXPECT_FALSE(removePart(13));
    EXPECT_FALSE(removePart(13, {house.sofa}));
    EXPECT_TRUE(exists(house.sofa));
    edit([&] { comb.setPinned(true); });
    EXPECT_FALSE(removePart(2));
    EXPECT_EQ(comb.value(), 19);
}

} // namespace
} // namespace tlv
