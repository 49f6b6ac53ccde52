/*
 * Tests how new elements are placed by way of a dummy, and how the values and the type used last
 * are remembered for the next placement. One test drives the editor that ends a transaction, one
 * places components through commands, and two call the dummy helpers directly. The remembered
 * values are kept with the document, so they are checked after saving, undo and failure. Dialog
 * answers are queued before the call that asks for them.
 */
#include "TestApp/AppTest.h"

#include "ShellMFC/Access/DLLAccess_TalvoUI.h"
#include "StoreDB/ModelFile.h"
#include "TalvoDB/Creation/Dummy.h"
#include "TalvoDB/Families/FamilyInstance.h"
#include "TalvoUI/Editors/Creation/DummyElemUtil.h"
#include "TalvoUI/Editors/Creation/FinishTransactionEditor.h"
#include "TestApp/DialogScript.h"
#include "TestBase/ScratchFolder.h"
#include "TestBase/WarningLog.h"

namespace tlv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Creation : public AppTest {
protected:
    using Status = DummyElemUtil::DummyCreationStatus;

    static constexpr ParamSetKey kind = ParamSetKey::Component;

    const SymbolIdMgr& remembered() { return getSymbolIdMgr(document()); }

    // The transaction is handed over already started, and the helper is told that creation failed,
    // so the returned status depends on the element, on what is remembered and on the answers
    // given.
    Status failToCreate(ElementId element)
    {
        Transaction transaction(TransactionIdentity(), &document());
        return DummyElemUtil::finishDummyCreationTransaction(&document(), document().getElement(element), Err::Failure,
                                                             kind, &transaction);
    }
};

TEST_F(Creation, AFinisherEndsItsTransactionOnceAndSaysHow)
{
    constexpr EditorResult kept{30};
    constexpr EditorResult lost{20};
    const auto finisherOf = [&](Transaction& transaction, bool commit) {
        return DLLAccess_TalvoUI::getInstance()->makeFinishTransactionEditor(transaction, commit, kept, lost);
    };

    const FailureLog failures;
    TestElement& element = add(1.0);
    // The element starts at 1. Committing 2 keeps it; 3 is rolled back, and the unsolvable value
    // fails in its commit, so both leave 2. The committed case has to come first.
    for (const auto& [value, commit, result] :
         {std::tuple(2.0, true, kept), {3.0, false, lost}, {TestElement::unsolvable, true, lost}}) {
        Transaction transaction(TransactionIdentity(), &document());
        element.setValue(value);
        const std::shared_ptr<Editor> finisher = finisherOf(transaction, commit);
        EXPECT_EQ(finisher->onLoadEditor(), result);
        EXPECT_EQ(element.value(), 2);

        // The finisher has done its work by now. Loaded again, it repeats its result and leaves
        // the newly started transaction open.
        transaction.start(TransactionIdentity());
        EXPECT_EQ(finisher->onLoadEditor(), result);
        EXPECT_TRUE(transaction.hasStarted());
    }

    auto unstarted = std::make_unique<Transaction>();
    EXPECT_EQ(finisherOf(*unstarted, true)->onLoadEditor(), FinishTransactionEditor::notFinalized);

    WarningLog warnings;
    const std::shared_ptr<Editor> late = finisherOf(*unstarted, true);
    // The transaction is destroyed while the finisher still waits. The finisher must notice this
    // and cancel with a warning.
    unstarted.reset();
    EXPECT_EQ(late->onLoadEditor(), EditorResult::Cancelled);
    EXPECT_THAT(warnings.take(), ElementsAre(HasSubstr("without transaction")));
}

TEST_F(Creation, PlacementRemembersItsValuesButTakesTheLevelOfTheView)
{
    const SampleHouse house = openSampleHouse();
    const std::string untouched = modelSnapshot(document());
    // Looks the instance up anew at each call and relies on the last id being that of the instance
    // made last.
    const auto newest = [&] {
        return document().getElement<FamilyInstance>(document().idsOf<FamilyInstance>().back());
    };

    select({house.sofa});
    command(Cmd::PlaceComponent);
    moveTo({60, 0, 0});
    // The newest instance is still the dummy that follows the cursor, and it does not count as
    // visible in the view.
    EXPECT_FALSE(view().isElementVisible(newest()->getId()));
    // Space turns the dummy by a quarter, which the second placement below takes over as pi / 2
    // without another key.
    key(Char::Space);
    click({60, 0, 0});
    openView(house.upperPlan);
    command(Cmd::PlaceComponent);
    click({60, 10, 0});

    EXPECT_FALSE(newest()->fact(isDummyElement));
    EXPECT_EQ(newest()->getTypeId(), document().getElement(house.sofa)->getTypeId());
    EXPECT_EQ(newest()->getLevelId(), house.upperLevel);
    EXPECT_DOUBLE_EQ(newest()->getRotation(), pi / 2);
    EXPECT_EQ(remembered().getDBViewIdForDummyUpdating(), house.upperPlan);

    const ScratchFolder folder;
    const FilePath file = folder / "placed.tlx";
    ASSERT_TRUE(saveModel(document(), file));
    EXPECT_EQ(*getSymbolIdMgr(**openModel(file)).getParamSet(kind), *remembered().getParamSet(kind));

    // Two placements were made, and each is one undo step, so two undos bring back the first
    // snapshot.
    command(Cmd::EditUndo);
    command(Cmd::EditUndo);
    EXPECT_EQ(modelSnapshot(document()), untouched);
}

TEST_F(Creation, OnlyADummyGoesWithoutASource)
{
    TestElement& real = add(1.0);
    TestElement& dummy = add(2.0);
    const auto copy = [&](const Element* source, Element* target) {
        return DummyElemUtil::copyParamsAfterElemCreation(&document(), &view(), kind, source, {}, target);
    };

    WarningLog warnings;
    // A dummy must come without a source and a real element with one. The first two calls break
    // this in either direction and give one warning each; the dummy keeps its value 2.
    edit([&] {
        dummy.setFact(isDummyElement, true);
        EXPECT_EQ(copy(&real, &dummy), Err::BadInput);
        EXPECT_EQ(copy(nullptr, &real), Err::BadInput);
        EXPECT_EQ(copy(nullptr, &dummy), Err::Success);
    });
    EXPECT_EQ(dummy.value(), 2);
    EXPECT_THAT(warnings.take(), ElementsAre("Bad arguments", "Bad arguments"));

    // This element belongs to no document. The value is copied all the same, but with a warning.
    TestElement loose;
    EXPECT_EQ(copy(&real, &loose), Err::Success);
    EXPECT_EQ(loose.value(), 1);
    EXPECT_THAT(warnings.take(), ElementsAre(HasSubstr("not added into the document")));
}

TEST_F(Creation, AFailureOffersToResetTheValuesAndThenTheType)
{
    const SampleHouse house = openSampleHouse();
    const auto typeOf = [&](ElementId id) { return document().getElement(id)->getTypeId(); };
    DialogScript dialogs;
    // No answer is queued yet: without an element there is nothing to reset and no question is
    // asked.
    EXPECT_EQ(failToCreate({}), Status::Failed);

    edit([&] {
        DummyElemUtil::updateSymbolIdMgrPerDummy(&document(), document().getElement(house.sofa), kind, {});
        getSymbolIdMgrForWrite(document()).setDefaultSymId(kind, typeOf(house.sofa));
    });
    // One answer for each of the four failures below. No keeps the remembered values; the first
    // Yes clears them but keeps the type; the next Yes, with no values left, clears the type.
    dialogs.press(ButtonId::No).press(ButtonId::Yes).press(ButtonId::Yes).press(ButtonId::Yes);
    EXPECT_EQ(failToCreate(house.sofa), Status::Failed);
    EXPECT_FALSE(remembered().getParamSet(kind)->empty());

    EXPECT_EQ(failToCreate(house.sofa), Status::StartAfresh);
    EXPECT_TRUE(remembered().getParamSet(kind)->empty());
    EXPECT_EQ(remembered().getDefaultSymId(kind), typeOf(house.sofa));

    EXPECT_EQ(failToCreate(house.sofa), Status::StartAfresh);
    EXPECT_FALSE(remembered().getDefaultSymId(kind).isValid());

    // For the wall the default does not become invalid: a different, valid type takes its place.
    edit([&] { getSymbolIdMgrForWrite(document()).setDefaultSymId(kind, typeOf(house.southWall)); });
    EXPECT_EQ(failToCreate(house.southWall), Status::StartAfresh);
    EXPECT_THAT(remembered().getDefaultSymId(kind),
                testing::AllOf(testing::Ne(typeOf(house.southWall)), testing::Ne(ElementId())));
}

} // namespace
} // namespace tlv
