/*
 * Tests how transactions and transaction phases step aside for an interruption and come back
 * afterwards. The first test drives a handler that holds one real transaction. The other two put
 * LoggedPhase objects on a manager, and the last reads their shared log to see who was called and
 * in what order. Refused or failed calls leave warnings, whose number or text is checked as well.
 */
#include "TalvoDB/Document/ADocument.h"
#include "TalvoUI/InterruptionHandler/TransactionBasedInterruptionHandler.h"
#include "TalvoUI/InterruptionHandler/TransactionPhaseInterruptionManager.h"
#include "TestBase/WarningLog.h"
#include "TestModel/ModelFixture.h"

#include <gmock/gmock.h>

#include <utility>

namespace tlv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using PhaseType = TransactionPhaseInterruptionHandlerType;

// Several phases write to one log, so it shows the order across them. With willing false a phase
// refuses to stop and leaves no entry, because && then skips note().
struct LoggedPhase final : TransactionPhaseInterruptionHandler {
    LoggedPhase(int type, std::string& log) : TransactionPhaseInterruptionHandler(PhaseType(type)), log(log) {}

    bool mayInterrupt() const override { return true; }
    bool onInterruptionStarting() override { return willing && note("stop"); }
    bool onInterruptionCompleted() override { return note("start"); }
    // The log cannot be empty after the append, so this returns true and serves as the callback's
    // answer.
    bool note(const char* what) { return !(log += what + std::to_string(int(getPhaseType())) + " ").empty(); }

    std::string& log;
    bool willing = true;
};

TEST(Interruption, OnlyAnUntouchedTransactionStepsAsideAndAFailedRestartIsReported)
{
    const TestDocument document;
    WarningLog warnings;
    Transaction transaction(TransactionIdentity(), document.get(), "Tool");
    TransactionBasedInterruptionHandler handler(document.get(), &transaction);

    EXPECT_TRUE(handler.onInterruptionStarting());
    EXPECT_FALSE(transaction.hasStarted());
    EXPECT_TRUE(handler.onInterruptionCompleted());

    // With a change inside, the transaction may not be ended. The stop is refused, and the
    // completion has nothing to restart, which makes two warnings. The commit below shows that the
    // transaction survived under its name.
    document->add<TestElement>();
    EXPECT_FALSE(handler.onInterruptionStarting());
    EXPECT_FALSE(handler.onInterruptionCompleted());
    EXPECT_EQ(warnings.take().size(), 2u);
    transaction.commit();
    EXPECT_EQ(document->getUndoMgr().undoName(), "Tool");

    transaction.start(TransactionIdentity());
    EXPECT_TRUE(handler.onInterruptionStarting());
    // Set while the transaction is out of the way, so that it is the restart that fails.
    document->setReadOnly(true);
    EXPECT_FALSE(handler.onInterruptionCompleted());
    warnings.take();
}

TEST(Interruption, PhasesNestOnlyAsTransactionsDo)
{
    const Set<std::pair<int, int>> allowed{{2, 2}, {2, 3}, {3, 4}, {4, 4}};
    std::string log;
    for (int outerType = 0; outerType <= 4; ++outerType) {
        for (int innerType = 0; innerType <= 4; ++innerType) {
            WarningLog warnings;
            LoggedPhase outer(outerType, log), inner(innerType, log);
            TransactionPhaseInterruptionManager manager;
            const bool nests = allowed.contains({outerType, innerType});
            EXPECT_TRUE(manager.appendTransactionPhaseInterruptionHandler(&outer));
            // For outer 2 and inner 3 the inner phase is accepted, and removing the outer one from
            // under it is refused. For outer 3 and inner 2 the inner phase is refused, and the
            // outer one comes off at once. Either way one call fails, hence the single warning.
            EXPECT_EQ(manager.appendTransactionPhaseInterruptionHandler(&inner), nests);
            EXPECT_EQ(manager.removeTransactionPhaseInterruptionHandler(&outer), !nests);
            if (nests) {
                manager.removeTransactionPhaseInterruptionHandler(&inner);
                manager.removeTransactionPhaseInterruptionHandler(&outer);
            }
            EXPECT_EQ(warnings.take().size(), 1u);
        }
    }
}

TEST(Interruption, StopsInsideOutRestartsOutsideInAndUndoesAHalfStart)
{
    std::string log;
    WarningLog warnings;
    TransactionPhaseInterruptionManager manager;
    {
        LoggedPhase phases[] = {{2, log}, {3, log}, {4, log}};
        for (LoggedPhase& phase : phases)
            manager.appendTransactionPhaseInterruptionHandler(&phase);

        EXPECT_TRUE(manager.onInterruptionStarting());
        // No phase may leave between stop and restart. This attempt gives the first of the two
        // warnings taken below.
        EXPECT_FALSE(manager.removeTransactionPhaseInterruptionHandler(&phases[2]));
        EXPECT_TRUE(manager.onInterruptionCompleted());
        EXPECT_EQ(std::exchange(log, {}), "stop4 stop3 stop2 start2 start3 start4 ");

        // Type 4 has already stopped when type 3 refuses, so type 4 is started again and type 2 is
        // never asked.
        phases[1].willing = false;
        EXPECT_FALSE(manager.onInterruptionStarting());
        EXPECT_EQ(log, "stop4 start4 ");
        EXPECT_THAT(warnings.take(), ElementsAre(HasSubstr("already interrupting"), "Error in interruption"));
    }
    // The phases were destroyed without being removed, and the manager holds them weakly. It now
    // says that it may not interrupt, yet a start succeeds because nothing is left to stop.
    EXPECT_FALSE(manager.mayInterrupt());
    EXPECT_TRUE(manager.onInterruptionStarting());
    EXPECT_THAT(warnings.take(), testing::Each(HasSubstr("null weak pointer")));
}

} // namespace
} // namespace tlv
