/*
 * Builds a sample house, changes it through transactions and checks what its views then draw. A
 * Drawing walks a view's scene and reduces it to one count and one sum per element, which makes
 * two states comparable with ==. The fixture compares scenes that were updated piece by piece with
 * scenes drawn afresh, after edits, after undo and after a switch of design option. Further tests
 * measure walls, move elements that carry one another and check parameters against their own
 * values. The last test uses a lattice of boxes and an observer to see which scene entries a small
 * edit redraws.
 */
#include "Samples/SampleHouse.h"
#include "DrawKernel/Nodes/GInstance.h"
#include "DrawKernel/Nodes/GVisitor.h"
#include "DrawKernel/View/GScene.h"
#include "Samples/Lattice.h"
#include "ShapeKit/Geometry.h"
#include "TalvoDB/Annotation/AnnotationType.h"
#include "TalvoDB/Annotation/IndependentTag.h"
#include "TalvoDB/Building/BuildingParams.h"
#include "TalvoDB/Building/Wall.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/DesignOptions/DesignOptionMgr.h"
#include "TalvoDB/Elements/ElementTransform.h"
#include "TalvoDB/Families/FamilyInstance.h"
#include "TalvoDB/Parameters/ParamTable.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Views/ViewScene.h"
#include "TestModel/ModelFixture.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

/// Sums up what a scene draws, and where, so that two scenes can be compared.
struct Drawing : GVisitor {
    // Per element, the number of nodes visited and a weighted sum of their box corners. An element
    // whose entry draws nothing still gets a key, with a count of 0.
    Map<ElementId, std::pair<int, double>> byElement;

    // Points m_current at the element's slot before each traversal, because enter() learns only
    // the node and not the element it belongs to.
    explicit Drawing(const DBView& view)
    {
        for (const auto& [id, entry] : view.getScene()->entries()) {
            m_current = &byElement[id];
            traverse(*entry.rep);
        }
    }

private:
    bool enter(const GNode& node, const GContext& context) override
    {
        // The box is taken in the coordinates of the scene, so an instance that moves changes the
        // sum even if the node it shows stays the same.
        const Outline box = node.outline().transformed(context.trf);
        ++m_current->first;
        // Each coordinate has its own weight, so shifts along different axes give different sums:
        // 1 along x adds 1 + 5 = 6, along y 2 + 7 = 9, along z 3 + 11 = 14. Empty boxes are
        // counted but add nothing to the sum.
        if (!box.isEmpty())
            m_current->second += box.min.dot({1, 2, 3}) + box.max.dot({5, 7, 11});
        return true;
    }

    std::pair<int, double>* m_current = nullptr;
};

// Ids go into a set, so the log tells which entries changed but not how often.
struct RedrawLog : GSceneObserver {
    Set<ElementId> ids;
    bool reset = false;

    void onEntryChanged(ElementId id, const GSceneEntry*, const GSceneEntry*) override { ids.insert(id); }
    void onSceneReset() override { reset = true; }
};

class House : public testing::Test {
protected:
    // The result is dereferenced unchecked, so the id must name an existing element of the given
    // class.
    template <class Class = Element>
    Class& get(ElementId id)
    {
        return *document->getElement<Class>(id);
    }

    XYZ locationOf(ElementId id) { return *get(id).getLocation(); }

    /// What has been kept up to date piece by piece must be what drawing everything again gives.
    void expectScenesCurrent()
    {
        // These drawings must be taken before anything is marked changed, or both sides of the
        // comparison would come from a fresh redraw.
        Arr<Drawing> kept;
        for (const ElementId view : document->getAllDBViews())
            kept.emplace_back(get<DBView>(view));
        for (const ElementId view : document->getAllDBViews())
            ViewScene::of(get<DBView>(view))->markAllChanged();
        // Walks kept in step with the views, which relies on getAllDBViews() giving the same order
        // in both loops.
        auto next = kept.begin();
        for (const ElementId view : document->getAllDBViews())
            EXPECT_TRUE(Drawing(get<DBView>(view)).byElement == next++->byElement) << get(view).getName();
    }

    TestDocument document;
    // Must stay declared after document, since members are initialised in that order and the house
    // is built into it.
    const SampleHouse house = buildSampleHouse(*document);
};

TEST_F(House, EachViewShowsWhatBelongsInIt)
{
    // The order here gives the columns of the strings below: "x-xxx-" for the south wall means
    // shown in the ground plan, site plan, 3D view and option view, but not in the upper plan or
    // on the sheet.
    const Arr<ElementId> views{house.groundPlan, house.upperPlan,  house.sitePlan,
                               house.view3d,     house.optionView, house.sheet};
    const std::pair<ElementId, std::string> expectations[] = {
        {house.southWall, "x-xxx-"}, {house.frontDoor, "x--xx-"},   {house.roof, "--xxx-"},
        {house.lawn, "--xxx-"},      {house.gridA, "xx----"},       {house.frontDoorTag, "x-----"},
        {house.pergola, "x-xx--"},   {house.verandaRoof, "----x-"}, {house.planViewport, "-----x"}};
    for (const auto& [element, expected] : expectations) {
        std::string shown;
        for (const ElementId view : views)
            shown += get<DBView>(view).isElementVisible(element) ? 'x' : '-';
        EXPECT_EQ(shown, expected) << get(element).getClassName();
    }

    // Until now the 3D view showed the pergola and not the veranda roof; editing the secondary
    // option swaps the two.
    DesignOptionMgr::of(*document).onStartOptionEdit(house.secondaryOption);
    EXPECT_TRUE(get<DBView>(house.view3d).isElementVisible(house.verandaRoof));
    EXPECT_FALSE(get<DBView>(house.view3d).isElementVisible(house.pergola));
}

TEST_F(House, ScenesFollowEveryKindOfChangeAndItsUndo)
{
    const auto set = [this](ElementId id, const ParamDef& parameter, double value) {
        EXPECT_EQ(get(id).setParam(parameter.getId(), value), Err::Success);
    };
    // The changes are stored as functions, so each runs inside its own transaction in the loop
    // below.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"wall height", [&] { set(house.southWall, Param::height, 2); }},
        {"wall type", [&] { set(get(house.southWall).getTypeId(), Param::thickness, 2); }},
        {"door type", [&] { set(get(house.frontDoor).getTypeId(), Param::width, 5); }},
        {"level", [&] { set(house.upperLevel, Param::elevation, 14); }},
        {"cut height", [&] { set(house.groundPlan, Param::cutHeight, 9); }},
        {"move wall",
         [&] {
             get(house.eastWall).move({3, 0, 0});
         }},
        {"move group",
         [&] {
             get(house.diningGroup).move({1, 1, 0});
         }},
        {"hide", [&] { get<DBView>(house.groundPlan).setCategoryHidden(CAT_Doors, true); }},
        {"delete wall", [&] { document->deleteElementAndChildren(house.southWall); }},
        {"delete door", [&] { document->deleteElementAndChildren(house.frontDoor); }},
        {"delete option", [&] { document->deleteElementAndChildren(house.primaryOption); }},
    };
    // The sheet alone serves as the witness, so a change added to the list must alter something
    // that the sheet draws.
    const Drawing original(get<DBView>(house.sheet));
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        // Stops the test on failure, because the undo below counts on this change being the latest
        // committed transaction.
        ASSERT_EQ(document.edit(change), TransactionStatus::Committed);
        EXPECT_FALSE(Drawing(get<DBView>(house.sheet)).byElement == original.byElement);
        expectScenesCurrent();
        document->getUndoMgr().undo();
        // Undo must bring back the very same sums, and it also gives the next change an unmodified
        // house to start from.
        EXPECT_TRUE(Drawing(get<DBView>(house.sheet)).byElement == original.byElement);
        expectScenesCurrent();
    }
}

TEST_F(House, EditingAnOptionRedrawsOnlyWhatOptionsDecide)
{
    document.edit([&] {
        // The sofa gets a tag in the ground plan and then joins the primary option, so the plan
        // holds an annotation whose element depends on options.
        const auto& type = get<AnnotationType>(get(house.frontDoorTag).getTypeId());
        document->add<IndependentTag>(type, house.groundPlan, house.sofa, XYZ{1, 0, 0});
        get(house.sofa).setDesignOptionId(house.primaryOption);
    });
    expectScenesCurrent();
    // Asks the view anew at each call; an equal pointer then shows that the wall's graphics were
    // not rebuilt.
    const auto wall = [&] { return get<DBView>(house.groundPlan).getGRep_Impl(house.southWall); };
    for (const ElementId option : {house.secondaryOption, ElementId()}) {
        const GRepPtr before = wall();
        DesignOptionMgr::of(*document).onStartOptionEdit(option);
        EXPECT_EQ(wall(), before);
        expectScenesCurrent();
    }
}

TEST_F(House, OpeningsCutTheirWallAndCornersAreMitred)
{
    const Wall& wall = get<Wall>(house.southWall);
    const double before = wall.getVolume();
    EXPECT_NEAR(before, wall.getArea() * wall.getThickness(), 1e-6);
    // The mitred corner takes the wall to 12.3 m. Once the east wall has moved away the length is
    // 12.15 m, shorter by 0.15 m.
    EXPECT_NEAR(wall.createSolid().outline().size().x, meters(12.3), 1e-6);

    document.edit([&] {
        document->deleteElementAndChildren(house.frontDoor);
        get(house.eastWall).move({3, 0, 0});
    });
    // The gain is just the door's opening, 1.1 × 2.3 × 0.3 = 0.759 cubic metres, so losing the
    // mitre must not change the volume.
    EXPECT_NEAR(wall.getVolume() - before, meters(1.1) * meters(2.3) * meters(0.3), 1e-6);
    EXPECT_NEAR(wall.createSolid().outline().size().x, meters(12.15), 1e-6);
    EXPECT_FALSE(document->isElementValid(house.frontDoorTag));
}

TEST_F(House, WhatIsCarriedMovesOnceAndADoorStaysInItsWall)
{
    const ElementId chair = document->elements().membersOf(house.diningGroup).back();
    // Carriers and what they carry are listed together: tag, door and wall, then chair and group.
    // Each must move by (2, -3, 0) once, not by (4, -6, 0).
    const Arr<ElementId> ids{house.frontDoorTag, house.frontDoor, house.southWall, chair, house.diningGroup};
    Map<ElementId, XYZ> before;
    for (const ElementId id : ids)
        before[id] = locationOf(id);
    const XYZ shift{2, -3, 0};
    document.edit([&] { transformElements(*document, ids, Trf::translation(shift)); });
    for (const ElementId id : ids)
        EXPECT_TRUE(vecAlmostEqual(locationOf(id), before[id] + shift)) << get(id).getClassName();

    Wall& wall = get<Wall>(house.southWall);
    const XYZ door = locationOf(house.frontDoor);
    // Moving only the wall's start must leave the door at its place in the model.
    document.edit([&] { wall.moveEnd(Wall::AtStart, wall.getLine().start - XYZ{4, 0, 0}); });
    EXPECT_TRUE(vecAlmostEqual(locationOf(house.frontDoor), door));

    // Far more than the wall allows: the 9 across it must be dropped, and the 500 along it held
    // back so that the opening still ends before the wall does.
    document.edit([&] { get(house.frontDoor).move({500, 9, 0}); });
    EXPECT_NEAR(locationOf(house.frontDoor).y, door.y, 1e-9);
    EXPECT_LT(get<FamilyInstance>(house.frontDoor).getOpening().max.x, wall.getLength());
}

TEST_F(House, EveryParameterHasANameAndTakesItsOwnValue)
{
    for (const ElementId id : document->elements().all()) {
        for (const ParamBinding& binding : get(id).parameters()) {
            const ParamDef& parameter = *binding.definition;
            EXPECT_FALSE(parameter.getName().empty());
            // A parameter that refuses the value it currently reports would fail here.
            EXPECT_TRUE(get(id).isValidParam(parameter.getId(), get(id).getParam(parameter.getId())))
                << get(id).getClassName() << " " << parameter.getName();
        }
    }
}

TEST(LatticeScene, SharesOneBoxAndRedrawsOnlyWhatChanged)
{
    const TestDocument document;
    const Lattice lattice = buildLattice(*document, 50);
    DBView& view = *document->getElement<DBView>(lattice.view);
    // Relies on the first node of a box's graphics being an instance, whose symbol is what the
    // boxes share.
    const auto symbolOf = [&](ElementId id) { return view.getGRep_Impl(id)->subNodes()[0]->as<GInstance>()->symbol(); };
    EXPECT_EQ(symbolOf(lattice.boxes.front()), symbolOf(lattice.boxes.back()));

    const std::shared_ptr<GScene> scene = view.getScene();
    RedrawLog log;
    // The log is declared after scene, so it is destroyed first, while the scene it observes is
    // still held.
    log.observe(scene.get());
    document.edit([&] {
        document->getElement(lattice.boxes[7])->move({0, 0, 1});
        // A new camera alone must not redraw any entry, so only the moved box may appear in the
        // log.
        view.setCamera({});
    });
    scene->update();
    EXPECT_EQ(log.ids, Set<ElementId>{lattice.boxes[7]});
    EXPECT_FALSE(log.reset);
}

} // namespace
} // namespace tlv
