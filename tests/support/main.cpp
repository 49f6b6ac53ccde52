/*
 * Runs the tests with UTC as time zone and the home directory in a scratch folder. A listener
 * moves home and the options profile to a new folder as each test starts, and drops queued
 * functors as it ends. Warnings that reach the interceptor in main count as test failures.
 */
#include "Bedrock/Diagnostics/DbgWarnInfo.h"
#include "Bedrock/Events/MainThreadQueue.h"
#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Options/Options.h"
#include "TestBase/ScratchFolder.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace tlv {
namespace {

void makeHome(const ScratchFolder& home)
{
    setenv("HOME", home.path().c_str(), true);
    // These would take precedence over HOME and lead back to the user's real folders.
    for (const char* variable : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        unsetenv(variable);
    getOptionsForWrite()->useProfile(Profile(AutoName::configDirectory() / "Talvo.ini"));
}

/// Gives each test an empty home and an empty queue.
class FreshSurroundings : public testing::EmptyTestEventListener {
    // Emplacing destroys the previous test's folder object first.
    void OnTestStart(const testing::TestInfo&) override { makeHome(m_home.emplace()); }
    void OnTestEnd(const testing::TestInfo&) override { getMainThreadInfo().discardQueuedFunctors(); }

    std::optional<ScratchFolder> m_home;
};

bool failTest(const DbgWarnInfo& warning)
{
    // Non-fatal, so the test runs on after it.
    ADD_FAILURE() << warning.composeWarningMessage(DbgWarnMessageType::OneLine);
    return true;
}

} // namespace
} // namespace tlv

int main(int argc, char** argv)
{
    setenv("TZ", "UTC", true);
    // Serves whatever runs before the first OnTestStart, such as a suite's SetUpTestSuite.
    const tlv::ScratchFolder home;
    tlv::makeHome(home);
    const tlv::DbgWarnInterceptor unexpectedWarnings(tlv::failTest);

    testing::InitGoogleMock(&argc, argv);
    // GoogleTest takes ownership of the listener and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new tlv::FreshSurroundings);
    return RUN_ALL_TESTS();
}
