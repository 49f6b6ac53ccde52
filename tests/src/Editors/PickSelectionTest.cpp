#include "PickFixture.h"

#include "DrawKernel/Nodes/GRep.h"
#include "ShellMFC/Canvas/Canvas.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Categories/CategoryStyles.h"
#include "TalvoDB/Document/APIAppInfo.h"
#include "TalvoDB/Groups/ElementGroup.h"
#include "TalvoDB/Paste/PasteEditModeMgr.h"
#include "TalvoDB/Picking/PickRules.h"
#include "TalvoUI/Editors/Pick/PasteModeEnding.h"
#include "TalvoUI/Editors/Pick/SelectRect.h"
#include "TalvoUI/Editors/Pick/SelectRectEditor.h"
#include "TestBase/TestJournal.h"
#include "TestBase/WarningLog.h"

namespace tlv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Three strokes, which the tests call a, b and c, in a row.
class PickSelectionTest : public PickTest {
protected:
    static XYZ placeOf(char name) { return name == ' ' ? nowhere : XYZ{(name - 'a') * 10.0, 0, 0}; }

    Arr<ElementId> idsOf(std::string_view names) const
    {
        Arr<ElementId> ids;
        for (const char name : names)
            ids.push_back(strokes[static_cast<std::size_t>(name - 'a')]);
        return ids;
    }

    /// The strokes a and b and a new element, just pasted.
    ElementId paste()
    {
        ElementId group;
        const auto gather = [&] {
            group = document().add<ElementGroup>().getId();
            document().add<TestElement>().setGroupId(group);
            for (const ElementId id : idsOf("ab"))
                document().getElement(id)->setGroupId(group);
            document().setPasteMode(PasteModeState::Placed, group);
        };
        edit(gather, "Paste");
        select({group});
        return group;
    }

    const Arr<ElementId> strokes{addStroke(placeOf('a'), CAT_Walls), addStroke(placeOf('b'), CAT_Walls),
                                 addStroke(placeOf('c'), CAT_Doors)};
};

TEST_F(PickSelectionTest, AClickChangesTheSelectionAsModeAndKeysSay)
{
    using enum SelectionChange;
    constexpr SelectionMode keys = SelectionMode::ByModifierKeys;
    const struct {
        SelectionMode mode;
        const char* before;
        char clicked;
        unsigned modifiers;
        const char* after;
        Arr<SelectionChange> changes;
    } cases[] = {
        {keys, "", 'a', 0, "a", {Reset}},
        {keys, "a", 'a', 0, "a", {}},
        {keys, "ab", 'a', 0, "a", {Reset}},
        {keys, "a", ' ', 0, "", {Cleared}},
        {keys, "", ' ', 0, "", {}},
        {keys, "b", 'a', ctrl, "ba", {Added}},
        {keys, "a", 'a', ctrl, "a", {}},
        {keys, "a", ' ', ctrl, "a", {}},
        {keys, "ab", 'a', shift, "b", {Removed}},
        {keys, "b", 'a', ctrl | shift, "ba", {Added}},
        {keys, "ab", 'a', ctrl | shift, "b", {Removed}},
        {SelectionMode::Single, "b", 'a', ctrl, "a", {Reset}},
        {SelectionMode::Single, "b", ' ', 0, "", {Cleared}},
        {SelectionMode::Toggle, "b", 'a', 0, "ba", {Added}},
        {SelectionMode::Toggle, "ab", 'a', 0, "b", {Removed}},
        {SelectionMode::Toggle, "a", ' ', 0, "a", {}},
        {SelectionMode::ToggleOrClear, "a", ' ', 0, "", {Cleared}},
    };
    for (const bool pressAndDrag : {false, true}) {
        options().setDragOnSelection(pressAndDrag);
        for (int row = 0; const auto& [mode, before, clicked, modifiers, after, changes] : cases) {
            SCOPED_TRACE(testing::Message() << "row " << row++ << ", press and drag " << pressAndDrag);
            ProbePickEditor& editor = startProbe(mode);
            editor.selection.setSelectedElements(idsOf(before));
            click(placeOf(clicked), modifiers);
            EXPECT_EQ(editor.selection.getSelectedElements(), idsOf(after));
            EXPECT_EQ(editor.changes, changes);
        }
    }
}

TEST_F(PickSelectionTest, APressThatStraysBeyondThreeTolerancesIsNoClick)
{
    for (const auto& [strayed, selects] : {std::pair(1.5, true), std::pair(1.625, false)}) {
        ProbePickEditor& editor = startProbe();
        drag({-1, 0, 0}, {strayed - 1, 0, 0}, ctrl);
        EXPECT_EQ(editor.selection.size(), selects) << strayed;
    }
}

TEST_F(PickSelectionTest, AWindowEnclosesToTheRightAndCrossesToTheLeft)
{
    const XYZ left{-5, 5, 0};
    const XYZ withinB{10, -5, 0};
    const struct {
        const char* before;
        XYZ from, to;
        unsigned modifiers;
        const char* after;
    } cases[] = {
        {"c", left, withinB, 0, "a"},
        {"c", withinB, left, 0, "ab"},
        {"c", left, withinB, ctrl, "ca"},
        {"abc", withinB, left, shift, "c"},
        {"bc", withinB, left, ctrl | shift, "ca"},
    };
    for (const auto& [before, from, to, modifiers, after] : cases) {
        select(idsOf(before));
        drag(from, to, modifiers);
        EXPECT_EQ(selectedIds(), idsOf(after)) << before << " to " << after;
    }

    press(withinB, ctrl);
    moveTo({30, 5, 0}, ctrl);
    EXPECT_EQ(preHilited(), idsOf("c"));
    moveTo(left, ctrl);
    EXPECT_EQ(preHilited(), idsOf("ab"));
    key(Char::Escape);
    release(left, ctrl);
    EXPECT_EQ(selectedIds(), idsOf("ca"));
}

TEST_F(PickSelectionTest, TheWindowIsDrawnInTheDocumentsStylesOfItsCategories)
{
    const GStyle enclosing{.line = Color::rgb(0x112233), .lineWeight = 2};
    const GStyle crossing{.line = Color::rgb(0x445566), .pattern = LinePattern::Dotted};
    CategoryStyles::of(document()).setStyle(CAT_SysDragBox, enclosing);
    CategoryStyles::of(document()).setStyle(CAT_SysDragBoxInverted, crossing);
    const XYZ a{-5, 5, 0}, b{10, -5, 0};
    EXPECT_EQ(drawSelectRect(a, b, true, &gView(), &document())->style(), enclosing);
    EXPECT_EQ(drawSelectRect(a, b, false, &gView(), &document())->style(), crossing);
    EXPECT_NE(drawSelectRect(a, b, true, &gView(), nullptr)->style(), enclosing);
}

TEST_F(PickSelectionTest, AWindowForAnAddInWaitsForThePressAndAdds)
{
    const APICallDepthManager request;
    document().service<APIAppInfo>().setAPIStatus(APIStatus::PickOperation);
    Selection picked;
    picked.setSelectedElements(idsOf("c"));
    startEditor(std::make_shared<SelectRectEditor>(&picked, XYZ(), nullptr, PickBoxMode::Inside, nullptr, &document()));

    release(nowhere);
    EXPECT_FALSE(isEnabled(Cmd::Modify));
    EXPECT_TRUE(isEnabled(Cmd::Cancel));
    drag({10, -5, 0}, {-5, 5, 0});
    EXPECT_EQ(picked.getSelectedElements(), idsOf("ca"));
}

TEST_F(PickSelectionTest, AHookMayDestroyTheEditor)
{
    for (const char* hook : {"move", "expand", "selection", "drag", "command"}) {
        WarningLog warnings;
        moveTo(nowhere);
        ProbePickEditor& editor = startProbe();
        editor.diesIn = hook;
        const std::weak_ptr<Editor> watch = editor.weak_from_this();
        moveTo(placeOf('a'));
        key(Char::Tab);
        press(placeOf('a'));
        moveTo(nowhere);
        if (watch.expired())
            key(Char::Escape);
        release(nowhere);
        command(CoreId(64001));
        EXPECT_TRUE(watch.expired()) << hook;
        EXPECT_EQ(warnings.take().size(), hook == std::string_view("selection")) << hook;
    }
}

TEST_F(PickSelectionTest, ACommandAppliesToTheOnlySelectedElementRatherThanToTheCursor)
{
    ProbePickEditor& editor = startProbe();
    moveTo(placeOf('c'));
    for (const auto& [selected, meant] : {std::pair("", "c"), std::pair("a", "a"), std::pair("ab", "c")}) {
        editor.selection.setSelectedElements(idsOf(selected));
        EXPECT_EQ(editor.getCommandPick()->getElementId(), idsOf(meant).front()) << selected;
    }
}

TEST_F(PickSelectionTest, AReplayChecksWhatIsSelected)
{
    const AString a = AString::number(strokes[0]);
    EXPECT_THAT(replay(("Click 0 0 0\nCandidate " + a + "\nSelected Replace " + a + " Result=" + a).utf8()), IsEmpty());
    EXPECT_THAT(replay(("Click 10 0 0\nSelected Replace " + a + " Result=" + a).utf8()), ElementsAre(HasSubstr("3: ")));
}

TEST_F(PickSelectionTest, OldJournalsSelectAtThePressAndToggleByWindow)
{
    const auto errorsOf = [&](const char* records, const std::function<void()>& act) {
        PlayedJournal journal(records, "1.500");
        act();
        return journal.takeErrors();
    };
    EXPECT_THAT(errorsOf("Selection SEL_ADDED Walls\nSelection SEL_UNCHANGED other", [&] { click(placeOf('a')); }),
                IsEmpty());
    EXPECT_THAT(errorsOf("Selection SEL_ADDED Walls", [&] { click(placeOf('c'), ctrl); }),
                ElementsAre(HasSubstr("Doors")));
    EXPECT_EQ(selectedIds(), idsOf("ac"));
    EXPECT_THAT(errorsOf("Selection SEL_UNCHANGED Doors\nSelection SEL_REMOVED \"(no element)\"",
                         [&] { click(placeOf('c'), ctrl); }),
                IsEmpty());

    const auto window = [&] { drag({-5, 5, 0}, {30, -5, 0}, ctrl); };
    EXPECT_THAT(
        errorsOf(R"hint("Box Select" "1 before (DrawnElement)" "3 boxed" "2 after" "Doors 1,Walls 1")hint", window),
        IsEmpty());
    EXPECT_EQ(selectedIds(), idsOf("bc"));
    EXPECT_THAT(errorsOf(R"("Box Select" "1 before" "3 boxed" "2 after" "")", window),
                ElementsAre(HasSubstr("no count")));
}

TEST_F(PickSelectionTest, AClickElsewhereEndsAPasteAsOneUndoStep)
{
    const ElementId group = paste();
    click(placeOf('a'));
    command(Cmd::Cancel);
    EXPECT_THAT(selectedIds(), ElementsAre(group));

    click(nowhere);
    EXPECT_EQ(document().getPasteModeState(), PasteModeState::None);
    EXPECT_FALSE(document().getElement(strokes[0])->isElementGroupMember());
    EXPECT_THAT(selectedIds(), IsEmpty());
    EXPECT_EQ(undoName(), "Paste");
}

TEST_F(PickSelectionTest, APasteThatNeedsEditingIsOpenedInsteadOfEnded)
{
    const ElementId group = paste();
    edit([&] { document().getElement(group)->setFact(pasteNeedsEditing, true); });
    click(placeOf('c'));
    EXPECT_EQ(document().getPasteModeState(), PasteModeState::Editing);
    EXPECT_FALSE(selection().contains(idsOf("c").front()));
}

TEST_F(PickSelectionTest, AClickOnNothingClearsTheAlarmsOfRevealedConstraints)
{
    for (const auto& [revealed, place, cleared] :
         {std::tuple(false, ' ', false), std::tuple(true, 'a', false), std::tuple(true, ' ', true)}) {
        edit([&, revealed = revealed] { view().setFact(revealConstraintsMode, revealed); });
        window().canvas().setAlarmHiliting(std::make_unique<Selection>());
        click(placeOf(place));
        EXPECT_EQ(window().canvas().getAlarmHiliting() == nullptr, cleared) << revealed << place;
    }
}

TEST_F(PickSelectionTest, AWindowNeverSelectsWhatWasDeletedWhileItWasDrawn)
{
    click(placeOf('a'));
    press({-5, -5, 0}, ctrl);
    moveTo({15, 5, 0}, ctrl);
    edit([&] { document().deleteElementAndChildren(idsOf("b").front()); });
    release({15, 5, 0}, ctrl);
    EXPECT_EQ(selectedIds(), idsOf("a"));
}

TEST_F(PickSelectionTest, AWindowPassesOverTheMembersOfAGroupThatTheViewShows)
{
    ElementId group;
    edit(
        [&] {
            group = document().add<ElementGroup>().getId();
            for (const ElementId id : idsOf("ab"))
                document().getElement(id)->setGroupId(group);
        },
        "Group");
    ASSERT_TRUE(view().isElementVisible(group));
    drag({-5, 5, 0}, {25, -5, 0});
    EXPECT_THAT(selectedIds(), testing::AllOf(testing::Contains(idsOf("c").front()),
                                              testing::Not(testing::Contains(idsOf("a").front())),
                                              testing::Not(testing::Contains(idsOf("b").front()))));
}

TEST_F(PickSelectionTest, APasteThatCannotEndGoesOnWithItsGroupSelected)
{
    const ElementId group = paste();
    bool ended = true;
    EXPECT_EQ(endPasteEditModeIfApplicable(&document(), view().getId(), &gView(), &ended), Err::Success);
    EXPECT_FALSE(ended);

    document().setReadOnly(true);
    click(placeOf('c'));
    EXPECT_EQ(document().getPasteModeState(), PasteModeState::Placed);
    EXPECT_THAT(selectedIds(), ElementsAre(group));
}

} // namespace
} // namespace tlv
