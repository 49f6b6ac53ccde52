/*
 * Tests how the selection follows what happens to the document: undo and rollback, deletion,
 * renumbered parts, edit modes and changes of view. Most tests select something, change the
 * document and look at what the scope still holds. Others cover what reacts to the selection, such
 * as the visible camera and the type selector, or pass a null document to the projection.
 */
#include "ScopeTest.h"

#include "ShellMFC/Contextual/FamilySymbolUI.h"
#include "TalvoDB/EditModes/EditModeMgr.h"
#include "TalvoDB/Selection/ModScopeProjectionDB.h"
#include "TalvoDB/Selection/SubelementsChangedEvent.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TalvoDB/Views/Viewer.h"
#include "TalvoUI/ModScope/ModScopeTempElemUpdate.h"

#include <utility>

namespace tlv {
namespace {

using ScopeTracking = ScopeTest;

/// Selects the second element whenever the first is selected.
class PairingView : public DBView {
    TLV_RUNTIME_CLASS(PairingView, DBView);

public:
    PairingView(ElementId first, ElementId second) : DBView(ViewType::Drafting), m_first(first), m_second(second) {}

    // Amends the selection that it is handed, in one direction only: selecting the second element
    // does not bring in the first.
    void expandSelection(Selection& selection) const override
    {
        if (selection.contains(m_first))
            selection.addSelected(m_second);
    }

private:
    ElementId m_first, m_second;
};

TEST_F(ScopeTracking, WhatTakesAChangeBackClearsTheSelectionUnlessAskedNotTo)
{
    int edits = 0;
    // The counter gives a new name every time, so no change is an empty one.
    const auto change = [&] { element(c).setName(AString::number(++edits)); };
    const auto rollBack = [&](EndUndoTransactionOptions options) {
        Transaction transaction(TransactionIdentity(), &document());
        change();
        transaction.setEndOptions(options);
        transaction.rollBack();
    };
    // The inner edit is committed before the group is rolled back, so it is the group that takes
    // the change back.
    const auto rollBackGroup = [&](bool clearModScope) {
        TransactionGroup group(TransactionIdentity(), &document(), clearModScope);
        edit(change);
        group.rollBack();
    };
    // The order matters: "undo" takes back what "commit" made, and "redo" brings that back.
    const struct {
        const char* name;
        std::function<void()> action;
        bool keeps;
    } cases[] = {
        {"commit", [&] { edit(change); }, true},
        {"undo", [&] { document().getUndoMgr().undo(); }, false},
        {"redo", [&] { document().getUndoMgr().redo(); }, false},
        {"rollback", [&] { rollBack({}); }, false},
        {"rollback that keeps", [&] { rollBack({.keepSelection = true}); }, true},
        {"rollback unnoticed", [&] { rollBack({.throwAway = true}); }, true},
        {"group", [&] { rollBackGroup(true); }, false},
        {"group that keeps", [&] { rollBackGroup(false); }, true},
        {"undo of a paste's change",
         [&] {
             // The paste mode is set in an edit of its own, so the undo takes back only the change
             // after it and the selection is kept.
             edit([&] { document().setPasteMode(PasteModeState::Placed, a); });
             edit(change);
             document().getUndoMgr().undo();
         },
         true},
    };
    for (const auto& [name, action, keeps] : cases) {
        // Selected anew for every case, as the case before may have cleared it.
        select({a});
        action();
        EXPECT_EQ(scope().contains(a), keeps) << name;
    }
}

TEST_F(ScopeTracking, AnInnerRollbackLeavesTheOuterChangesToBeRegenerated)
{
    auto& leader = *document().getElement<TestElement>(a);
    auto& follower = *document().getElement<TestElement>(b);
    edit([&] { follower.setLeader(a); });

    edit([&] {
        leader.setValue(10);
        // Rolled back while the outer edit still has the leader's new value to pass on. The
        // follower stands one above its leader, so 10 has to give 11; a rollback that dropped the
        // pending work would leave the old value.
        Transaction inner(TransactionIdentity(), &document());
        element(c).setName("Changed");
        inner.rollBack();
    });
    EXPECT_EQ(follower.value(), 11);
}

TEST_F(ScopeTracking, DeletedElementsAndRenumberedPartsLeaveIt)
{
    scope().setSelectedPicks({Pick(a), Pick(b, 3), Pick(b), Pick(a, 1)});
    scope().addToAlwaysSelected(c);
    scope().appendAdditionalServiceIds({c});

    // Both picks of the deleted element go, the whole and the part, and the other two keep their
    // order. The other deleted element leaves the always selected and the service ids.
    edit([&] { document().deleteElementsAndChildren({a, c}); });
    EXPECT_THAT(scope().getPicks(), ElementsAre(Pick(b, 3), Pick(b)));
    EXPECT_THAT(scope().getAlwaysSelected(), IsEmpty());
    EXPECT_THAT(scope().getServiceElemIds(), IsEmpty());

    // After this event a part number can no longer be relied on, so the pick of part 3 goes while
    // the pick of the whole element stays.
    DocumentSubelementsChangedEvent(&document(), {b}).raise();
    EXPECT_THAT(scope().getPicks(), ElementsAre(Pick(b)));
}

TEST_F(ScopeTracking, MissingAndEditedElementsCannotStaySelected)
{
    edit([&] { document().add<EditModeMgr>().startEditing(b); });
    WarningLog warnings;
    // One id is missing from the document and another is being edited. Each is dropped with its
    // own warning, and the first element remains.
    scope().setSelectedElements(Arr<ElementId>{a, ElementId(9999), b});

    EXPECT_THAT(selectedIds(), ElementsAre(a));
    EXPECT_THAT(warnings.take(),
                ElementsAre("ModScope contained ids of non-existing elements",
                            "Selecting elements being edited is not allowed. Removing from selection..."));
}

TEST_F(ScopeTracking, TheActiveViewMayAmendASelection)
{
    openView(add<PairingView>(a, c));
    select({a});
    EXPECT_THAT(selectedIds(), ElementsAre(a, c));
}

TEST_F(ScopeTracking, ACameraIsShownOnlyWhileItIsSelected)
{
    const ElementId camera = view().getViewer()->getId();
    // Made visible by hand. It stays so while the camera is selected, even together with another
    // element, and is hidden once the selection no longer includes it.
    Viewer::setVisibleCamera(document(), camera);
    select({camera});
    select({camera, a});
    EXPECT_EQ(Viewer::getVisibleCamera(document()), camera);
    select({a});
    EXPECT_FALSE(Viewer::getVisibleCamera(document()).isValid());
}

TEST_F(ScopeTracking, NoDocumentIsWarnedAboutAndNeverFollowed)
{
    // Both scopes have to accept null when they are built and when they end.
    const RestrictExpensiveUpdatesScope restricted(nullptr, true);
    const SuppressUpdateTempElements suppressed(nullptr);
    ModScopeProjectionDB& projection = *ModScopeProjectionDB::getInstance();
    EXPECT_FALSE(projection.freezeSelectionChangedEvents(nullptr));

    // Made after the calls above, so it holds only what follows. The calls on a null document
    // return a failing value where they return one, and the warnings share one text.
    WarningLog warnings;
    projection.addSelected(nullptr, a);
    EXPECT_FALSE(projection.contains(nullptr, a));
    EXPECT_FALSE(projection.onIdle(nullptr));
    EXPECT_EQ(projection.resetSelectionForPaste(nullptr, {}, nullptr), Err::Failure);
    EXPECT_THAT(warnings.take(), testing::Each("Impossible to create ModScope for pADoc == 0"));
}

TEST_F(ScopeTest, TheTypeSelectorHearsOfEachChangeAndOfTheLastElementGoing)
{
    struct Selector final : FamilySymbolUI {
        void notifyModScopeChanged() override { told = true; }
        bool told = false;
    } selector;

    select({a, b});
    // The exchange resets the flag, so the next expectation sees only what the deletion causes.
    EXPECT_TRUE(std::exchange(selector.told, false));
    // One selected element is left, so the selector is not told. Deleting the second empties the
    // selection, and then it is.
    edit([&] { document().deleteElementAndChildren(a); });
    EXPECT_FALSE(selector.told);
    edit([&] { document().deleteElementAndChildren(b); });
    EXPECT_TRUE(selector.told);
}

} // namespace
} // namespace tlv
