/*
 * Checks where the Worksets command is offered and how closing a workset takes its elements out of
 * a view. Whether the sofa is there is judged both by the view's scene and by dragging a selection
 * window around it, so that drawing and picking must agree.
 */
#include "Bedrock/Resources/CommandIds.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/ViewScene.h"
#include "TalvoDB/Worksharing/Worksets.h"
#include "TestApp/AppTest.h"

#include <gmock/gmock.h>

namespace tlv {
namespace {

using testing::Contains;
using testing::Not;

using WorksetsCommand = AppTest;

TEST_F(WorksetsCommand, IsOfferedInProjectsAndNeverInFamilies)
{
    openSampleHouse();
    EXPECT_TRUE(isEnabled(Cmd::Worksets));
    // The callback turns the new document into a family before the command is asked about.
    openDocument([](ADocument& family) { family.setKind(DocumentKind::Family); });
    EXPECT_FALSE(isEnabled(Cmd::Worksets));
}

TEST_F(WorksetsCommand, WhatAClosedWorksetHoldsLeavesTheViewAndItsWindowUntilItOpensOrTheModelStopsSharing)
{
    const SampleHouse house = openSampleHouse();
    openView(house.groundPlan);
    ADocument& model = document();
    model.setFact(worksharingEnabled, true);
    Worksets& worksets = model.service<Worksets>();
    const PartitionId shell = worksets.getPartitionIdOf(*model.getElement(house.sofa));
    PartitionId furniture = Worksets::defaultWorkset;
    edit([&] {
        // The move names only the workset to leave; the elements go to the active one. Furniture
        // is therefore active during the move, and the shell is made active again afterwards.
        furniture = worksets.create("Furniture");
        worksets.setActive(furniture);
        worksets.moveElementsOutOfPartition(shell, {house.sofa});
        worksets.setActive(shell);
    });
    ASSERT_EQ(worksets.getPartitionIdOf(*model.getElement(house.sofa)), furniture);

    const GSceneEntry* drawn = ViewScene::of(view())->find(house.sofa);
    ASSERT_TRUE(drawn);
    // Copied while the sofa is drawn, because the window must be dragged around the same place
    // once its scene entry is gone.
    const Outline around = drawn->outline();
    const XYZ margin{1, 1, 0};
    // A window from left to right takes what lies wholly inside it.
    const auto windowed = [&] {
        command(Cmd::Modify);
        drag(around.min - margin, around.max + margin);
        const Arr<ElementId> taken = selectedIds();
        // Clears the selection so that one trial cannot show up in the next.
        select({});
        return taken;
    };
    ASSERT_THAT(windowed(), Contains(house.sofa));

    // As the Worksets dialog closes and opens a workset: the model itself does not change.
    const auto openOrClose = [&](bool open) {
        open ? worksets.open(furniture) : worksets.close(furniture);
        model.updateAllViews(ViewUpdate::Everything);
    };
    openOrClose(false);
    EXPECT_FALSE(ViewScene::of(view())->find(house.sofa));
    EXPECT_THAT(windowed(), Not(Contains(house.sofa)));
    openOrClose(true);
    EXPECT_TRUE(ViewScene::of(view())->find(house.sofa));
    EXPECT_THAT(windowed(), Contains(house.sofa));

    openOrClose(false);
    EXPECT_FALSE(ViewScene::of(view())->find(house.sofa));
    // The workset is still closed and no update is asked for here: the end of sharing must bring
    // the sofa back by itself.
    model.setFact(worksharingEnabled, false);
    EXPECT_TRUE(ViewScene::of(view())->find(house.sofa)) << "A model that shares no more has no closed worksets.";
    EXPECT_THAT(windowed(), Contains(house.sofa));
}

} // namespace
} // namespace tlv
