/*
 * Pins what becomes of a debug warning between dbgWarn and the user: it is counted, may be caught
 * by an interceptor, goes to the warning log, and is shown through the UI hook unless hidden or
 * silenced. The tests install scoped hooks, interceptors and logs, so each stage is undone when
 * its block ends. The last test covers the text dump, its indenting and its report of failed
 * writes.
 */
#include "Bedrock/Diagnostics/ADumpContext.h"
#include "Bedrock/Diagnostics/DiagnosticAntecedentSetter.h"
#include "Bedrock/Diagnostics/LogSummary.h"
#include "Bedrock/Files/TextFile.h"
#include "Bedrock/Journal/ManageJournals.h"
#include "TestBase/WarningLog.h"

#include <gmock/gmock.h>

namespace tlv {
namespace {

TEST(DbgWarn, IsShownUntilSilencedAndNeverOnTopOfAnother)
{
    // Static because the hook's lambda captures nothing; the reset below keeps a repeated run from
    // starting at the old count.
    static int timesShown;
    timesShown = 0;
    const UIIFunInstallation show(UIHook::dbgWarn, [](const AString&, const AString&, const AString&, const AString&,
                                                      int, const AString&, bool, DbgWarnSeverity) {
        // A warning raised from inside the hook is logged but not shown, otherwise this call would
        // recurse without end.
        dbgWarn("raised while showing");
        return ++timesShown < 2 ? DbgWarnAction::Ignore : DbgWarnAction::IgnoreAlways;
    });
    WarningLog log(WarningLog::Mode::PassOn);
    for (int i = 0; i < 4; ++i)
        dbgWarn("again");
    EXPECT_EQ(timesShown, 2);
    // The first two rounds log "again" and the nested warning, the last two only "again", since
    // IgnoreAlways stops the showing but not the logging: 2 + 2 + 1 + 1 = 6.
    EXPECT_THAT(log.take(), testing::SizeIs(6));
}

TEST(DbgWarn, SaysWhereItWasRaisedAndWhatLedToIt)
{
    std::string text;
    const DbgWarnInterceptor compose([&](const DbgWarnInfo& warning) {
        text = warning.composeWarningMessage().utf8();
        return true;
    });
    const DiagnosticAntecedentSetter activity("onCommand Undo");
    dbgWarn("Odd.");
    EXPECT_THAT(text, testing::MatchesRegex("Odd.*Line [0-9]+ of .*DiagnosticsTest.cpp.*During onCommand Undo"));
    EXPECT_DEATH(fatalAssert(false), "Assertion failed: line [0-9]+ of .*DiagnosticsTest.cpp");
}

TEST(DbgWarn, IsCountedEvenWhereItIsHiddenOrCaught)
{
    static int timesShown;
    timesShown = 0;
    const UIIFunInstallation show(UIHook::dbgWarn, [](const AString&, const AString&, const AString&, const AString&,
                                                      int, const AString&, bool, DbgWarnSeverity) {
        ++timesShown;
        return DbgWarnAction::Ignore;
    });
    WarningLog log(WarningLog::Mode::PassOn);
    // The counter is shared by the whole process, so only the difference counts.
    const int start = accessDBG_WARNING().getValue();
    dbgWarn("shown");
    {
        const Owner<WarningsHiddenScope> hidden = tempDisableAllWarningsKeepDumping(true);
        dbgWarn("hidden");
        FYI::reportError("a journal error");
    }
    EXPECT_FALSE(tempDisableAllWarningsKeepDumping(false));
    {
        const DbgWarnInterceptor caught([](const DbgWarnInfo&) { return true; });
        dbgWarn("caught");
    }
    // Shown, hidden, journal error and caught make 4, yet the log gets just the first two.
    EXPECT_EQ(accessDBG_WARNING().getValue() - start, 4);
    EXPECT_EQ(timesShown, 1);
    EXPECT_THAT(log.take(), testing::ElementsAre("shown", "hidden"));
    ManageJournals::instance().clearErrors();
}

TEST(ADumpContext, IndentsLinesAndReportsAFullDisk)
{
    ADumpContext dump;
    dump.printf("wall %d\n", 7);
    {
        const ADumpContext::IndentScope indent(dump);
        dump.write("a");
        // The indent goes in at a line's start only: "b" continues the line that "a" began, "c"
        // opens a new one.
        dump.write("b\nc\n");
    }
    EXPECT_EQ(dump.text(), "wall 7\n  ab\n  c\n");

    auto full = std::make_unique<FileUtil::TextFile>();
    // Linux lets this device be opened but fails its writes for lack of space, and the loss must
    // surface in Flush.
    ASSERT_TRUE(full->open("/dev/full", FileUtil::TextFile::Access::Write));
    ADumpContext lost(std::move(full));
    lost.write("text");
    EXPECT_FALSE(lost.Flush());
}

} // namespace
} // namespace tlv
