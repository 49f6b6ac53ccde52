/*
 * Selects elements of the sample house and checks what the select-all filters add, keep or drop.
 * The fixture calls the shared filter manager directly for the whole project, while tests that
 * depend on the active view go through the commands. The in-project option goes with an empty view
 * id and the visible-in-view option with the id of a view; the manager refuses the opposite
 * pairings.
 */
#include "Bedrock/Diagnostics/DebugModes.h"
#include "Samples/SampleHouse.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Selection/Selection.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoUI/SelectAll/SelectAllFilterManager.h"
#include "TalvoUI/SelectAll/SelectAllFilters.h"
#include "TestApp/AppTest.h"
#include "TestBase/WarningLog.h"

#include <gmock/gmock.h>

namespace tlv {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class SelectAll : public AppTest {
protected:
    ElementId addOf(ElementId category)
    {
        auto& element = add();
        edit([&] { element.setCategoryId(category); });
        return element.getId();
    }

    bool canSelect() { return manager.canEnable(&document(), SelectAllOption::InProject, {}); }
    bool selectInProject() { return manager.select(&document(), SelectAllOption::InProject, {}); }

    const SampleHouse house = openSampleHouse();
    const SelectAllFilterManager& manager = getSelectAllFilterManager();
};

TEST_F(SelectAll, UnitesWhatTheFiltersFindAndDropsTheRest)
{
    const ElementId room = addOf(CAT_Rooms);
    const ElementId otherRoom = addOf(CAT_Rooms);
    const ElementId unhandled = addOf(CAT_Walls);

    // The room brings in the other room and the south wall the other three walls. The added
    // element is dropped although it has a wall category, so the category alone does not make a
    // filter accept it.
    select({room, unhandled, house.southWall});
    EXPECT_TRUE(selectInProject());
    EXPECT_THAT(selectedIds(), UnorderedElementsAre(room, otherRoom, house.southWall, house.eastWall, house.northWall,
                                                    house.westWall));
    EXPECT_FALSE(selectInProject());

    select({unhandled});
    EXPECT_FALSE(canSelect());
    // The result tells whether the selection changed, not whether anything was found: going from
    // one element to none gives true, while the repeated call above gave false.
    EXPECT_TRUE(selectInProject());
    EXPECT_TRUE(selection().isEmpty());
}

TEST_F(SelectAll, InAViewFindsOnlyWhatItShowsEvenForASeedThatItHides)
{
    // The hidden wall still works as a seed, but is missing from the result.
    edit([&] { view().setElementInvisible(house.eastWall, true); });
    select({house.eastWall});
    EXPECT_EQ(command(Cmd::SelectAlikeInView), CommandOutcome::Done);
    EXPECT_THAT(selectedIds(), UnorderedElementsAre(house.southWall, house.northWall, house.westWall));

    openView(house.upperPlan);
    select({house.sofa});
    EXPECT_FALSE(isEnabled(Cmd::SelectAlikeInView));
    EXPECT_TRUE(isEnabled(Cmd::SelectAlikeInProject));
}

TEST_F(SelectAll, SomeCategoriesAreOnlyForViewsAndSomeCanBeSwitchedOff)
{
    const SelectAllByCategoryFilter filter;
    const ElementId cloud = addOf(CAT_RevisionClouds);
    EXPECT_FALSE(filter.canEnable(&document(), cloud, SelectAllOption::InProject, {}));
    EXPECT_TRUE(filter.canEnable(&document(), cloud, SelectAllOption::VisibleInView, view().getId()));

    select({addOf(CAT_ShaftOpening)});
    DebugModes::DebugMode* mode = DebugModes::find("SelectAll_DisableAdditionalCategories");
    // The mode is found by name and outlives this test, so it has to be switched off again. EXPECT
    // rather than ASSERT in between lets that happen even after a failure.
    mode->set(true);
    EXPECT_FALSE(canSelect());
    mode->set(false);
    EXPECT_TRUE(canSelect());
}

TEST_F(SelectAll, AnOptionThatDoesNotFitTheViewChangesNothing)
{
    select({house.southWall});
    WarningLog log;
    // Each mismatched call logs one warning, hence two equal entries, and the selection stays as
    // it was.
    EXPECT_FALSE(manager.select(&document(), SelectAllOption::VisibleInView, {}));
    EXPECT_FALSE(manager.select(&document(), SelectAllOption::InProject, view().getId()));
    EXPECT_EQ(log.take(), Arr<std::string>(2, "Incompatible selection input arguments"));
    EXPECT_THAT(selectedIds(), ElementsAre(house.southWall));
}

} // namespace
} // namespace tlv
