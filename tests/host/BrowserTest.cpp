/*
 * Drives the project browser over the sample house and checks its rows, its selection and the
 * commands that act on them. The fixture opens the house before each test and finds rows by text
 * or by element. Tests choose a row, run a command, then look at the tree, the model or the next
 * enabled state. Many compare a snapshot of the model from before with one after an undo, to show
 * that a command is one whole step. Others hold a drag open, script the dialogs or replay recorded
 * selections.
 */
#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Hooks/ButtonId.h"
#include "Samples/SampleHouse.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Qt/QtText.h"
#include "TalvoDB/Elements/ElementType.h"
#include "TalvoDB/Links/TlxLinkSymbol.h"
#include "TalvoDB/Views/DBViewPlan.h"
#include "TalvoDB/Views/Viewer.h"
#include "TalvoDB/Worksharing/Worksets.h"
#include "TalvoHost/Browser/BrowserPanel.h"
#include "TestApp/AppTest.h"
#include "TestApp/DialogScript.h"
#include "TestBase/ScratchFolder.h"
#include "TestBase/TestJournal.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeView>
#include <gmock/gmock.h>

namespace tlv {
namespace {

class Browser : public AppTest {
protected:
    static BrowserPanel& panel() { return *BrowserPanel::instance(); }
    static QTreeView& widget() { return *panel().findChild<QTreeView*>(); }
    // The text must belong to a row of the present tree, as the result is not checked for null.
    // Callers fetch the row again after a change instead of keeping the reference, since a changed
    // model can bring a new tree.
    static const BrowserRow& row(const AString& text) { return *panel().tree().find(Arr<AString>{text}); }
    static QModelIndex indexOf(const AString& text)
    {
        return static_cast<BrowserModel*>(widget().model())->indexOf(&row(text));
    }

    // Gives the children in tree order, as in "Level 1, Level 2", so a comparison checks order as
    // well as content. A row without children gives an empty string.
    static std::string rowsUnder(const AString& text)
    {
        Arr<AString> texts;
        for (const auto& child : panel().tree().childrenOf(row(text)))
            texts.push_back(child->text);
        return AString::join(texts, ", ").utf8();
    }

    void choose(ElementId element)
    {
        // A failed assertion returns from this helper only: the panel is then not activated, but
        // the test that called it runs on.
        ASSERT_TRUE(panel().select(document(), element));
        panel().activate();
    }

    /// Into the editor that is open over a row.
    void typeName(const AString& name)
    {
        // Needs an open in-place editor. The Return key goes straight to that editor, so the
        // result does not depend on which window has the focus.
        auto* editor = widget().findChild<QLineEdit*>();
        ASSERT_TRUE(editor);
        editor->setText(toQString(name));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, {});
        QCoreApplication::sendEvent(editor, &enter);
        idle();
        idle();
    }

    Element& element(ElementId id) { return *document().getElement(id); }

    const SampleHouse house = openSampleHouse();
};

TEST_F(Browser, FollowsTheModelAndKeepsWhatIsSelectedAndUnfolded)
{
    // One row is unfolded and another folded, so that a rebuilt tree that simply unfolded or
    // folded everything would fail one of the two checks below.
    widget().expand(indexOf("Families"));
    widget().collapse(indexOf("3D Views"));
    widget().setCurrentIndex(indexOf("Site"));
    // The name tests the sorting: case is ignored and numbers count as numbers. By plain
    // characters, "level 10" would come after "Site" for its small l, and "Level 10" would come
    // before "Level 2".
    const ElementId tenth = add<DBViewPlan>("level 10", house.groundLevel).getId();
    EXPECT_THAT(rowsUnder("Floor Plans"), testing::EndsWith("Level 1, Level 2, level 10, Site"));
    EXPECT_TRUE(widget().isExpanded(indexOf("Families")));
    EXPECT_FALSE(widget().isExpanded(indexOf("3D Views")));
    EXPECT_EQ(widget().selectionModel()->selectedRows(), QModelIndexList{indexOf("Site")});

    choose(tenth);
    // Undoing the addition removes the very row that is selected, which leaves nothing to rename.
    command(Cmd::EditUndo);
    EXPECT_THAT(rowsUnder("Floor Plans"), testing::EndsWith("Level 2, Site"));
    EXPECT_FALSE(isEnabled(Cmd::BrowserRename));

    // Changing an instance reads nothing again.
    const BrowserTree* before = &panel().tree();
    edit([&] { element(house.sofa).move({1, 0, 0}); });
    EXPECT_EQ(&panel().tree(), before);

    choose(house.sitePlan);
    // The reference is taken before the other document opens, because view() then means a view of
    // that document.
    DBView& housePlan = view();
    openDocument();
    EXPECT_EQ(rowsUnder("Families"), "");
    openView(housePlan);
    // The selection belongs to the document: it is back when the house's view is, but the panel is
    // not made active by that.
    EXPECT_EQ(panel().selectedElements(document()), Arr<ElementId>{house.sitePlan});
    EXPECT_FALSE(panel().isActive());
}

TEST_F(Browser, AHiddenBrowserOffersNoContextMenu)
{
    openSampleHouse();
    ASSERT_TRUE(panel().isVisible());
    EXPECT_TRUE(isEnabled(Cmd::BrowserContextMenu));
    panel().setShown(false);
    EXPECT_FALSE(isEnabled(Cmd::BrowserContextMenu));
    EXPECT_FALSE(panel().showContextMenu());
    // Puts back the visibility that the test found at its start.
    panel().setShown(true);
}

TEST_F(Browser, FindingKeepsTheMatchesAndGivesWayToARowThatACommandShows)
{
    // The leading space and the mixed case must not matter. A match keeps the rows above it, here
    // Walls, and the rows below it, such as Partition 120, which does not contain the text itself.
    panel().lookFor(" BASIC w");
    EXPECT_EQ(rowsUnder("Families"), "Walls");
    EXPECT_THAT(rowsUnder("Basic Wall"), testing::HasSubstr("Partition 120"));
    EXPECT_TRUE(widget().isExpanded(indexOf("Basic Wall")));

    select({house.sofa});
    // The sofa's type is not among the matches, so it can only be shown if the search ends. What
    // the search had unfolded folds again, as the check on Walls shows.
    command(Cmd::FindInProjectBrowser);
    EXPECT_EQ(panel().selectedElements(document()), Arr<ElementId>{element(house.sofa).getTypeId()});
    EXPECT_TRUE(widget().isExpanded(indexOf("Sofa")));
    EXPECT_FALSE(widget().isExpanded(indexOf("Walls")));
}

TEST_F(Browser, RenamesInPlaceAndRefusesNamesThatWillNotDo)
{
    const std::string before = modelSnapshot(document());
    // Covers a name that another plan has, a blank one, one with a bar character, and a row,
    // Walls, that is a category and has no name of its own to change. The snapshot after the loop
    // shows that no refusal left a trace in the model.
    const std::pair<const char*, const char*> refused[] = {{"Site", "Level 1"},
                                                           {"Site", "  "},
                                                           {"Site", "a|b"},
                                                           {"Sofa", "Armchair"},
                                                           {"Partition 120", "Larch Boarding 300"},
                                                           {"Walls", "Fences"}};
    for (const auto& [text, name] : refused) {
        EXPECT_FALSE(panel().rename(row(text), name)) << text << " to " << name;
        EXPECT_FALSE(panel().message().empty());
    }
    EXPECT_EQ(modelSnapshot(document()), before);

    panel().selectRow(&row("Basic Wall"));
    command(Cmd::BrowserRename);
    // The spaces around the name are dropped. The family itself is renamed, so the type of the
    // hall wall reports the new name too.
    typeName(" Wall ");
    EXPECT_EQ(rowsUnder("Walls"), "Wall");
    EXPECT_EQ(element(house.hallWall).getType()->getFamilyName(), "Wall");
    // Compares row pointers, so the selection must be on the row of the present tree and not on
    // one that the rename replaced.
    EXPECT_EQ(panel().selectedRows(), Arr<const BrowserRow*>{&row("Wall")});
    command(Cmd::EditUndo);
    EXPECT_EQ(modelSnapshot(document()), before);
}

TEST_F(Browser, ADuplicatedViewHasItsOwnViewerAndDetailing)
{
    // Hidden before the copy is made, so that the last check on the sofa can tell whether the copy
    // took over the view's own visibility settings. The snapshot comes after this edit, as it is
    // what the deletion must lead back to.
    edit([&] { view().setElementInvisible(house.sofa, true); });
    const std::string before = modelSnapshot(document());
    const std::size_t details = document().elements().ownedByView(house.groundPlan).size();
    choose(house.groundPlan);
    command(Cmd::DuplicateView);
    EXPECT_EQ(view().getName(), "Level 1 Copy 1");
    // Duplicating opens the name editor by itself, so no rename command comes first.
    typeName("Furniture plan");

    EXPECT_EQ(view().getName(), "Furniture plan");
    EXPECT_EQ(view().getViewer()->getDBViewId(), view().getId());
    EXPECT_EQ(document().elements().ownedByView(view().getId()).size(), details);
    EXPECT_FALSE(view().isElementVisible(house.sofa));

    // The copy is still the selected row, so this deletes the copy and all that came with it.
    command(Cmd::BrowserDelete);
    EXPECT_EQ(modelSnapshot(document()), before);
}

TEST_F(Browser, ADeleteThatEndsADragLeavesWhatTheDragTookBackAlone)
{
    // A type copied inside the drag's transaction, as a command of its own would: ending the drag takes the copy
    // back before the delete.
    const std::string before = modelSnapshot(document());
    const XYZ onSouthWall{meters(7.4), meters(-0.15), 0};
    // No release follows, so the drag and its transaction stay open while the browser is used.
    press(onSouthWall);
    moveTo(onSouthWall + XYZ{0, -2, 0});
    const ElementId copy =
        document().getElement<ElementType>(element(house.southWall).getTypeId())->createIdenticalAndAdd(&document());
    choose(copy);
    ASSERT_TRUE(document().isElementValid(copy));
    ASSERT_EQ(panel().selectedElements(document()), Arr<ElementId>{copy});

    command(Cmd::BrowserDelete);
    EXPECT_FALSE(document().isElementValid(copy));
    // The wall that was being dragged is still selected: the command must not fall back on
    // deleting the model's selection once its own element is gone.
    EXPECT_EQ(selectedIds(), Arr<ElementId>{house.southWall});
    // No undo is run here. The model is as before because ending the drag took back both the move
    // and the copied type.
    EXPECT_EQ(modelSnapshot(document()), before);
}

TEST_F(Browser, ACommandThatChangesTheModelEndsADragFirst)
{
    // Run during a drag, a command would join the drag's open transaction, and the end of the drag would take its
    // change back or in with it. The drag ends first, with its move taken back, and the change is a step of its own.
    const XYZ onSouthWall{meters(7.4), meters(-0.15), 0};
    // Each command is paired with an element whose row enables it. The cases run in turn on one
    // house, so each must leave the model as it found it.
    const std::pair<CoreId, ElementId> cases[] = {
        {Cmd::DuplicateType, element(house.southWall).getTypeId()},
        {Cmd::RemoveFromSheet, house.groundPlan},
        {Cmd::BrowserDelete, house.sitePlan},
        {Cmd::DuplicateView, house.upperPlan},
    };
    for (const auto& [id, row] : cases) {
        const std::string before = modelSnapshot(document());
        press(onSouthWall);
        moveTo(onSouthWall + XYZ{0, -2, 0});
        choose(row);
        ASSERT_TRUE(isEnabled(id)) << id.value();
        command(id);
        EXPECT_TRUE(ManageEditing::instance().isIdle()) << id.value();
        // The command has to change something, or the undo check below would prove nothing.
        EXPECT_NE(modelSnapshot(document()), before) << id.value();
        command(Cmd::EditUndo);
        // A single undo must be enough. Had the wall's move been kept as a step of its own, the
        // wall would still stand two units off here.
        EXPECT_EQ(modelSnapshot(document()), before) << id.value();
    }
}

TEST_F(Browser, ViewCommandsActOnTheSelectedRow)
{
    choose(house.perspectiveView);
    command(Cmd::SelectCamera);
    // The camera is the viewer element of the perspective view. It shows only while it is
    // selected, so clearing the selection hides it again.
    const ElementId camera = document().getElement<DBView>(house.perspectiveView)->getViewer()->getId();
    EXPECT_EQ(selectedIds(), Arr<ElementId>{camera});
    EXPECT_TRUE(view().isElementVisible(camera));
    select({});
    EXPECT_FALSE(view().isElementVisible(camera));

    choose(house.cutawayView);
    command(Cmd::SelectSectionBox);
    EXPECT_EQ(view().getId(), house.cutawayView);
    EXPECT_EQ(selectedIds(), Arr<ElementId>{house.clipBox});

    choose(house.groundPlan);
    EXPECT_FALSE(isEnabled(Cmd::ConvertToStandAlone));
    // Removing the plan deletes its viewport, not the plan. With no viewport left, the command is
    // disabled.
    command(Cmd::RemoveFromSheet);
    EXPECT_FALSE(document().isElementValid(house.planViewport));
    EXPECT_FALSE(isEnabled(Cmd::RemoveFromSheet));

    choose(house.callout);
    // Once converted, the callout no longer depends on another view, so it outlives the deletion
    // of the upper plan below.
    command(Cmd::ConvertToStandAlone);
    choose(house.upperPlan);
    command(Cmd::Delete);
    EXPECT_FALSE(document().isElementValid(house.upperPlan));
    EXPECT_TRUE(document().isElementValid(house.callout));
}

TEST_F(Browser, CreatesInstancesOfATypeAndDeletesAFamilyOnlyIfTheUserAgrees)
{
    const ElementId sofaType = element(house.sofa).getTypeId();
    choose(element(house.frontDoor).getTypeId());
    EXPECT_FALSE(isEnabled(Cmd::CreateInstance));
    choose(sofaType);
    command(Cmd::CreateInstance);
    click({20, -10, 0});
    // Ends the placing of instances, which would otherwise go on taking clicks. The count of 2 is
    // the house's own sofa and the new one.
    command(Cmd::Modify);
    EXPECT_EQ(document().elements().ofType(sofaType).size(), 2u);

    FailureLog failures;
    select({house.southWall});
    panel().selectRow(&row("Sofa"));
    // The failure log stands in for the user's answer. A refusal must leave the sofa, and the
    // selection in the model, untouched.
    failures.proceed = false;
    command(Cmd::UnloadFamily);
    EXPECT_TRUE(document().isElementValid(house.sofa));
    EXPECT_EQ(selectedIds(), Arr<ElementId>{house.southWall});

    failures.proceed = true;
    // Goes by the browser's row, although the south wall is still selected in the model.
    command(Cmd::Delete);
    EXPECT_FALSE(document().isElementValid(house.sofa));
    EXPECT_THAT(rowsUnder("Furniture"), testing::Not(testing::HasSubstr("Sofa")));
}

TEST_F(Browser, LinkAndWorksetCommandsGoByTheFacts)
{
    auto& link = add<TlxLinkSymbol>("Neighbour");
    EXPECT_EQ(rowsUnder("Links"), "Neighbour");
    choose(link.getId());
    EXPECT_FALSE(isEnabled(Cmd::OpenLinkedFile));

    const ScratchFolder folder;
    folder.write("garbled.tlx", "no model");
    const AString model = (AutoName::installedDirectory() / "house.tlx").asAString();
    DialogScript dialogs;
    // The replies are used in order: agree, choose the garbled file, then dismiss the message
    // about it. The undo name below is still that of the added link, so the failed attempt made no
    // step.
    dialogs.press(ButtonId::Ok).chooseFile((folder / "garbled.tlx").asAString()).dismiss();
    command(Cmd::FindLink);
    EXPECT_EQ(dialogs.last().name, "TaskDialog_Link_Not_Openable");
    EXPECT_EQ(undoName(), "Add");
    dialogs.press(ButtonId::Ok).chooseFile(model);
    command(Cmd::FindLink);
    EXPECT_EQ(link.fact(linkFilePath), model);

    // Gives the link what the four commands below need, so that the kind of target document alone
    // decides whether they are enabled.
    edit([&] {
        link.setFact(linkIsWorkshared, true);
        link.setFact(linkHasUnsavedLocations, true);
    });
    for (const bool toContent : {false, true}) {
        edit([&] { link.setFact(linkIsToContentDocument, toContent); });
        for (const CoreId id :
             {Cmd::FindLink, Cmd::OpenLinkedFile, Cmd::ManageLinkedWorksets, Cmd::UpdateLinkSaveLocations})
            EXPECT_EQ(isEnabled(id), !toContent) << id.value();
    }

    EXPECT_FALSE(isEnabled(Cmd::MakeElementsEditable));
    document().setFact(worksharingEnabled, true);
    EXPECT_EQ(command(Cmd::MakeElementsEditable), CommandOutcome::Done);
    EXPECT_FALSE(isLockedByPartition(link));
    // Disabled again because the link can already be edited, while worksharing itself is still on.
    EXPECT_FALSE(isEnabled(Cmd::MakeElementsEditable));
}

TEST_F(Browser, TheWorksetsOfALinkedCentralModelCanBeManaged)
{
    auto& link = add<TlxLinkSymbol>("Neighbour");
    choose(link.getId());
    const struct {
        const char* path;
        bool shared;
    } cases[] = {{"next-door.tlx", false},
                 {"next-door.tlxc", true},
                 {"NEXT-DOOR.TLXC", true},
                 {"tserver://127.0.0.1:5432/projects/next_door", true},
                 {"next-door.tlxc.tlx", false}};
    // The path alone decides: the ending counts in either case, and a server address counts
    // without one. In the last case .tlxc is in the middle and the ending is .tlx, so it is not
    // shared.
    for (const auto& [path, shared] : cases) {
        edit([&] {
            link.setResourceReference(
                ExternalResourceReference::forLocalFile(BuiltInExternalResourceTypes::TalvoLink, AString(path)));
        });
        EXPECT_EQ(isEnabled(Cmd::ManageLinkedWorksets), shared) << path;
    }
}

// Two links to files of one name, in other folders, have rows that read alike. The replay selects the very row that the
// user selected, and a record whose element is not that row's is refused.
TEST_F(Browser, OfTwoRowsThatReadAlikeTheReplaySelectsTheOneThatTheUserSelected)
{
    const ElementId links[] = {add<TlxLinkSymbol>("next-door.tlxc").getId(),
                               add<TlxLinkSymbol>("next-door.tlxc").getId()};
    ASSERT_EQ(rowsUnder("Links"), "next-door.tlxc, next-door.tlxc");
    // The second link comes first in the list: a replay that took the first row with the right
    // text would fail on it.
    for (const ElementId chosen : {links[1], links[0]}) {
        std::string records;
        {
            const RecordedJournal journal;
            panel().selectRow(panel().tree().find(TreeItemData::of(&element(chosen))));
            records = journal.text();
        }
        // Moves the selection to the twin, so that the replay has to change it and cannot pass by
        // doing nothing.
        choose(chosen == links[0] ? links[1] : links[0]);
        EXPECT_THAT(replay(records), testing::IsEmpty());
        EXPECT_THAT(panel().selectedItems(document()), testing::ElementsAre(TreeItemData::of(&element(chosen))));
    }
    // The text fits two rows, but the id is the sofa's, so neither may be taken in its place.
    EXPECT_THAT(replay("BrowserSelect Links next-door.tlxc id=" + std::to_string(house.sofa.value()) + "\n"),
                testing::ElementsAre(testing::HasSubstr("shows no \"Links > next-door.tlxc\" of id")));
}

} // namespace
} // namespace tlv
