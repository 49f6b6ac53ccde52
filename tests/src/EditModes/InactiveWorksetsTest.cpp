/*
 * Follows the greying of inactive worksets through a ground plan as it is switched on, as the
 * active workset changes, as an element moves between worksets and as it is switched off. Each
 * step calls catchUp(), which updates the scene, takes the follower's news and adds it to the
 * marks; the faint elements are then compared with those that inactive() works out from the
 * worksets themselves.
 */
#include "PaintedMarks.h"
#include "ShellMFC/Canvas/EditModeFollower.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/ViewScene.h"
#include "TalvoDB/Worksharing/Worksets.h"
#include "TestApp/AppTest.h"

#include <gmock/gmock.h>

namespace tlv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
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
        // Elements move from the workset given to the one that is active. Furniture is therefore
        // made active first, and the wall's workset is made active again afterwards.
        worksets.moveElementsOutOfPartition(model.getElement(house.sofa)->fact(worksetId), {house.sofa});
        worksets.setActive(worksets.getPartitionIdOf(*model.getElement(house.southWall)));
    });
    ASSERT_EQ(worksets.getPartitionIdOf(*model.getElement(house.sofa)), furniture);

    const auto scene = ViewScene::of(*model.getElement<DBView>(house.groundPlan));
    EditModeFollower follower(model, *scene);
    PaintedMarks marks;
    EditModeAppearance latest;
    const auto catchUp = [&] {
        scene->update();
        latest = follower.takeNews();
        marks.take(latest);
    };
    // Those of another workset than the active one, and nothing that takes no part in modes.
    const auto inactive = [&] {
        Set<ElementId> faint;
        for (const auto& [id, entry] : scene->entries()) {
            const Element* element = model.getElement(id);
            // Asks for the active workset at each call, so the same lambda serves after every
            // switch.
            if (element && !element->isTransient() && worksets.getPartitionIdOf(*element) != worksets.getActive())
                faint.insert(id);
        }
        return faint;
    };
    // The sofa is in an inactive workset already, but greying is still off, so nothing is faint.
    catchUp();
    EXPECT_THAT(marks.faintIn(*scene), IsEmpty());

    command(Cmd::GrayInactiveWorksets);
    catchUp();
    EXPECT_TRUE(latest.isComplete);
    EXPECT_THAT(marks.faintIn(*scene), ElementsAre(house.sofa));
    // The sofa alone stands apart, so the rest is not named one by one.
    EXPECT_LT(namedCount(latest), scene->entries().size() / 2);

    // Another active workset greys the others.
    worksets.setActive(furniture);
    catchUp();
    EXPECT_EQ(marks.faintIn(*scene), inactive());
    EXPECT_THAT(marks.faintIn(*scene), Contains(house.southWall));
    // Now most of the plan is faint. The news stays short only if faint becomes the default and
    // the few others are named.
    EXPECT_LT(namedCount(latest), scene->entries().size() / 2);

    // An element that moves into the active workset is asked about alone.
    edit([&] {
        // Furniture is still active, so the east wall joins the sofa there and stops being faint.
        worksets.moveElementsOutOfPartition(worksets.getPartitionIdOf(*model.getElement(house.eastWall)),
                                            {house.eastWall});
    });
    catchUp();
    EXPECT_FALSE(latest.isComplete);
    EXPECT_EQ(marks.faintIn(*scene), inactive());
    EXPECT_THAT(marks.faintIn(*scene), Not(Contains(house.eastWall)));

    // The same command switches greying off again.
    command(Cmd::GrayInactiveWorksets);
    catchUp();
    EXPECT_TRUE(latest.isComplete);
    EXPECT_THAT(marks.faintIn(*scene), IsEmpty());
}

} // namespace
} // namespace tlv
