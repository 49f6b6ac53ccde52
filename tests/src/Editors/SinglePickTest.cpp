#include "TestApp/AppTest.h"

#include "DrawKernel/Picks/PickFilter.h"
#include "ShapeKit/Lengths.h"
#include "SnagLib/GenericCandidate.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Document/APIAppInfo.h"
#include "TalvoDB/Families/FamilyInstance.h"
#include "TalvoDB/Families/FamilySymbol.h"
#include "TalvoUI/Editors/Pick/PickFilters.h"
#include "TalvoUI/Editors/SinglePick/ActivatePickEditor.h"
#include "TalvoUI/Editors/SinglePick/SingleElementPickEditor.h"

namespace tlv {
namespace {

/// Finds one given pick wherever the cursor is.
class PlantedPickEditor final : public SingleElementPickEditor {
public:
    template <class Out>
    PlantedPickEditor(Pick pick, Out* out) : SingleElementPickEditor(nullptr, out), m_pick(std::move(pick))
    {
    }

private:
    EditorResult addGenericCandidates(const XYZ&, const XYZ&, OwnerArr<GenericCandidate>* candidates) override
    {
        candidates->push_back(std::make_unique<Cand>(m_pick, GPick{}));
        return EditorResult::Continue;
    }

    Pick m_pick;
};

class SinglePicks : public AppTest {
protected:
    void request(PickType type) { activatePickEditor(result, type, "Show me", &document()); }

    static constexpr XYZ onEastWall{meters(12), 3, 0};
    static constexpr XYZ farOff{-500, -500, 0};

    const SampleHouse house = openSampleHouse();
    RtnVal result;
};

TEST_F(SinglePicks, TheFirstPressEndsAnElementPickWhetherOrNotItFindsOne)
{
    request(PickType::Element);
    moveTo(onEastWall);
    EXPECT_EQ(statusPrompt(), "Show me");
    click(onEastWall);
    EXPECT_EQ(result.element, house.eastWall);
    EXPECT_TRUE(editing().isIdle());
    EXPECT_TRUE(selectedIds().empty());

    XYZ point;
    startEditor(std::make_shared<SingleElementPickEditor>(std::make_unique<PickFilterByCategory>(CAT_Doors),
                                                          &result.element,
                                                          SingleElementPickOptions{.pointOut = &point}));
    click(onEastWall);
    EXPECT_FALSE(result.element.isValid());
    EXPECT_NEAR(point.x, onEastWall.x, 0.1);
    EXPECT_TRUE(editing().isIdle());
}

TEST_F(SinglePicks, OnlyWholeElementsCountAndLinkedOnesOnlyForThoseWhoAsk)
{
    const ElementId link = house.lawn;
    const ElementId inner(77);
    const struct {
        Pick pick;
        HostOrLinkElementId found;
    } cases[] = {
        {Pick(house.sofa), {house.sofa}},
        {Pick(house.sofa, 2), {}},
        {Pick::inLink(link, Pick(inner)), {link, {inner}}},
        {Pick::inLink(link, Pick(inner, 2)), {}},
    };
    for (const auto& [pick, found] : cases) {
        SCOPED_TRACE(pick.toString());
        HostOrLinkElementId either{house.roof};
        startEditor(std::make_shared<PlantedPickEditor>(pick, &either));
        click(farOff);
        EXPECT_EQ(either, found);

        startEditor(std::make_shared<PlantedPickEditor>(pick, &result.element));
        click(farOff);
        EXPECT_EQ(result.element, found.isInLink() ? ElementId() : found.hostElementId);
    }
}

TEST_F(SinglePicks, AnAddInsPickKeepsItsSelectionInSightAndBarsOtherCommands)
{
    const APICallDepthManager addIn;
    select({house.sofa});
    request(PickType::Element);
    EXPECT_TRUE(editing().getActiveEditor()->getSelectionToHilite(true)->contains(house.sofa));
    for (const PickType type : {PickType::Element, PickType::Edge, PickType::Face}) {
        request(type);
        EXPECT_FALSE(isEnabled(Cmd::ZoomToFit));
        key(Char::Escape);
        EXPECT_TRUE(editing().isIdle());
    }

    request(PickType{9});
    EXPECT_TRUE(editing().isIdle());

    document().service<APIAppInfo>().setAPIStatus(APIStatus::PickOperation);
    request(PickType::Box);
    drag({meters(8), meters(2.5), 0}, {meters(10.8), meters(3.6), 0});
    EXPECT_THAT(selectedIds(), testing::Contains(house.sofa));
}

TEST_F(SinglePicks, EdgesAndFacesComeAsCopiesInModelCoordinates)
{
    const XYZ place{300, 200, 0};
    const FamilySymbol& symbol = *document().getElement<FamilyInstance>(house.sofa)->getSymbol();
    const ElementId sofa = add<FamilyInstance>(symbol, house.groundLevel, place, 0.5).getId();

    // The pick goes on in another view, and over a press on nothing.
    request(PickType::Face);
    openView(house.view3d);
    lookAt(place, 20);
    click(farOff);
    click(place + XYZ{0, 0, 1});
    ASSERT_TRUE(result.face);

    const Loop& border = result.face->loops.front();
    const auto highest = std::ranges::max_element(border, {}, &XYZ::z);
    request(PickType::Curve);
    click(*highest);
    ASSERT_TRUE(result.edge);
    EXPECT_TRUE(editing().isIdle());

    edit([&] { document().deleteElementAndChildren(sofa); });
    EXPECT_LT(result.face->outline().center().distanceTo(place), 5);
    EXPECT_LT(result.edge->start.distanceTo(place), 5);
}

} // namespace
} // namespace tlv
