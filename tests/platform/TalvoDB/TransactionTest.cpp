#include "TalvoDB/Transactions/Transaction.h"
#include "Bedrock/Api/Exceptions.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Document/DocumentEvents.h"
#include "TalvoDB/Document/DocumentScopes.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Failures/FailureMessage.h"
#include "TestModel/ModelFixture.h"

#include <gmock/gmock.h>
#include <random>

namespace tlv {
namespace {

using testing::ElementsAre;

class TransactionTest : public testing::Test {
protected:
    TransactionTest() { history.clearHistory(); }

    TransactionStatus set(double value, const char* name = "Set")
    {
        return document.edit([&] { element.setValue(value); }, name);
    }

    const TransactionIdentity here;
    TestDocument document;
    UndoMgr& history = document->getUndoMgr();
    TestElement& element = document.add(1.0);
};

TEST_F(TransactionTest, ChangesNeedAnOpenTransactionThatNothingForbids)
{
    EXPECT_THROW(element.setValue(2), InvalidOperationException);
    EXPECT_THROW(document->add<TestElement>(), InvalidOperationException);
    EXPECT_THROW(document->deleteElementAndChildren(element.getId()), InvalidOperationException);
    {
        const Transaction transaction(here, document.get());
        const ForbidDocumentChangeSetter forbid(document.get(), "testing");
        EXPECT_THROW(element.setValue(2), InvalidOperationException);
    }
    document->setReadOnly(true);
    EXPECT_FALSE(Transaction(here, document.get()).hasStarted());
    EXPECT_EQ(element.value(), 1);
}

TEST_F(TransactionTest, OneThatChangedNothingLeavesNoStepAndKeepsRedo)
{
    set(2, "Raise");
    history.undo();
    const TransactionStatus status = document.edit([&] {
        element.setValue(5);
        element.setValue(1);
        document->deleteElementAndChildren(document->add<TestElement>().getId());
    });
    EXPECT_EQ(status, TransactionStatus::Committed);
    EXPECT_EQ(history.undoCount(), 0);
    EXPECT_EQ(history.redoName(), "Raise");
    set(3);
    EXPECT_EQ(history.redoCount(), 0);
}

TEST_F(TransactionTest, AnOuterOneIsTransparentUntilItHasChangesOfItsOwn)
{
    Transaction outer(here, document.get(), "Outer");
    EXPECT_TRUE(history.isTransactionStateClean(true));
    EXPECT_FALSE(history.isTransactionStateClean(false));
    set(2, "Own step");
    element.setPinned(true);
    set(3, "Nested");
    EXPECT_FALSE(history.undo());
    outer.rollBack();

    EXPECT_EQ(element.value(), 2);
    EXPECT_FALSE(element.isPinned());
    EXPECT_EQ(history.undoCount(), 1);
    EXPECT_EQ(history.undoName(), "Own step");
}

TEST_F(TransactionTest, AnInnerOneOutlivesAnEmptyOuterOneAndAnyOneItsDocument)
{
    Transaction inner;
    document.edit([&] {
        inner.start(here, document.get(), "Drag");
        element.setValue(2);
    });
    EXPECT_EQ(inner.commit(), TransactionStatus::Committed);
    EXPECT_EQ(history.undoName(), "Drag");

    inner.start(here);
    TalvoApplication::get().closeDocument(*document);
    EXPECT_EQ(inner.commit(), TransactionStatus::Error);
}

TEST_F(TransactionTest, AGroupBecomesOneStepOrLeavesNoTrace)
{
    set(2, "Before");
    set(9, "Undone");
    history.undo();
    {
        const TransactionGroup abandoned(here, document.get());
        set(3);
        EXPECT_FALSE(history.undo(2));
    }
    EXPECT_EQ(element.value(), 2);
    EXPECT_EQ(history.redoName(), "Undone");

    TransactionGroup group(here, document.get());
    set(3, "First");
    set(4, "Second");
    group.assimilate();
    EXPECT_EQ(history.undoName(), "First");
    history.undo();
    EXPECT_EQ(element.value(), 2);
    EXPECT_EQ(history.undoName(), "Before");
    EXPECT_EQ(history.undoName(1), "");
}

TEST_F(TransactionTest, FailuresAreShownHoweverItEndsAndDecideTheCommit)
{
    struct Case {
        FailureSeverity severity;
        bool commit, proceed;
        TransactionStatus expected;
    };
    for (const Case& c : {Case{FailureSeverity::Warning, true, false, TransactionStatus::RolledBack},
                          Case{FailureSeverity::Warning, false, true, TransactionStatus::RolledBack},
                          Case{FailureSeverity::Error, true, true, TransactionStatus::RolledBack},
                          Case{FailureSeverity::Warning, true, true, TransactionStatus::Committed}}) {
        FailureLog log;
        log.proceed = c.proceed;
        Transaction transaction(here, document.get());
        element.setValue(2);
        document->postFailure(FailureMessage({"Failure_CannotRegenerate", c.severity}));
        EXPECT_EQ(c.commit ? transaction.commit() : transaction.rollBack(), c.expected);
        EXPECT_EQ(log.shown.size(), 1U);
        EXPECT_EQ(element.value(), c.expected == TransactionStatus::Committed ? 2 : 1);
    }
}

TEST_F(TransactionTest, TheDocumentIsModifiedWheneverItDiffersFromTheSavedState)
{
    set(2);
    history.markSaved();
    EXPECT_FALSE(document->isModified());
    history.undo();
    EXPECT_TRUE(document->isModified());
    history.redo();
    EXPECT_FALSE(document->isModified());
    history.undo();
    set(3);
    EXPECT_TRUE(document->isModified());
}

TEST_F(TransactionTest, TheChangedEventTellsTheOperationAndTheIds)
{
    Arr<std::tuple<UndoOperation, std::size_t, std::size_t, std::size_t>> heard;
    const Connection observer = observe<DocumentChangedEventArgs>([&](const DocumentChangedEventArgs& event) {
        heard.emplace_back(event.operation, event.ids.added.size(), event.ids.modified.size(),
                           event.ids.deleted.size());
    });
    document.edit([&] { document->add<TestElement>().setValue(4), element.setValue(2); });
    history.undo();
    history.redo();
    {
        const Transaction abandoned(here, document.get());
        document->deleteElementAndChildren(element.getId());
    }
    using enum UndoOperation;
    EXPECT_THAT(heard, ElementsAre(std::tuple(TransactionCommitted, 1, 1, 0), std::tuple(TransactionUndone, 0, 1, 1),
                                   std::tuple(TransactionRedone, 1, 1, 0), std::tuple(TransactionRolledBack, 1, 0, 0)));
    EXPECT_EQ(document->getElement(element.getId()), &element);
}

/// Makes random edits inside randomly nested phases, and checks that each rollback restores the model.
class RandomEditor {
public:
    explicit RandomEditor(ADocument& document) : m_document(document) {}

    template <class Phase, class Keep>
    void runIn(Phase& phase, Keep keep, int depth)
    {
        const std::string before = modelSnapshot(m_document);
        if (depth == 0)
            m_document.add<TestElement>(); // so that all inside nests
        for (int steps = below(4); steps >= 0; --steps)
            step(depth);
        if (below(4) > 0) {
            ASSERT_EQ(keep(phase), TransactionStatus::Committed);
            return;
        }
        phase.rollBack();
        ASSERT_EQ(modelSnapshot(m_document), before);
    }

private:
    int below(int limit) { return static_cast<int>(m_random() % limit); }

    void step(int depth)
    {
        const int choice = depth < 3 ? below(8) : below(5);
        if (choice == 5) {
            SubTransaction part(&m_document);
            runIn(
                part, [](auto& open) { return open.commit(); }, depth + 1);
        } else if (choice == 6) {
            Transaction inner(TransactionIdentity(), &m_document);
            runIn(
                inner, [](auto& open) { return open.commit(); }, depth + 1);
        } else if (choice == 7) {
            TransactionGroup group(TransactionIdentity(), &m_document);
            runIn(
                group, [](auto& open) { return open.assimilate(); }, depth + 1);
        } else {
            edit(choice);
        }
    }

    void edit(int choice)
    {
        const Arr<ElementId> ids = m_document.idsOf<TestElement>();
        if (ids.size() < 5 || choice == 0) {
            m_document.add<TestElement>(below(9));
            return;
        }
        const int index = 1 + below(static_cast<int>(ids.size()) - 1);
        auto& element = *m_document.getElement<TestElement>(ids[index]);
        if (choice == 1)
            m_document.deleteElementAndChildren(element.getId());
        else if (choice == 2)
            element.setHostId(ids[below(index)]);
        else if (choice == 3)
            element.setLeader(ids[below(index)]);
        else
            element.setCategoryId(below(2) ? CAT_Walls : CAT_Doors);
    }

    ADocument& m_document;
    std::mt19937 m_random{7};
};

std::string snapshotWithIndexes(const ADocument& document)
{
    std::string text = modelSnapshot(document) + testing::PrintToString(document.elements().ofCategory(CAT_Walls));
    for (ElementId id : document.elements().all())
        text += testing::PrintToString(document.elements().dependentsOf(id));
    return text;
}

TEST_F(TransactionTest, RandomNestedEditsUndoAndRedoExactly)
{
    RandomEditor editor(*document);
    Arr<std::string> states{snapshotWithIndexes(*document)};
    for (int round = 0; round < 80 && !HasFailure(); ++round) {
        Transaction outer(here, document.get());
        editor.runIn(
            outer, [](auto& open) { return open.commit(); }, 0);
        if (history.undoCount() == std::ssize(states))
            states.push_back(snapshotWithIndexes(*document));
    }
    for (int pass = 0; pass < 2; ++pass) {
        while (history.undo())
            ASSERT_EQ(snapshotWithIndexes(*document), states.at(history.undoCount()));
        while (history.redo())
            ASSERT_EQ(snapshotWithIndexes(*document), states.at(history.undoCount()));
    }
}

} // namespace
} // namespace tlv

namespace tlv {
namespace {

constexpr FailureDefinitionId testWarning{"Failure_CannotRegenerate", FailureSeverity::Warning};
constexpr FailureDefinitionId testError{"Failure_CannotRegenerate", FailureSeverity::Error};

TEST_F(TransactionTest, ACommitTellsWhatHappenedOnTheWayInItsStatus)
{
    const FailureLog failures;
    const struct {
        const char* what;
        std::function<void(ADocument&, TestElement&)> change;
        int status;
    } cases[] = {
        {"a plain change", [](ADocument&, TestElement& e) { e.setValue(5); }, 0},
        {"an error", [](ADocument& d, TestElement&) { d.postFailure(FailureMessage(testError)); },
         CommitFlags::TurnedIntoRollback},
        {"an accepted warning",
         [](ADocument& d, TestElement& e) {
             e.setValue(6);
             d.postFailure(FailureMessage(testWarning));
         },
         CommitFlags::FailuresResolved},
        {"an addition", [](ADocument& d, TestElement&) { d.add<TestElement>(); }, 0},
    };
    for (const auto& [what, change, expected] : cases) {
        Transaction transaction(here, document.get(), what);
        change(*document, element);
        int status = -1;
        transaction.commitDeprecated(&status);
        EXPECT_EQ(status, expected) << what;
    }

    const ElementId doomed = document->idsOf<TestElement>().back();
    Transaction deletion(here, document.get(), "Delete");
    document->deleteElementAndChildren(doomed);
    int status = -1;
    EXPECT_EQ(deletion.commitDeprecated(&status), TransactionStatus::Committed);
    EXPECT_EQ(status, CommitFlags::DeletedElements);
}

} // namespace
} // namespace tlv

namespace tlv {
namespace {

TEST_F(TransactionTest, DeferredFailuresWaitUntilTheyArePosted)
{
    FailureLog failures;
    {
        const DeferErrorAndWarningPosting deferring;
        Transaction transaction(here, document.get(), "Warn");
        element.setValue(8);
        document->postFailure(FailureMessage(testWarning));
        EXPECT_EQ(transaction.commit(), TransactionStatus::Committed);
    }
    EXPECT_TRUE(failures.shown.empty());
    ASSERT_EQ(document->getDocFailure().getDeferred().size(), 1U);
    document->getDocFailure().postDeferredErrorsAndWarnings();
    EXPECT_EQ(failures.shown.size(), 1U);
    EXPECT_TRUE(document->getDocFailure().getDeferred().empty());
}

} // namespace
} // namespace tlv
