/*
 * Tests copying and pasting from the clipboard to the finished or abandoned paste. A paste stays
 * open as a mode in which the new elements form a temporary group, until it is finished or quit.
 * The helpers note the next free id before pasting, so pasted() can tell new elements from old
 * ones, and tests compare model snapshots to show that nothing else changed. Further tests cover
 * the edit mode inside a paste, pasting to another plan or document, and what is reported when
 * something can't be copied.
 */
#include "ModesTest.h"

#include "ShellMFC/Access/DLLAccess_TalvoUI.h"
#include "ShellMFC/Editing/PasteEditorCreationOptions.h"
#include "TalvoDB/Annotation/Grid.h"
#include "TalvoDB/Annotation/IndependentTag.h"
#include "TalvoDB/Building/Level.h"
#include "TalvoDB/Building/Wall.h"
#include "TalvoDB/Elements/WeakPointer.h"
#include "TalvoDB/Families/FamilyInstance.h"
#include "TalvoDB/Groups/ElementGroup.h"
#include "TalvoDB/Paste/CopyPasteFailures.h"
#include "TalvoDB/Views/DBViewPlan.h"
#include "TalvoUI/CopyPasteUI/CopyPasteUIUtil.h"

namespace tlv {
namespace {

class Paste : public ModesTest {
protected:
    void copy(const Arr<ElementId>& ids)
    {
        select(ids);
        ASSERT_EQ(command(Cmd::Copy), CommandOutcome::Done);
    }

    void pasteAt(const XYZ& point)
    {
        // Taken before the command runs, because new elements get ids from here on. Taken later,
        // it would miss some of them.
        firstNewId = ElementId(document().elements().nextId());
        ASSERT_EQ(command(Cmd::Paste), CommandOutcome::Done);
        click(point);
    }

    /// Two joined walls, south of the house.
    void pasteWalls()
    {
        copy({house.southWall, house.eastWall});
        pasteAt(at(6, -7));
    }

    template <class Class>
    Arr<const Class*> pasted()
    {
        Arr<const Class*> found;
        // Looks in the current document, so after another one is opened it finds the elements
        // pasted there. It counts whatever has been created since firstNewId was set, over several
        // pastes if there were any.
        for (const ElementId id : document().idsOf<Class>()) {
            if (id >= firstNewId)
                found.push_back(document().getElement<Class>(id));
        }
        return found;
    }

    /// Clear of its doors and windows.
    static XYZ pointOn(const Wall* wall) { return wall->getLine().evaluate(0.95); }
    PasteModeState state() { return document().getPasteModeState(); }

    ElementId firstNewId;
    // Initialized after the base class has opened the house and before the test body runs, so it
    // holds the untouched model.
    const std::string original = modelSnapshot(document());
};

TEST_F(Paste, CopiesHangTogetherAsTheirOriginalsDo)
{
    copy({house.southWall, house.eastWall, house.frontDoorTag, house.diningGroup, house.gridA});
    EXPECT_EQ(history().undoCount(), 0);
    pasteAt(at(6, -7));
    command(Cmd::FinishPaste);

    const auto& south = *document().getElement<Wall>(house.southWall);
    const Arr<const Wall*> walls = pasted<Wall>();
    ASSERT_EQ(walls.size(), 2u);
    // The shift is measured on the first wall; the tag and the group are then expected to have
    // moved by the same amount.
    const XYZ shift = *walls[0]->getLocation() - *south.getLocation();
    // The wall lies at y = 0 and the click at y = -7 m, yet it moves by more than 8 m, so the
    // click doesn't set the place of this wall itself.
    EXPECT_LT(shift.y, -meters(8));
    EXPECT_EQ(shift.z, 0);
    EXPECT_NEAR(walls[0]->getArea(), south.getArea(), 1e-6);
    // The copied walls are joined to each other, and the copy has no tie to the original west
    // wall, which wasn't copied.
    EXPECT_TRUE(document().elements().dependentsOf(walls[0]->getId()).contains(walls[1]->getId()));
    EXPECT_FALSE(document().elements().dependentsOf(house.westWall).contains(walls[0]->getId()));

    const IndependentTag& tag = *pasted<IndependentTag>().at(0);
    // Follows two links, from the tag to its door and from the door to its wall. Both have to lead
    // to copies and not to the originals.
    EXPECT_EQ(document().getElement(tag.getTaggedId())->getHostId(), walls[0]->getId());
    EXPECT_TRUE(vecAlmostEqual(*tag.getLocation(), *document().getElement(house.frontDoorTag)->getLocation() + shift));

    const auto& dining = *document().getElement<ElementGroup>(house.diningGroup);
    // Only the copied dining group counts. The temporary group of the paste is gone once it is
    // finished.
    ASSERT_EQ(pasted<ElementGroup>().size(), 1u);
    EXPECT_EQ(pasted<ElementGroup>()[0]->getMemberIds().size(), dining.getMemberIds().size());
    EXPECT_TRUE(vecAlmostEqual(*pasted<ElementGroup>()[0]->getLocation(), *dining.getLocation() + shift));
    // The copied grid gets a name of its own.
    EXPECT_EQ(pasted<Grid>().at(0)->getName(), "A.1");
}

TEST_F(Paste, FinishingLeavesOneUndoStepAndQuittingNone)
{
    // Each case names a way to end the paste, and keeps tells whether the walls stay. All cases
    // run on the same document, so each has to leave it as it found it.
    const struct {
        const char* way;
        std::function<void()> end;
        bool keeps;
    } cases[] = {
        {"Quit", [&] { command(Cmd::QuitPaste); }, false},
        {"Quit, opened but unchanged", [&] { command(Cmd::StartPasteEditMode), command(Cmd::QuitPasteEditMode); },
         false},
        {"Undo", [&] { command(Cmd::EditUndo); }, false},
        {"Finish", [&] { command(Cmd::FinishPaste); }, true},
        {"a click elsewhere", [&] { click(nowhere); }, true},
        {"another tool", [&] { command(Cmd::Offset), key(Char::Escape); }, true},
        {"Finish, opened", [&] { command(Cmd::StartPasteEditMode), command(Cmd::FinishPasteEditMode); }, true},
        {"Undo, Redo, Finish", [&] { command(Cmd::EditUndo), command(Cmd::EditRedo), command(Cmd::FinishPaste); },
         true},
    };
    for (const auto& [way, end, keeps] : cases) {
        SCOPED_TRACE(way);
        pasteWalls();
        EXPECT_EQ(modeTitle(), "Paste");
        EXPECT_THAT(selectedIds(), ElementsAre(document().getPasteModeGroupId()));
        end();
        EXPECT_EQ(modeTitle(), "");
        // The temporary group is gone in every case, whether its members stayed or not.
        EXPECT_THAT(pasted<ElementGroup>(), IsEmpty());
        EXPECT_EQ(pasted<Wall>().size(), keeps ? 2u : 0u);
        // Stops the test on a wrong count, as the undo below would otherwise take back the wrong
        // step and spoil the cases that follow.
        ASSERT_EQ(history().undoCount(), keeps ? 1 : 0);
        if (keeps) {
            EXPECT_EQ(undoName(), "Paste");
            const std::string finished = modelSnapshot(document());
            // Undo followed by redo has to rebuild exactly the finished model. The undo after that
            // clears the way for the next case.
            command(Cmd::EditUndo), command(Cmd::EditRedo);
            EXPECT_EQ(modelSnapshot(document()), finished);
            command(Cmd::EditUndo);
        }
        EXPECT_EQ(modelSnapshot(document()), original);
        EXPECT_FALSE(document().isModified());
    }
}

TEST_F(Paste, InItsEditModeOnlyPastedElementsArePickedAndFinishedOnesSurviveQuitting)
{
    pasteWalls();
    const Arr<const Wall*> walls = pasted<Wall>();
    command(Cmd::StartPasteEditMode);
    EXPECT_EQ(modeTitle(), "Edit Paste");
    EXPECT_FALSE(isEnabled(Cmd::Paste));
    // The north wall is an original and no part of the paste, so the click picks nothing.
    click(onNorthWall);
    EXPECT_THAT(selectedIds(), IsEmpty());
    EXPECT_FALSE(isEnabled(Cmd::FinalizeSelectedPasted));
    command(Cmd::SelectAllPasted);
    // The two walls and their doors and windows, but not the temporary group.
    EXPECT_EQ(selectedIds().size(), 2 + pasted<FamilyInstance>().size());

    click(nowhere);
    click(pointOn(walls[0]));
    EXPECT_THAT(selectedIds(), ElementsAre(walls[0]->getId()));
    // Takes the selected wall out of the paste for good, so that quitting the rest no longer
    // removes it.
    command(Cmd::FinalizeSelectedPasted);

    // The answers are used in order. No keeps the edit mode open at the first quit, and Yes lets
    // the second one throw the rest away.
    dialogs.press(ButtonId::No).press(ButtonId::Yes);
    command(Cmd::QuitPasteEditMode);
    EXPECT_EQ(state(), PasteModeState::Editing);
    command(Cmd::QuitPasteEditMode);
    EXPECT_EQ(state(), PasteModeState::None);
    // Compared by address: the wall that stays is the same element as before and not a new copy.
    EXPECT_THAT(pasted<Wall>(), ElementsAre(walls[0]));
    // The finished wall kept its inserts, as many as its original has.
    EXPECT_EQ(pasted<FamilyInstance>().size(), document().elements().hostedBy(house.southWall).size());
    // Although the paste was quit, the wall finished before that leaves one step to undo.
    EXPECT_EQ(history().undoCount(), 1);
}

// The pasted group is what the mode edits: no pick tool may take it instead of the member that was clicked.
TEST_F(Paste, InItsEditModeEveryPickToolTakesTheMemberClickedAndNeverTheGroup)
{
    pasteWalls();
    const Wall& wall = *pasted<Wall>().at(0);
    command(Cmd::StartPasteEditMode);
    ASSERT_EQ(state(), PasteModeState::Editing);

    command(Cmd::DebugPickElement);
    dialogs.press(ButtonId::Ok);
    click(pointOn(&wall));
    // This tool reports its pick in a dialog instead of selecting it, so the id is read from the
    // dialog's text.
    EXPECT_THAT(dialogs.last().text, testing::HasSubstr(AString::format("element %d,", wall.getId()).utf8()));

    // Debug editors that pick into the selection, as the arrow does.
    for (const CoreId tool : {Cmd::DebugDrawTempGeometry, Cmd::DebugEditor}) {
        SCOPED_TRACE(tool.getCoreDescriptor().utf8());
        command(tool);
        ASSERT_FALSE(editing().isIdle());
        click(pointOn(&wall));
        EXPECT_THAT(selectedIds(), ElementsAre(wall.getId()));
        // Ends the tool and clears the selection, so the next tool can't pass on what this one
        // picked.
        command(Cmd::Cancel);
        click(nowhere);
    }
}

TEST_F(Paste, ItsCommandsDoNoHarmWithoutAPaste)
{
    WarningLog warnings;
    // Nothing is selected and the fixture has emptied the clipboard, so none of these commands has
    // anything to work on. Just one of them may warn.
    for (const CoreId id : {Cmd::QuitPaste, Cmd::QuitPasteEditMode, Cmd::FinishPaste, Cmd::FinishPasteEditMode,
                            Cmd::SelectAllPasted, Cmd::StartPasteEditMode, Cmd::Paste, Cmd::Copy})
        command(id);
    EXPECT_THAT(warnings.take(), ElementsAre("Can't enter PasteEditMode"));
    EXPECT_EQ(modelSnapshot(document()), original);
}

TEST_F(Paste, AWindowAloneGoesIntoTheWallThatIsClicked)
{
    copy({house.livingWindow});
    pasteAt(onNorthWall);
    const FamilyInstance& window = *pasted<FamilyInstance>().at(0);
    // The clicked wall becomes the window's host, and the window sits near the click along that
    // wall.
    EXPECT_EQ(window.getHostId(), house.northWall);
    EXPECT_NEAR(window.getLocation()->x, onNorthWall.x, 0.1);
}

TEST_F(Paste, AlignedToAnotherPlanTheElementsStandOnItsLevel)
{
    copy({house.hallWall, house.note});
    openView(house.view3d);
    // Pasting to the current view is refused in the 3D view and works in the plan opened next.
    EXPECT_FALSE(isEnabled(Cmd::PasteToCurrentView));
    openView(house.upperPlan);
    // This command needs no click and doesn't go through pasteAt(), so the first new id has to be
    // noted here.
    firstNewId = ElementId(document().elements().nextId());
    command(Cmd::PasteToCurrentView);

    const XYZ below = *document().getElement(house.hallWall)->getLocation();
    // The copy keeps its place in plan and rises by 3 m to the upper level.
    EXPECT_TRUE(vecAlmostEqual(*pasted<Wall>().at(0)->getLocation(), below + XYZ{0, 0, meters(3)}));
    EXPECT_EQ(pasted<FamilyInstance>().at(0)->getLevelId(), house.upperLevel);
    // The note belongs to a view and not to a level, so its copy has to be among the elements that
    // the upper plan owns.
    EXPECT_GE(document().elements().ownedByView(house.upperPlan).back(), firstNewId);
}

TEST_F(Paste, AnotherDocumentGetsTheTypesOnceAndNothingThatLacksItsHost)
{
    copy({house.hallWall, house.frontDoor, house.frontDoorTag});
    openDocument([](ADocument& other) {
        // The other document has just one level, at elevation 7, and a plan of it. The base
        // elevation checked below can only come from there.
        other.setActiveViewId(other.add<DBViewPlan>("Plan", other.add<Level>("Ground", 7).getId()).getId());
    });
    FailureLog failures;
    pasteAt({});
    // A second paste of the same contents. Both count in pasted(), since firstNewId dates from the
    // first.
    command(Cmd::PasteToCurrentView);
    command(Cmd::FinishPaste);

    ASSERT_EQ(failures.shown.size(), 2u);
    EXPECT_EQ(failures.shown[0].getFailureDefinitionId(), CopyPasteFailures::CannotPasteElements);
    // Two pastes make 2 walls and 4 instances, but the types are still there once: the second
    // paste reuses those the first one brought.
    EXPECT_EQ(pasted<Wall>().size(), 2u);
    EXPECT_EQ(pasted<HostType>().size(), 1u);
    EXPECT_EQ(pasted<ElementType>().size(), 2u);
    EXPECT_EQ(pasted<FamilyInstance>().size(), 4u);
    EXPECT_THAT(pasted<IndependentTag>(), IsEmpty());
    EXPECT_DOUBLE_EQ(pasted<Wall>()[0]->getBaseElevation(), 7);
    for (const Element* element : pasted<Element>()) {
        // A link that still held an id of the source document would point to nothing here or to a
        // wrong element, so every link of each new element is checked.
        for (const ElementLink& link : element->links())
            EXPECT_TRUE(document().isElementValid(link.target)) << element->getClassName();
    }
}

TEST_F(Paste, CopyingReportsWhatItLeavesOut)
{
    using namespace CopyPasteFailures;
    // With this fact a pick of the sofa's face copies the sofa. The wall lacks it, so a pick of
    // its face alone copies nothing and gives a warning.
    edit([&] { document().getElement(house.sofa)->setFact(copiedByItsParts, true); });
    const Pick wallFace(house.southWall, 1), sofaFace(house.sofa, 1),
        linked = Pick::inLink(house.roof, Pick(ElementId(5)));
    // The wall's face brings no warning when the whole wall is copied with it. A refused element
    // next to one that can be copied is reported while the copy succeeds, but the level on its own
    // makes the call not applicable.
    const struct {
        Arr<ElementId> ids;
        Arr<Pick> subpicks;
        Err err;
        bool copied;
        Arr<FailureDefinitionId> failures;
    } cases[] = {
        {{}, {}, Err::Success, false, {}},
        {{}, {sofaFace}, Err::Success, true, {}},
        {{}, {wallFace}, Err::Success, false, {CannotCopyIncompleteElementWarn}},
        {{house.southWall}, {wallFace}, Err::Success, true, {}},
        {{house.sofa}, {wallFace, linked}, Err::Success, true, {CannotCopyFromProjectAndLink}},
        {{house.sofa, house.planViewport}, {}, Err::Success, true, {CannotCopyElements}},
        {{house.groundLevel}, {}, Err::NotApplicable, false, {CannotCopyElements}},
    };
    for (int index = 0; const auto& c : cases) {
        SCOPED_TRACE(index++);
        FailureLog log;
        // Starts as the opposite of what is expected, so the check fails if the call doesn't write
        // it.
        bool copied = !c.copied;
        EXPECT_EQ(onCopyIds(&document(), &view(), ClipboardType::User, c.ids, true, &c.subpicks, &copied), c.err);
        EXPECT_EQ(copied, c.copied);
        // Compares the number of failures and their order as well as their ids.
        EXPECT_TRUE(std::ranges::equal(log.shown, c.failures, {}, &FailureMessage::getFailureDefinitionId));
    }

    WarningLog warnings;
    // Adding an element in this open transaction makes it dirty. Even the sofa, which was copied
    // above, is then refused with a warning.
    const Transaction dirty(TransactionIdentity(), &document());
    document().add<TestElement>();
    EXPECT_EQ(onCopyIds(&document(), &view(), ClipboardType::User, {house.sofa}, true, nullptr, nullptr), Err::Failure);
    EXPECT_THAT(warnings.take(), ElementsAre("Dirty transaction while yanking!"));
}

TEST_F(Paste, ContentsWithoutAHelperAreRefused)
{
    DLLAccess_TalvoUI& library = *DLLAccess_TalvoUI::getInstance();
    // A plain environment for which no helper is found. Each of the four calls gives its own sign
    // of refusal, false, null or Failure, and they leave four warnings in all.
    CuttingEnvironment unknown;
    Transaction transaction;
    WarningLog warnings;
    constexpr PasteAlignedMode mode = PasteAlignedMode::SamePlace;
    EXPECT_FALSE(library.cuttingEnvironmentCanPasteAligned(&unknown, mode));
    EXPECT_FALSE(library.cuttingEnvironmentCanPasteAlignedToView(&unknown, &document(), &view(), mode));
    EXPECT_EQ(library.cuttingEnvironmentCreatePasteEditor(&unknown, &document(), {}), nullptr);
    EXPECT_EQ(library.cuttingEnvironmentPasteAligned(&unknown, &document(), &transaction, mode, {}, &view(), nullptr,
                                                     ClipboardType::User, false, {}),
              Err::Failure);
    EXPECT_EQ(warnings.take().size(), 4u);
}

} // namespace
} // namespace tlv
