/*
 * Checks what the worksharing debug commands write by reading the dump file back. SetUp plays two
 * users in one process by switching the Username profile entry, so that ben ends up holding the
 * south wall and ana the front door, with a request from cleo on the door. The tests then issue
 * commands and compare the text added since the last look, which dumped() tracks through the
 * offset in seen. Because that offset carries over from call to call, the order of commands and
 * looks matters.
 */
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Hooks/ButtonId.h"
#include "Bedrock/Options/Options.h"
#include "Bedrock/Resources/CommandIds.h"
#include "Samples/SampleHouse.h"
#include "StoreDB/Worksharing/WorksharingSession.h"
#include "StoreDB/Worksharing/WorksharingUtils.h"
#include "TalvoDB/Building/Wall.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Hooks/ModelHooks.h"
#include "TalvoDB/Parameters/CommonParams.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Worksharing/Worksets.h"
#include "TestApp/AppTest.h"
#include "TestApp/DialogScript.h"
#include "TestBase/ScratchFolder.h"

#include <gmock/gmock.h>

namespace tlv {
namespace {

using testing::HasSubstr;

/// Ana shares the house through a central file; Ben changes the south wall, sends it and takes it again; Ana holds
/// the front door, which Cleo has asked for.
class WorksharingDebugTest : public AppTest {
protected:
    void SetUp() override
    {
        // Points the local folder into the scratch folder before the house is shared and before
        // ben opens the central file.
        getOptionsForWrite()->writeProfileString("Worksharing", "LocalFolder", (folder / "local").asAString());
        becomeUser("ana");
        house = openSampleHouse();
        // Kept now, because a second document is opened for ben below.
        ana = &document();
        ASSERT_TRUE(WorksharingSession::makeWorkshared(*ana, central));

        // The first raise is synchronized, which makes ben the last to update the wall in central.
        // The second is committed but not sent, which leaves him its current owner. The tooltip
        // test expects his name in both places.
        becomeUser("ben");
        ADocument& ben = *WorksharingSession::openCentral(central).get();
        raiseSouthWall(ben);
        ASSERT_TRUE(WorksharingSession::of(ben)->synchronize({.comment = "raised"}));
        raiseSouthWall(ben);

        becomeUser("ana");
        // Ana's own view is opened again before her edit, as ben's copy was opened in between. The
        // edit then makes her the owner of the door.
        openView(*ana->getElement<DBView>(house.groundPlan));
        edit([&] { ana->getElement(house.frontDoor)->setParam(Param::comments.getId(), AString("oak")); });
        // The request goes straight into the store's table. Cleo never opens the model, so she is
        // missing from the users that the first test expects.
        WorksharingSession::of(*ana)->store()->connection().exec(
            "INSERT INTO {T:editing_requests} (element, username) VALUES (?, ?)",
            {house.frontDoor.value(), std::string("cleo")});
        // Comes last, so that nothing written during the set-up counts as news while seen is still
        // 0.
        command(Cmd::DebugNewWorksharingDumpFile);
    }

    static void becomeUser(const char* name) { getOptionsForWrite()->writeProfileString("General", "Username", name); }

    // Raises the wall by 1 in a transaction of its own. ASSERT_EQ returns from the function it
    // stands in, so this one has to stay void.
    void raiseSouthWall(ADocument& copy)
    {
        Transaction raise(TransactionIdentity(), &copy, "Raise");
        Wall& wall = *copy.getElement<Wall>(house.southWall);
        wall.setHeight(wall.getHeight() + 1);
        ASSERT_EQ(raise.commit(), TransactionStatus::Committed);
    }

    /// What the worksharing dump file has been given since the last look.
    std::string dumped()
    {
        // A missing file reads as empty text. With seen at 100 and 130 bytes in the file, the last
        // 30 are returned and seen becomes 130. The min() keeps substr from throwing when the file
        // is shorter than seen, so the test goes on after the failed expectation.
        const std::string all = FileUtil::readFile(WorksharingUtils::getWorksharingDumpFileName()).value_or("");
        EXPECT_GE(all.size(), seen) << "the dump file was truncated";
        std::string news = all.substr(std::min(seen, all.size()));
        seen = all.size();
        return news;
    }

    void selectAndIdle(const Arr<ElementId>& ids)
    {
        select(ids);
        idle();
    }

    // Declared before central, whose initializer builds its path from folder: members are
    // initialized in the order of declaration.
    ScratchFolder folder;
    CentralAddress central{(folder / "house.tlxc").native()};
    SampleHouse house;
    ADocument* ana = nullptr;
    std::size_t seen = 0;
    // Answers true whatever the arguments are.
    UIIFunInstallation<bool(const ModelPath&, ModelServerStates, bool)> stateHook{
        UIHook::handleModelServerStateError, [](const ModelPath&, ModelServerStates, bool) { return true; }};
};

TEST_F(WorksharingDebugTest, TheUsersAndThePendingRequestsAreAppendedToTheDumpFile)
{
    command(Cmd::DebugDumpWorksharingUsers);
    EXPECT_EQ(dumped(), "Dumping user info:\n"
                        "\tAll users listed in the user table:\n"
                        "\t\tana\n"
                        "\t\tben\n"
                        "\tThe current user has no worksharing display settings yet.\n"
                        "\n");
    // Only the new block comes back here, since the look above has already passed over the user
    // info.
    command(Cmd::DebugPendingEditingRequests);
    EXPECT_EQ(dumped(), "Pending Editing Request Count:\n\tCurrent user ana had 1\n\n");

    // A new file is named in the journal, and the next dump goes there.
    const FilePath first = WorksharingUtils::getWorksharingDumpFileName();
    command(Cmd::DebugNewWorksharingDumpFile);
    EXPECT_NE(WorksharingUtils::getWorksharingDumpFileName().native(), first.native());
    EXPECT_EQ(WorksharingUtils::getWorksharingDumpFileName().directory().native(), first.directory().native());
}

TEST_F(WorksharingDebugTest, WhileTheObserverIsOnEachSingleSelectionAppendsItsBlock)
{
    // The command is a toggle: this turns the observer on, and the same command at the end of the
    // test turns it off.
    command(Cmd::DebugWorksharingTooltipInfo);
    selectAndIdle({house.southWall});
    std::string text = dumped();
    EXPECT_THAT(text, HasSubstr("\n  Current Owner:             ben\n"
                                "  Created by:                ana\n"
                                "  Last Update in Central by: ben\n"
                                "  Requested by:              \n\n"));
    // This is the first look at the new file, so turning the observer on has written nothing ahead
    // of the heading.
    EXPECT_THAT(text, testing::StartsWith("Worksharing tooltip info for "));

    // Two elements, or none, write nothing; the door shows who asked for it.
    selectAndIdle({house.southWall, house.frontDoor});
    selectAndIdle({});
    EXPECT_EQ(dumped(), "");
    selectAndIdle({house.frontDoor});
    text = dumped();
    EXPECT_THAT(text, HasSubstr("  Current Owner:             ana\n"));
    EXPECT_THAT(text, HasSubstr("  Requested by:              cleo\n\n"));

    command(Cmd::DebugWorksharingTooltipInfo);
    selectAndIdle({house.southWall});
    EXPECT_EQ(dumped(), "");
}

TEST_F(WorksharingDebugTest, ElementsInAWorksetThatIsGoneAreCountedInTheMessage)
{
    // One press for each run of the command, as it shows a message even when it finds nothing.
    DialogScript dialogs;
    dialogs.press(ButtonId::Ok);
    dialogs.press(ButtonId::Ok);
    command(Cmd::DebugDumpInvalidWorksets);
    EXPECT_EQ(dialogs.last().text, "No element with invalid workset dumped.");
    // No workset of the house has the id 41, so the count goes from 0 to 1.
    edit([&] { ana->getElement(house.sofa)->setFact(worksetId, 41); });
    command(Cmd::DebugDumpInvalidWorksets);
    EXPECT_EQ(dialogs.last().text, "1 element(s) with invalid workset dumped.");
    EXPECT_THAT(dumped(), HasSubstr(AString::format("\t%I64d\t", house.sofa.value()).utf8()));
}

} // namespace
} // namespace tlv
