/*
 * Checks that the help topics show the shipped pages in the help window, and that web pages either
 * launch or say that they cannot be opened. The window is reached through static functions and not
 * through the fixture, while the failures are read from the scripted dialogs.
 */
#include "Bedrock/Options/Options.h"
#include "ShellMFC/Dialogs/HelpWindow.h"
#include "TestApp/AppTest.h"
#include "TestApp/DialogScript.h"

namespace tlv {
namespace {

using testing::HasSubstr;

class HelpCommands : public AppTest {
protected:
    // The window belongs to no fixture, so it is closed here; otherwise a later test could find it
    // open with old text.
    ~HelpCommands() override { HelpWindow::close(); }

    DialogScript dialogs;
};

TEST_F(HelpCommands, TopicsOpenTheShippedPagesWithoutADocument)
{
    struct Case {
        CoreId command;
        const char* heading;
    };
    for (const auto& [command, heading] :
         {Case{Cmd::HelpFinder, "Talvo Help"}, Case{Cmd::HelpWhatsNew, "What's new"},
          Case{Cmd::HelpVideosBasics, "The basics"}, Case{Cmd::HelpVideosNew, "New features"},
          Case{Cmd::HelpVideosMore, "More to learn"}}) {
        // The loop variable hides the fixture's method of the same name, hence the explicit this.
        EXPECT_EQ(this->command(command), CommandOutcome::Done);
        EXPECT_TRUE(HelpWindow::isOpen());
        EXPECT_THAT(HelpWindow::shownText().utf8(), HasSubstr(heading));
    }
    HelpWindow::showTopic("Help_Nothing_Like_It");
    EXPECT_THAT(HelpWindow::shownText().utf8(), HasSubstr("\"Help_Nothing_Like_It\" is missing"));
}

TEST_F(HelpCommands, AWebPageWithoutAnAddressSaysThatItCannotBeOpened)
{
    for (const CoreId page : {Cmd::HelpSupport, Cmd::HelpWebPage, Cmd::HelpProduct}) {
        // No address is set for these pages, so the message comes up at once and needs its Ok
        // queued.
        dialogs.press(ButtonId::Ok);
        command(page);
        EXPECT_EQ(dialogs.last().name, "TaskDialog_Cannot_Open_Help");
    }
}

TEST_F(HelpCommands, AReplayTakesTheRecordedAnswerOfTheBrowser)
{
    getOptionsForWrite()->writeProfileString("Addresses", "Support", "https://support.example.org");
    EXPECT_THAT(replay("Command ID_HELP_SUPPORT\nLaunchURLAnswer 1\n"), testing::IsEmpty());
    // With the recorded answer 1 the page counts as launched and no dialog appears; the answer 0
    // below brings the message, which the replay reports as an error.
    EXPECT_TRUE(dialogs.shown().empty());

    const auto errors = replay("Command ID_HELP_SUPPORT\nLaunchURLAnswer 0\n");
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_THAT(errors.front(), HasSubstr("TaskDialog_Cannot_Open_Help"));
}

} // namespace
} // namespace tlv
