#include "Samples/SampleHouse.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Worksharing/Worksets.h"
#include "TestModel/ModelFixture.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

class TempViewModes : public testing::Test {
protected:
    DBView& view3d() { return *document->getElement<DBView>(house.view3d); }
    bool drawn(ElementId id) { return view3d().isElementVisible(id); }

    TestDocument document;
    const SampleHouse house = buildSampleHouse(*document);
};

TEST_F(TempViewModes, HidingAndIsolatingChangeTheSceneButNeitherUndoNorTheModel)
{
    ASSERT_TRUE(drawn(house.roof) && drawn(house.southWall));
    const std::string before = modelSnapshot(*document);
    const int steps = document->getUndoMgr().undoCount();

    view3d().hideElementTemporary(house.roof);
    EXPECT_FALSE(drawn(house.roof));
    EXPECT_TRUE(drawn(house.southWall));
    EXPECT_TRUE(view3d().isInTemporaryViewMode(TemporaryViewMode::TemporaryHideIsolate));
    EXPECT_TRUE(document->getElement<DBView>(house.groundPlan)->isElementVisible(house.southWall));

    view3d().isolateElementsTemporary({house.southWall, house.frontDoor});
    EXPECT_TRUE(drawn(house.southWall) && drawn(house.frontDoor));
    EXPECT_FALSE(drawn(house.roof) || drawn(house.northWall));

    view3d().resetTemporaryHideIsolate();
    EXPECT_TRUE(drawn(house.roof) && drawn(house.northWall));
    EXPECT_FALSE(view3d().isInTemporaryViewMode(TemporaryViewMode::TemporaryHideIsolate));
    EXPECT_EQ(modelSnapshot(*document), before);
    EXPECT_EQ(document->getUndoMgr().undoCount(), steps);
}

TEST_F(TempViewModes, EachModeIsReportedAndSwitchedOffOnItsOwn)
{
    DBView& view = view3d();
    ASSERT_TRUE(view.getActiveTempViewModes().empty());
    document.edit([&] {
        view.setRevealConstraintsMode(true);
        view.setFact(worksharingDisplayMode, WorksharingDisplayMode::Owners);
        view.getTemporaryViewModes()->setPreviewFamilyVisibility(PreviewFamilyVisibilityMode::Halftone);
    });
    view.hideElementTemporary(house.roof);
    EXPECT_EQ(view.getActiveTempViewModes(), getAllTempViewModes());

    for (const TemporaryViewMode mode : getAllTempViewModes()) {
        document.edit([&] { view.disableTemporaryViewMode(mode); });
        EXPECT_FALSE(view.isInTemporaryViewMode(mode)) << getNameForTempViewMode(mode).utf8();
    }
    EXPECT_TRUE(view.getActiveTempViewModes().empty());
    EXPECT_TRUE(drawn(house.roof));

    document->getUndoMgr().undo();
    EXPECT_TRUE(view.isInTemporaryViewMode(TemporaryViewMode::PreviewFamilyVisibility));
    EXPECT_FALSE(document->getElement<DBView>(house.sheet)->getTemporaryViewModes().has_value());
}

} // namespace
} // namespace tlv
