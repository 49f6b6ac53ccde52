/*
 * Runs commands on views, types, hidden elements and surrogates, and checks when they are enabled
 * and what they change. command() leaves the handler to find its subject in the active view, the
 * selection or the browser, while run() hands it a picked element directly. ScriptedBrowser takes
 * the place of the project browser: a test sets its state beforehand and afterwards reads what a
 * command selected or began to rename. Dialog answers are queued before the command that needs
 * them and are used up in that order.
 */
#include "ShellMFC/Access/DLLAccess_TalvoUI.h"
#include "ShellMFC/Browser/ProjectBrowser.h"
#include "TalvoDB/Building/Wall.h"
#include "TalvoDB/Elements/ElementType.h"
#include "TalvoDB/Selection/Selection.h"
#include "TalvoDB/Views/Viewer.h"
#include "TalvoDB/Worksharing/Surrogate.h"
#include "TalvoDB/Worksharing/Worksets.h"
#include "TestApp/AppTest.h"
#include "TestApp/DialogScript.h"

namespace tlv {
namespace {

/// A browser whose state the test sets.
struct ScriptedBrowser final : ProjectBrowser {
    bool isVisible() const override { return visible; }
    bool isActive() const override { return active; }
    void activate() override { active = true; }
    void deactivate() override { active = false; }
    Arr<TreeItemData> selectedItems(const ADocument& document) const override
    {
        Arr<TreeItemData> items;
        for (const ElementId id : selected)
            items.push_back(TreeItemData::of(document.getElement(id)));
        return items;
    }
    // Everything but one id counts as listed, which lets a test make a single element impossible
    // to find.
    bool lists(const ADocument&, ElementId id) const override { return id != filteredOut; }
    // Replaces the whole selection. The result is true whatever the id, since a list of one is not
    // empty.
    bool select(const ADocument&, ElementId id) override { return !(selected = {id}).empty(); }
    // Needs a selection, so select() has to come first. The id kept here tells a test which
    // element the renaming was started for.
    void startRenamingSelection() override { renaming = selected.front(); }
    void setExpanded(Rows, bool) override {}
    bool showsViewPlacement() const override { return false; }
    void setShowsViewPlacement(bool) override {}

    bool visible = true;
    bool active = false;
    Arr<ElementId> selected;
    ElementId filteredOut;
    ElementId renaming;
};

class ViewAndTypeHandlers : public AppTest {
protected:
    Element& element(ElementId id) { return *document().getElement(id); }

    // The pick, not the selection, names the subject. The idle() call lets the application finish
    // its pending work before the test looks at the result.
    void run(CoreId id, ElementId subject)
    {
        const Pick pick(subject);
        std::shared_ptr<Editor> noEditor;
        DLLAccess_TalvoUI::getInstance()->onElementCommand(&window(), &pick, id, &noEditor);
        idle();
    }

    bool isEnabledFor(CoreId id, ElementId subject)
    {
        const Pick pick(subject);
        ActionUI ui;
        // False either when no handler takes the command or when one takes it and leaves it
        // disabled; the tests do not tell the two apart.
        return DLLAccess_TalvoUI::getInstance()->onUpdateElementCommand(&window(), &pick, id, &ui) && ui.isEnabled();
    }

    // Members are built in this order, so the sample house is open before the browser and the
    // dialog script exist.
    const SampleHouse house = openSampleHouse();
    ScriptedBrowser browser;
    DialogScript dialogs;
};

TEST_F(ViewAndTypeHandlers, TheBrowsersViewsOpenCloseAndLeadToTheirSheetAndParent)
{
    browser.active = true;
    browser.selected = {house.callout};
    // The callout is on no sheet, and its view is not open yet, so there is nothing to open or to
    // close.
    EXPECT_FALSE(isEnabled(Cmd::OpenSheet));
    EXPECT_FALSE(isEnabledFor(Cmd::CloseViewElement, house.callout));
    command(Cmd::OpenView);
    EXPECT_EQ(view().getId(), house.callout);

    run(Cmd::FindViewGenerator, house.callout);
    EXPECT_EQ(view().getId(), house.upperPlan);
    EXPECT_EQ(selectedIds(), Arr<ElementId>{document().getElement<DBView>(house.callout)->getViewer()->getId()});
    run(Cmd::CloseViewElement, house.callout);
    EXPECT_FALSE(contains(document().getOpenDBViews(), house.callout));

    // Set again, so that this step does not depend on what the view changes above did to the
    // browser's state.
    browser.active = true;
    browser.selected = {house.groundPlan};
    command(Cmd::OpenSheet);
    EXPECT_EQ(view().getId(), house.sheet);
}

TEST_F(ViewAndTypeHandlers, DeleteTakesTheBrowsersSelectionWhileThatIsActive)
{
    select({house.sofa});
    browser.active = true;
    // The sofa is selected in the view, but the active browser has nothing selected and it alone
    // decides.
    EXPECT_FALSE(isEnabled(Cmd::Delete));
    browser.selected = {house.sitePlan};
    command(Cmd::Delete);
    EXPECT_FALSE(document().isElementValid(house.sitePlan));
    EXPECT_TRUE(document().isElementValid(house.sofa));
}

TEST_F(ViewAndTypeHandlers, FindShowsTheActiveViewOrTheOneSelectedElementsTypeOrSaysWhyNot)
{
    command(Cmd::FindInProjectBrowser);
    EXPECT_EQ(browser.selected, Arr<ElementId>{house.groundPlan});
    EXPECT_TRUE(browser.active);

    browser.filteredOut = house.groundPlan;
    // The first answer is for the view that is filtered out just below, the second for the closed
    // browser at the end of the test.
    dialogs.press(ButtonId::Ok).press(ButtonId::Ok);
    command(Cmd::FindInProjectBrowser);

    select({house.sofa});
    command(Cmd::FindInProjectBrowser);
    EXPECT_EQ(browser.selected, Arr<ElementId>{element(house.sofa).getTypeId()});

    select({house.sofa, house.southWall});
    EXPECT_FALSE(isEnabled(Cmd::FindInProjectBrowser));
    // The two elements are still selected, yet the command now runs: a closed browser is reported
    // before the selection matters.
    browser.visible = false;
    command(Cmd::FindInProjectBrowser);
    EXPECT_THAT(dialogs.names(), testing::ElementsAre("TaskDialog_Project_Browser_Not_Find_Warning",
                                                      "TaskDialog_Project_Browser_Closed_Warning"));
}

TEST_F(ViewAndTypeHandlers, HidingConcernsOneViewAndFollowsUndo)
{
    const auto shows = [&](ElementId viewId) {
        return document().getElement<DBView>(viewId)->isElementVisible(house.sofa);
    };
    ASSERT_TRUE(shows(house.groundPlan));
    select({house.sofa});
    run(Cmd::HideElement, house.sofa);
    EXPECT_FALSE(shows(house.groundPlan));
    EXPECT_TRUE(shows(house.view3d));
    EXPECT_TRUE(selection().isEmpty());

    // Starting from hidden, each command must flip the state: unhiding shows the sofa, the first
    // undo hides it again, and the second undoes the hiding itself.
    for (const CoreId id : {Cmd::UnhideAll, Cmd::EditUndo, Cmd::EditUndo}) {
        const bool before = shows(house.groundPlan);
        command(id);
        EXPECT_NE(shows(house.groundPlan), before);
    }
}

TEST_F(ViewAndTypeHandlers, WorksharedViewsAreCheckedOutUnlessTakenAndRememberTheirDisplayMode)
{
    EXPECT_FALSE(isEnabledFor(Cmd::MakeViewEditable, house.sitePlan));
    document().setFact(worksharingEnabled, true);
    // Ties the view to workset 7, so that the owner set next decides whether the view can be
    // checked out.
    edit([&] { element(house.sitePlan).setFact(viewDetailWorksetId, 7); });
    document().service<Worksets>().setOwner(7, "somebody else");
    dialogs.press(ButtonId::Close);
    run(Cmd::MakeViewEditable, house.sitePlan);
    // Still enabled, because the refused attempt left the view as it was.
    EXPECT_TRUE(isEnabledFor(Cmd::MakeViewEditable, house.sitePlan));

    document().service<Worksets>().setOwner(7, "");
    run(Cmd::MakeViewWorksetEditable, house.sitePlan);
    // Disabled because it succeeded: an editable view has nothing left to check out.
    EXPECT_FALSE(isEnabledFor(Cmd::MakeViewEditable, house.sitePlan));

    // Neighbouring modes in this list differ, so a command without effect would leave the previous
    // mode standing and fail.
    for (const auto& [id, mode] : {std::pair{12386, 3}, {12389, 2}, {12385, 1}, {12390, 4}, {12384, 0}}) {
        command(CoreId(id));
        EXPECT_EQ(int(view().fact(worksharingDisplayMode)), mode);
    }
}

TEST_F(ViewAndTypeHandlers, DuplicatingWorksOnlyFromTheBrowserAndStartsTheRenaming)
{
    const ElementId type = element(house.sofa).getTypeId();
    run(Cmd::DuplicateType, type);
    EXPECT_EQ(undoName(), "");

    browser.active = true;
    run(Cmd::DuplicateType, type);
    EXPECT_EQ(undoName(), "Modify Type");
    // The id was set by startRenamingSelection(), so this shows that the copy was selected in the
    // browser and its renaming begun.
    ASSERT_TRUE(document().getElement<ElementType>(browser.renaming));
    EXPECT_NE(element(browser.renaming).getName(), element(type).getName());

    edit([&] { element(type).setFact(typeCannotBeCopied, true); });
    EXPECT_FALSE(isEnabledFor(Cmd::DuplicateType, type));
}

TEST_F(ViewAndTypeHandlers, EditTypeDuplicatesChangesAndAssignsAsOneStepOrLeavesNoTrace)
{
    const std::string before = modelSnapshot(document());
    const auto thickness = [&](ElementId id) { return document().getElement<Wall>(id)->getThickness(); };
    // Cancel goes first and must leave no trace, so the Ok round starts from the same model and
    // one snapshot serves both.
    for (const int button : {ButtonId::Cancel, ButtonId::Ok}) {
        dialogs.answer([&](ADialog& dialog) {
            EXPECT_EQ(dialog.control("type").itemCount(), 3) << "The wall types and no others.";
            dialog.operate("duplicate");
            EXPECT_TRUE(dialog.operateCell("parameters", "Thickness", 1, "thick"));
            dialog.operateCell("parameters", "Thickness", 1, "0.5 m");
            dialog.operate(button);
        });
        // The answers follow the type dialog's own steps. Duplicating asks for a name; Partition
        // 120 is taken, which takes one Ok, and Rampart is accepted at the second prompt. The last
        // Ok is for the thickness that is no length.
        for (const char* name : {"Partition 120", "Rampart"}) {
            dialogs.answer([name](ADialog& prompt) { prompt.operate("name", name) && prompt.operate(ButtonId::Ok); });
            dialogs.press(ButtonId::Ok); // That the name is taken; that "thick" is no length.
        }
        select({house.southWall});
        run(Cmd::EditType, house.southWall);
        EXPECT_EQ(modelSnapshot(document()) == before, button == ButtonId::Cancel);
        EXPECT_EQ(selectedIds(), Arr<ElementId>{house.southWall});
    }
    EXPECT_EQ(element(house.southWall).getType()->getName(), "Rampart");
    EXPECT_DOUBLE_EQ(thickness(house.southWall), meters(0.5));
    // The east wall keeps its 0.3 m, so the 0.5 m went to the duplicate and not to the type the
    // walls had before.
    EXPECT_DOUBLE_EQ(thickness(house.eastWall), meters(0.3));

    command(Cmd::EditUndo);
    EXPECT_TRUE(modelSnapshot(document()) == before);
}

TEST_F(ViewAndTypeHandlers, ASurrogateOpensItsWorksetAndThenPassesCommandsOn)
{
    const ElementId surrogate = add<Surrogate>(house.sofa).getId();
    // With the workset closed, the command on the surrogate must not reach the sofa. The same
    // command gets through once the workset is open.
    document().service<Worksets>().close(0);
    run(Cmd::HideElement, surrogate);
    EXPECT_TRUE(view().isElementVisible(house.sofa));

    run(Cmd::OpenElementWorkset, surrogate);
    EXPECT_FALSE(isEnabledFor(Cmd::OpenElementWorkset, surrogate));
    run(Cmd::HideElement, surrogate);
    EXPECT_FALSE(view().isElementVisible(house.sofa));

    dialogs.press(ButtonId::Ok);
    // An id that no element of the house is expected to have, so there is no workset to open and
    // the command has to say so.
    run(Cmd::OpenElementWorkset, add<Surrogate>(ElementId(999999)).getId());
    EXPECT_EQ(dialogs.last().name, "TaskDialog_Cannot_Open_Workset");
}

} // namespace
} // namespace tlv
