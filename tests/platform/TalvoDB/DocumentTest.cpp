/*
 * Drives a document through a short chain of dependent elements: a wall follows its type, a door
 * follows the wall, a tag follows the door, and a bystander stands apart. The test framework
 * builds the fixture anew for each test, so ids, undo steps and values start out the same. Changes
 * run inside document.edit or under an explicit Transaction, and the tests then compare ids,
 * values, model snapshots, undo state or announced events. The last test needs no document and
 * asks the built-in category table for names.
 */
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Categories/CategoryTable.h"
#include "TalvoDB/Document/DocumentEvents.h"
#include "TalvoDB/Elements/ElementType.h"
#include "TalvoDB/Parameters/CommonParams.h"
#include "TalvoDB/Selection/Selection.h"
#include "TestModel/ModelFixture.h"

#include <cmath>
#include <gmock/gmock.h>
#include <utility>

namespace tlv {
namespace {

using testing::UnorderedElementsAre;

/// A wall of a type with a door in it, and a tag that follows the door.
class DocumentTest : public testing::Test {
protected:
    // All links are set in one edit, so a test starts from a regenerated chain. The door and the
    // tag each come out one above what they follow: wall 10, door 11, tag 12. Tests that set the
    // wall to 20 expect 21 and 22 for that reason.
    DocumentTest()
    {
        document.edit([&] {
            type.setName("Brick");
            wall.setTypeId(type.getId());
            door.setHostId(wall.getId());
            door.setLeader(wall.getId());
            tag.setLeader(door.getId());
        });
    }

    // The transient mark has to be set before addElement, which takes the grip over. The host link
    // ties the grip's life to its owner. The deletion test calls this with no transaction open.
    ElementId addGripOf(const Element& owner)
    {
        auto grip = std::make_unique<TestElement>();
        grip->setTransientBeforeAddingToDocument();
        grip->setHostId(owner.getId());
        return document->addElement(std::move(grip));
    }

    // The document comes first because the initialisers below add to it. Tag, door and wall are
    // created in the reverse of the order in which they depend on each other, so regenerating in
    // creation order would give wrong values. The type is created last, and the test of transients
    // counts ids from it.
    TestDocument document;
    TestElement& tag = document.add();
    TestElement& door = document.add();
    TestElement& wall = document.add(10.0);
    TestElement& bystander = document.add();
    ElementType& type = document.add<ElementType>();
};

TEST_F(DocumentTest, ASelectionLetsGoOfThePicksOfElementsThatAreGone)
{
    const ElementId kept = wall.getId();
    const ElementId deleted = bystander.getId();
    Selection selection;
    // Of the three picks, 4242 names no element, so the first call drops one, returns true and
    // leaves two. The second call finds nothing to drop and returns false.
    selection.setSelectedPicks({Pick(kept), Pick(deleted, 3), Pick(ElementId(4242))});
    EXPECT_TRUE(removePicksOfMissingElements(&selection, document.get()));
    EXPECT_EQ(selection.size(), 2);
    EXPECT_FALSE(removePicksOfMissingElements(&selection, document.get()));

    document.edit([&] { document->deleteElementAndChildren(deleted); });
    EXPECT_TRUE(removePicksOfMissingElements(&selection, document.get()));
    EXPECT_TRUE(selection.getPicks() == Arr<Pick>{Pick(kept)});

    // With no document at all, every pick counts as missing, the wall's included.
    EXPECT_TRUE(removePicksOfMissingElements(&selection, nullptr));
    EXPECT_TRUE(selection.isEmpty());
}

TEST_F(DocumentTest, DeletionTakesDependentsAndPartsAndClearsWhatRefersToThem)
{
    document.edit([&] { door.setParts({bystander.getId()}); });
    const ElementId grip = addGripOf(door);
    const std::string before = modelSnapshot(*document);
    Set<ElementId> closure;
    document->computeDeletionClosure({type.getId()}, &closure);
    // The wall goes with its type, the door with its host, and the bystander because it was made a
    // part of the door. The tag merely points at the door, so it survives with its leader cleared.
    // The grip is transient and is not listed, though the deletion takes it too.
    EXPECT_THAT(closure, UnorderedElementsAre(wall.getId(), door.getId(), bystander.getId()));

    document.edit([&] { document->deleteElementAndChildren(type.getId()); });
    EXPECT_EQ(document->idsOf<TestElement>(), Arr<ElementId>{tag.getId()});
    EXPECT_FALSE(tag.leader().isValid());

    document->getUndoMgr().undo();
    EXPECT_EQ(modelSnapshot(*document), before);
    EXPECT_FALSE(document->isElementValid(grip));
}

TEST_F(DocumentTest, TransientsStayOutOfUndoButGoWithTheirOwner)
{
    Transaction transaction(TransactionIdentity(), document.get());
    const ElementId kept = addGripOf(wall);
    EXPECT_TRUE(document->getUndoMgr().isTransactionStateClean(true));
    // The owner of this grip is itself new in the transaction, so the rollback removes both. The
    // grip on the wall stays, since the wall was there before.
    const ElementId orphan = addGripOf(document->add<TestElement>());
    transaction.rollBack();
    EXPECT_TRUE(document->isElementValid(kept));
    EXPECT_FALSE(document->isElementValid(orphan));
    // Three elements were added since the type, two of them grips, yet the next id is just two
    // past the type's rather than four.
    EXPECT_EQ(document.add().getId().value(), type.getId().value() + 2);
}

TEST_F(DocumentTest, RegenerationVisitsWhatFollowsOnceAndInOrder)
{
    const int tagRuns = tag.regenerations();
    const int bystanderRuns = bystander.regenerations();
    document.edit([&] { wall.setValue(20); });
    EXPECT_EQ(tag.value(), 22);
    // One more run is enough only if the door is done before the tag; a tag that ran first would
    // see 11 and need a second run.
    EXPECT_EQ(tag.regenerations(), tagRuns + 1);
    EXPECT_EQ(bystander.regenerations(), bystanderRuns);
}

TEST_F(DocumentTest, ARestrictionHoldsRegenerationBack)
{
    const Transaction transaction(TransactionIdentity(), document.get());
    RestrictRegenerationContext restriction(document->getRegenStepRepository(), "testing");
    wall.setValue(20);
    // A held-back regeneration still reports success, so the stale 11 in the door is the sign that
    // nothing ran.
    EXPECT_EQ(document->regenerate(), Err::Success);
    EXPECT_EQ(door.value(), 11);
    restriction.setActive(false);
    {
        // The sub-transaction ends without a commit, which undoes the door's 21. The pending work
        // has to come back with it, or the regeneration after the block would leave the tag at 12.
        const SubTransaction abandoned(document.get());
        document->regenerate();
        EXPECT_EQ(door.value(), 21);
    }
    document->regenerate();
    EXPECT_EQ(tag.value(), 22);
}

TEST_F(DocumentTest, AFailedRegenerationRollsBackAndTellsTheUser)
{
    const FailureLog log;
    const std::string before = modelSnapshot(*document);
    // The wall is set two below the unsolvable value, so the door lands one below and the tag hits
    // it. The failure comes at the end of the chain, after other elements have already changed.
    EXPECT_EQ(document.edit([&] { wall.setValue(TestElement::unsolvable - 2); }), TransactionStatus::RolledBack);
    EXPECT_EQ(modelSnapshot(*document), before);
    ASSERT_EQ(log.shown.size(), 1U);
    EXPECT_FALSE(log.shown[0].getDescriptionText().empty());
    EXPECT_EQ(document.edit([&] { bystander.setValue(1); }), TransactionStatus::Committed);
}

TEST_F(DocumentTest, EveryChangeIsAnnouncedWithWhatItReachesAndSoIsItsRollback)
{
    const struct {
        std::function<void()> change;
        Set<ElementId> reached;
    } cases[] = {
        {[&] { type.setName("Stone"); }, {type.getId(), wall.getId(), door.getId(), tag.getId()}},
        {[&] { door.setPinned(true); }, {door.getId(), wall.getId(), tag.getId()}},
        {[&] { door.setHostId(bystander.getId()); }, {door.getId(), wall.getId(), bystander.getId(), tag.getId()}},
        {[&] { document->deleteElementAndChildren(door.getId()); }, {wall.getId(), tag.getId()}},
        {[&] { bystander.setPinned(true); }, {bystander.getId()}},
    };
    Set<ElementId> modified;
    const Connection observer = observe<ElementsChangedEvent>([&](const ElementsChangedEvent& event) {
        modified.insert(event.ids.modified.begin(), event.ids.modified.end());
    });
    for (const auto& [change, reached] : cases) {
        Transaction transaction(TransactionIdentity(), document.get());
        change();
        // Taking the set while the transaction is still open shows that the announcement does not
        // wait for a commit. The exchange also empties it, so the rollback's events are gathered
        // on their own. A deleted door is absent from its own case, but its host and its tag are
        // in it.
        EXPECT_EQ(std::exchange(modified, {}), reached);
        transaction.rollBack();
        EXPECT_EQ(std::exchange(modified, {}), reached);
    }
}

TEST_F(DocumentTest, ParametersAreCheckedBeforeTheyAreSet)
{
    const Transaction transaction(TransactionIdentity(), document.get());
    const ElementId value = TestElement::valueParam.getId();
    // Refused are a negative number, a NaN, an integer where a double is expected, and an empty
    // value. The 3.0 below passes where the integer 3 does not.
    for (const ParamStorage& bad : {ParamStorage(-1.0), ParamStorage(std::nan("")), ParamStorage(3), ParamStorage()})
        EXPECT_EQ(wall.setParam(value, bad), Err::BadInput);
    EXPECT_EQ(type.setParam(value, 1.0), Err::BadInput);
    EXPECT_EQ(wall.setParam(value, 3.0), Err::Success);
    EXPECT_EQ(wall.value(), 3);
    EXPECT_EQ(wall.setParam(Param::mark.getId(), AString("W1")), Err::Success);
    EXPECT_EQ(wall.getParam(Param::mark.getId()).as<AString>(), "W1");
}

TEST_F(DocumentTest, TypeNamesStayUniqueWithinTheirFamily)
{
    const Transaction transaction(TransactionIdentity(), document.get());
    // This copy takes "Brick 2", which is why the next one is "Brick 3".
    type.createIdenticalAndAdd(document.get());
    Element* copy = document->getElement(type.createIdenticalAndAdd(document.get()));
    EXPECT_EQ(copy->getName(), "Brick 3");
    EXPECT_EQ(copy->setParam(Param::typeName.getId(), AString("Brick")), Err::BadInput);
    type.setFact(typeCannotBeCopied, true);
    EXPECT_FALSE(type.createIdenticalAndAdd(document.get()).isValid());
}

TEST(CategoryTableTest, NamesComeFromTheCatalogueOrTheSymbol)
{
    const CategoryTable& table = CategoryTable::builtIn();
    EXPECT_EQ(table.getName(CAT_CLines), "Reference Planes");
    // Splitting the symbol into words keeps a run of capitals together, and the underscore in the
    // next symbol becomes a space.
    EXPECT_EQ(table.getName(CAT_MEPSpaceTags), "MEP Space Tags");
    EXPECT_EQ(table.getName(CAT_HVAC_Zones), "HVAC Zones");
    EXPECT_EQ(table.getTopLevelId(CAT_DoorsPanelCut), CAT_Doors);
}

} // namespace
} // namespace tlv
