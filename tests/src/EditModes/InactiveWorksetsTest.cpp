#include "ShellMFC/Canvas/EditModeFollower.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/ViewScene.h"
#include "TalvoDB/Worksharing/Worksets.h"
#include "TestApp/AppTest.h"

#include <gmock/gmock.h>

namespace tlv {
namespace {

using testing::Contains;
using testing::Not;

class InactiveWorksets : public AppTest {};

TEST_F(InactiveWorksets, AreFaintWhileGreyingIsOnAndFollowTheActiveWorkset)
{
    const SampleHouse house = openSampleHouse();
    ADocument& model = document();
    model.setFact(worksharingEnabled, true);
    Worksets& worksets = model.service<Worksets>();
    PartitionId furniture = Worksets::defaultWorkset;
    edit([&] {
        worksets.create("Shell");
        furniture = worksets.create("Furniture");
        worksets.setActive(furniture);
        worksets.moveElementsOutOfPartition(model.getElement(house.sofa)->fact(worksetId), {house.sofa});
        worksets.setActive(worksets.getPartitionIdOf(*model.getElement(house.southWall)));
    });
    ASSERT_EQ(worksets.getPartitionIdOf(*model.getElement(house.sofa)), furniture);

    const auto scene = ViewScene::of(*model.getElement<DBView>(house.groundPlan));
    EditModeFollower follower(model, *scene);
    const auto news = [&] { return scene->update(), follower.takeNews(); };
    EXPECT_THAT(news().faint, Not(Contains(house.sofa)));

    command(Cmd::GrayInactiveWorksets);
    EditModeAppearance greyed = news();
    EXPECT_TRUE(greyed.isComplete);
    EXPECT_THAT(greyed.faint, Contains(house.sofa));
    EXPECT_THAT(greyed.faint, Not(Contains(house.southWall)));

    // Another active workset greys the others.
    worksets.setActive(furniture);
    greyed = news();
    EXPECT_THAT(greyed.faint, Contains(house.southWall));
    EXPECT_THAT(greyed.faint, Not(Contains(house.sofa)));

    command(Cmd::GrayInactiveWorksets);
    const EditModeAppearance plain = news();
    EXPECT_TRUE(plain.isComplete && plain.faint.empty());
}

} // namespace
} // namespace tlv
