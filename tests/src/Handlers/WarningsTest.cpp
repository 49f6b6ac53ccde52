/*
 * Checks how warnings about the model appear, are shown in dialogs and go away again, for
 * overlapping walls, a door that its wall no longer holds, and identical instances in one place.
 * Warnings about walls and doors are read straight after an edit. Those about identical instances
 * are found by a worker, so a test that reads its list first calls waitForChecks. Answers to
 * dialogs are queued in the DialogScript before the command that opens them.
 */
#include "DrawKernel/View/GView.h"
#include "ShellMFC/Access/DLLAccess_TalvoUI.h"
#include "TalvoDB/Building/Wall.h"
#include "TalvoDB/Families/FamilyInstance.h"
#include "TalvoDB/Selection/Selection.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TalvoDB/Warnings/ADocWarnings.h"
#include "TalvoDB/Warnings/AsyncWarnings.h"
#include "TalvoDB/Warnings/ZevovEruRevorazo.h"
#include "TestApp/AppTest.h"
#include "TestApp/DialogScript.h"

namespace tlv {
namespace {

using testing::HasSubstr;
using testing::UnorderedElementsAre;

class Warnings : public AppTest {
protected:
    Wall& wall(ElementId id) { return *document().getElement<Wall>(id); }

    // Adds a wall with the type, level, line and height of the given one, so that the two overlap
    // along their whole length. Returns the id and not the wall, since the tests go on to delete
    // the copy and then ask about it.
    ElementId copyOf(ElementId id)
    {
        const Wall& original = wall(id);
        return add<Wall>(original.getTypeId(), original.getLevelId(), original.getLine(), original.getHeight()).getId();
    }

    // Acts on a pick of the subject, whatever is selected at the time.
    void run(CoreId id, ElementId subject)
    {
        const Pick pick(subject);
        std::shared_ptr<Editor> noEditor;
        DLLAccess_TalvoUI::getInstance()->onElementCommand(&window(), &pick, id, &noEditor);
        idle();
    }

    // Right-clicks at the element's location after selecting it alone, then searches the menu that
    // comes up. The element must have a location, and it stays selected afterwards.
    bool menuOffers(ElementId id, CoreId command)
    {
        const XYZ point = *document().getElement(id)->getLocation();
        select({id});
        for (const PopupMenuItem& item : rightClick(point)) {
            if (item.command == command)
                return true;
        }
        return false;
    }

    const SampleHouse house = openSampleHouse();
    DialogScript dialogs;
};

TEST_F(Warnings, OverlappingWallsAreListedShownAndDeletedInOneStep)
{
    // The house starts with nothing to review, so the command can only become enabled through the
    // walls added below.
    ASSERT_FALSE(isEnabled(Cmd::ReviewWarnings));
    const ElementId copy = copyOf(house.southWall);
    // Has the same line and height but stands on the upper level. It must neither share a warning
    // with the south wall nor be deleted along with the copy.
    const ElementId otherLevel = add<Wall>(wall(house.southWall).getTypeId(), house.upperLevel,
                                           wall(house.southWall).getLine(), wall(house.southWall).getHeight())
                                     .getId();
    const ModelWarning overlap{"IDS_WARNING_WALLS_OVERLAP", {house.southWall, copy}};
    ASSERT_THAT(ADocWarnings::of(document()).getWarnings(), testing::Contains(overlap));
    for (const ModelWarning& warning : ADocWarnings::of(document()).getWarnings())
        EXPECT_FALSE(warning.concerns(house.southWall) && warning.concerns(otherLevel));
    ASSERT_TRUE(isEnabled(Cmd::ReviewWarnings));

    // Show is expected to zoom in on the walls, which makes the height of the window in the model
    // smaller than this.
    const double heightBefore = view().getCurrentCamera().windowHeight;
    // Runs only when the command below opens the dialog. The warning is picked by the copy's id,
    // Show selects both walls it names, and Delete removes the copy.
    dialogs.answer([&](ADialog& dialog) {
        dialog.operate("warnings", AString::number(copy));
        dialog.operate("show");
        EXPECT_THAT(selectedIds(), UnorderedElementsAre(house.southWall, copy));
        dialog.operate("delete");
    });
    const int steps = document().getUndoMgr().undoCount();
    command(Cmd::ReviewWarnings);
    EXPECT_THAT(dialogs.last().text, HasSubstr("overlap"));
    EXPECT_LT(gView().camera().windowHeight, heightBefore);
    EXPECT_FALSE(document().isElementValid(copy));
    EXPECT_TRUE(document().isElementValid(otherLevel));
    EXPECT_EQ(document().getUndoMgr().undoCount(), steps + 1);
    EXPECT_THAT(ADocWarnings::of(document()).getWarnings(), testing::Not(testing::Contains(overlap)));

    // Undoing the deletion brings the copy back, and its warning must return with it.
    command(Cmd::Undo);
    EXPECT_THAT(ADocWarnings::of(document()).getWarnings(), testing::Contains(overlap));
}

TEST_F(Warnings, ShowSelectsOnlyThoseElementsOfAWarningThatAreStillThere)
{
    const ElementId copy = copyOf(house.southWall);
    // The warning is picked by the wall that remains. It names two walls, but only this one can
    // still be selected.
    dialogs.answer([&](ADialog& dialog) {
        dialog.operate("warnings", AString::number(house.southWall));
        dialog.operate("show");
        EXPECT_THAT(selectedIds(), UnorderedElementsAre(house.southWall));
        dialog.operate(ButtonId::Close);
    });
    // Within one edit the lists have not yet heard of the deletion, as when an earlier list's Delete ran.
    edit([&] {
        document().deleteElementAndChildren(copy);
        ADocWarnings::of(document()).showWarnings(document(), nullptr, false, false);
    });
    // The list is the one dialog that came up; the wall that is gone brings no further message.
    EXPECT_EQ(dialogs.names().size(), 1u);
}

TEST_F(Warnings, ADoorThatItsWallNoLongerHoldsOffersItsWarnings)
{
    EXPECT_FALSE(menuOffers(house.frontDoor, Cmd::ShowElementWarnings));
    const XYZ door = *document().getElement(house.frontDoor)->getLocation();

    // Measured from the wall's start to the door's location, so the shortened wall ends right at
    // that point and cannot hold the door's full width. A door 4 along a wall of 10 would leave a
    // wall of 4.
    const double doorDistance = (door - wall(house.southWall).getLine().start).length();
    edit([&] { wall(house.southWall).setLength(doorDistance); });
    ASSERT_TRUE(ZevovEruRevorazo::areZevovWarnings(document(), house.frontDoor));
    EXPECT_TRUE(menuOffers(house.frontDoor, Cmd::ShowElementWarnings));

    dialogs.press(ButtonId::Close);
    run(Cmd::ShowElementWarnings, house.frontDoor);
    EXPECT_THAT(dialogs.last().text, HasSubstr("too short"));

    // The wall gets its length back, and the door's warning must go without any further edit.
    command(Cmd::Undo);
    EXPECT_FALSE(ZevovEruRevorazo::areZevovWarnings(document(), house.frontDoor));
}

TEST_F(Warnings, IdenticalInstancesInOnePlaceAreFoundBesideTheWork)
{
    const auto& sofa = *document().getElement<FamilyInstance>(house.sofa);
    // The twin matches the sofa in symbol, level, place and rotation. Its height is given as an
    // offset from the level, so the z of the location is replaced by the sofa's base offset.
    const ElementId twin = add<FamilyInstance>(*sofa.getSymbol(), sofa.getLevelId(),
                                               XYZ(*sofa.getLocation()).withZ(sofa.getBaseOffset()), sofa.getRotation())
                               .getId();
    // The worker runs beside the test; reading its list before it is done could miss the twin.
    AsyncWarnings::waitForChecks();
    const auto warnings = AsyncWarnings::get(document());
    ASSERT_TRUE(warnings && warnings->hasWarningsFor(twin) && warnings->hasWarningsFor(house.sofa));
    EXPECT_TRUE(isEnabled(Cmd::ReviewWarnings));

    edit([&] { document().getElement<FamilyInstance>(twin)->transform(Trf::translation({3, 0, 0})); });
    AsyncWarnings::waitForChecks();
    // Read through the pointer obtained before the move, so the same list must have been brought
    // up to date.
    EXPECT_TRUE(warnings->isEmpty());
}

// Whether there are warnings to review follows the changes made, not how far the worker has got with them, which
// depends on the machine's load: a replay of the journal must find the command as the user did. Nothing here lets the
// application idle, where the worker's findings would otherwise come in.
TEST_F(Warnings, ReviewWarningsIsOfferedForIdenticalInstancesFromTheCommitThatMakesThem)
{
    const auto& sofa = *document().getElement<FamilyInstance>(house.sofa);
    // Runs a transaction directly instead of through edit, so that the command's state is asked
    // for right after the commit.
    const auto commit = [&](const std::function<void()>& change) {
        Transaction transaction(TransactionIdentity(), &document(), AString("Edit"));
        change();
        transaction.commit();
    };
    // Declared outside the first commit because the second one moves the same instance.
    ElementId twin;
    commit([&] {
        twin = document()
                   .add<FamilyInstance>(*sofa.getSymbol(), sofa.getLevelId(),
                                        XYZ(*sofa.getLocation()).withZ(sofa.getBaseOffset()), sofa.getRotation())
                   .getId();
    });
    EXPECT_TRUE(isEnabled(Cmd::ReviewWarnings));
    commit([&] { document().getElement<FamilyInstance>(twin)->transform(Trf::translation({3, 0, 0})); });
    EXPECT_FALSE(isEnabled(Cmd::ReviewWarnings));
}

TEST_F(Warnings, OfThreeIdenticalInstancesTheTwoLeftAreStillFoundWhicheverGoes)
{
    const auto& sofa = *document().getElement<FamilyInstance>(house.sofa);
    // Each call adds one more instance in the sofa's place.
    const auto twin = [&] {
        return add<FamilyInstance>(*sofa.getSymbol(), sofa.getLevelId(),
                                   XYZ(*sofa.getLocation()).withZ(sofa.getBaseOffset()), sofa.getRotation())
            .getId();
    };
    const ElementId second = twin();
    const ElementId third = twin();
    AsyncWarnings::waitForChecks();
    const auto warnings = AsyncWarnings::get(document());
    // Three instances in one place make one warning that names all three, not one for each of the
    // three pairs.
    ASSERT_EQ(warnings->getWarnings().size(), 1u);
    EXPECT_EQ(warnings->getWarnings().front().elements, (Arr<ElementId>{house.sofa, second, third}));

    // The least of them goes first, then one of those that stay moves away.
    edit([&] { document().deleteElementAndChildren(house.sofa); });
    AsyncWarnings::waitForChecks();
    ASSERT_EQ(warnings->getWarnings().size(), 1u);
    EXPECT_EQ(warnings->getWarnings().front().elements, (Arr<ElementId>{second, third}));

    // Moving the second away leaves the third alone in the old place, so no warning remains.
    edit([&] { document().getElement<FamilyInstance>(second)->transform(Trf::translation({3, 0, 0})); });
    AsyncWarnings::waitForChecks();
    EXPECT_TRUE(warnings->isEmpty());
    // The third moves by the same 3 along x and so lands on the second. The pair must be found
    // again in its new place.
    edit([&] { document().getElement<FamilyInstance>(third)->transform(Trf::translation({3, 0, 0})); });
    AsyncWarnings::waitForChecks();
    ASSERT_EQ(warnings->getWarnings().size(), 1u);
    EXPECT_EQ(warnings->getWarnings().front().elements, (Arr<ElementId>{second, third}));
}

} // namespace
} // namespace tlv
