/*
 * Drives the family commands on a door of the sample house: its family opens as a document of its
 * own, its types go out to a text catalog, and an edited catalog comes back in. Answers to dialogs
 * are queued in the script before the command that asks for them. After editDoorFamily the active
 * document is the family and no longer the project, so document(), edit() and command() act on the
 * family until a view of the project is brought forward.
 */
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Resources/FamilyCommandIds.h"
#include "ShellMFC/Views/ManageViewWindows.h"
#include "TalvoDB/Families/FamilyBase.h"
#include "TalvoDB/Families/FamilySymbol.h"
#include "TestApp/AppTest.h"
#include "TestApp/DialogScript.h"
#include "TestBase/ScratchFolder.h"

namespace tlv {
namespace {

using testing::HasSubstr;

class FamilyCommandsTest : public AppTest {
protected:
    /// Opens the family of the front door for editing, and answers its document, which is now the active one.
    ADocument& editDoorFamily()
    {
        select({house.frontDoor});
        EXPECT_EQ(command(FamilyCmd::EditLoadedFamily), CommandOutcome::Done);
        return document();
    }

    // Opened while the fixture is built, so a test body starts with the house as the active
    // document, and the ids in here belong to that project alone.
    SampleHouse house = openSampleHouse();
    ScratchFolder folder;
    DialogScript dialogs;
};

TEST_F(FamilyCommandsTest, EditFamilyOpensTheFamilyOfTheSelectionOnceAndBothCommandsAgree)
{
    ADocument& project = document();
    EXPECT_FALSE(isEnabled(FamilyCmd::ImportTypes));
    EXPECT_FALSE(isEnabled(FamilyCmd::ExportTypes));
    EXPECT_FALSE(isEnabled(FamilyCmd::EditLoadedFamily));
    // Two elements picked together do not name one family, so the command stays off.
    select({house.frontDoor, house.sofa});
    EXPECT_FALSE(isEnabled(FamilyCmd::EditLoadedFamilyFromSelection));

    ADocument& family = editDoorFamily();
    ASSERT_NE(&family, &project);
    ASSERT_TRUE(family.isFamilyOwned());
    const FamilyBase* own = getOwnerFamilyBase(&family);
    ASSERT_NE(own, nullptr);
    // The door's id is good only in the project, so its type is looked up there and matched to the
    // family document by family name.
    const auto* door = project.getElement<FamilySymbol>(project.getElement(house.frontDoor)->getTypeId());
    EXPECT_EQ(own->getName(), door->getFamilyName());
    EXPECT_EQ(own->getSymbolIds().size(), FamilyBase::find(project, door->getFamilyName())->getSymbolIds().size());
    EXPECT_TRUE(isEnabled(FamilyCmd::ExportTypes));

    // Again, from the other command: the same document comes to the front.
    ManageViewWindows::instance().gotoDBView(project, house.groundPlan);
    // The selection goes to the active document, which is why the project's view has to be in
    // front before its door can be selected.
    select({house.frontDoor});
    EXPECT_EQ(command(FamilyCmd::EditLoadedFamilyFromSelection), CommandOutcome::Done);
    // Addresses are compared, so a second document with equal content would not pass.
    EXPECT_EQ(&document(), &family);

    // A locked family is not edited.
    ManageViewWindows::instance().gotoDBView(project, house.groundPlan);
    // The lock is set on the project's own record of the family, not in the family document that
    // is still open.
    edit([&] { FamilyBase::find(project, door->getFamilyName())->setLocked(true); });
    select({house.frontDoor});
    EXPECT_FALSE(isEnabled(FamilyCmd::EditLoadedFamily));
}

TEST_F(FamilyCommandsTest, TypesGoOutToACatalogAndComeBackEdited)
{
    ADocument& family = editDoorFamily();
    const FilePath catalog = folder / "Door.txt";
    dialogs.chooseFile(catalog.asAString());
    ASSERT_EQ(command(FamilyCmd::ExportTypes), CommandOutcome::Done);
    std::string text = *FileUtil::readFile(catalog);
    ASSERT_THAT(text, HasSubstr("Type,Width (mm),Height (mm)\n"));

    const FamilyBase& own = *getOwnerFamilyBase(&family);
    const std::size_t types = own.getSymbolIds().size();
    // The exported rows go back unchanged with one row after them, so the count grows by exactly
    // one. The row reads as the name Entrance 1200, then width 1200 and height 2300.
    FileUtil::memoryToFile(text + "Entrance 1200,1200,2300\n", catalog);
    dialogs.chooseFile(catalog.asAString());
    ASSERT_EQ(command(FamilyCmd::ImportTypes), CommandOutcome::Done);
    ASSERT_EQ(own.getSymbolIds().size(), types + 1);
    EXPECT_EQ(family.getElement(own.getSymbolIds().back())->getName(), AString("Entrance 1200"));
    EXPECT_EQ(undoName(), "Import Family Types");

    FileUtil::memoryToFile("Type,Width (mm)\nBroken,wide\n", catalog);
    dialogs.chooseFile(catalog.asAString()).press(ButtonId::Ok);
    command(FamilyCmd::ImportTypes);
    EXPECT_THAT(dialogs.last().text, HasSubstr("Line 2 of Door.txt"));
    EXPECT_EQ(own.getSymbolIds().size(), types + 1);

    // Cancelling either dialog changes nothing.
    dialogs.dismiss();
    EXPECT_EQ(command(FamilyCmd::ImportTypes), CommandOutcome::Done);
    EXPECT_EQ(own.getSymbolIds().size(), types + 1);
}

TEST_F(FamilyCommandsTest, AFamilyWithoutNamedParametersHasNothingToExport)
{
    ADocument& family = editDoorFamily();
    // Empty defaults leave the catalog no columns. The command stops with a message before it asks
    // for a file, so just the Ok is queued.
    edit([&] { getOwnerFamilyBase(&family)->setDefaultParams(FamilyParams()); });
    dialogs.press(ButtonId::Ok);
    command(FamilyCmd::ExportTypes);
    EXPECT_THAT(dialogs.last().text, HasSubstr("names no parameters"));
}

} // namespace
} // namespace tlv
