/*
 * Tests how viewports behave on a drawing sheet: snapping while dragged, how far and how often the
 * views they show are drawn, and where a view may be placed. The fixture opens a sample house,
 * makes its sheet active and keeps references to two viewports. Tests change the model through
 * `edit`, which commits and idles, and then read the same references again. Some cases drive the
 * mouse, others call the helper classes directly.
 */
#include "TestApp/AppTest.h"

#include "Bedrock/Hooks/ButtonId.h"
#include "DrawKernel/Nodes/GInstance.h"
#include "DrawKernel/Nodes/GRep.h"
#include "DrawKernel/Nodes/GViewPicture.h"
#include "ShapeKit/Lengths.h"
#include "ShellMFC/Sheets/OnSheetUIHelpers.h"
#include "TalvoDB/Annotation/TextNote.h"
#include "TalvoDB/Boxes/ModelClipBox.h"
#include "TalvoDB/Selection/TemporaryGraphicsInterface.h"
#include "TalvoDB/Views/DBViewSheet.h"
#include "TalvoDB/Views/ViewScene.h"
#include "TalvoDB/Views/Viewport.h"
#include "TalvoUI/UIHelpers/MoveHelperUI.h"
#include "TestApp/DialogScript.h"
#include "TestBase/WarningLog.h"

#include <gmock/gmock.h>

namespace tlv {
namespace {

using testing::ElementsAre;

class Sheets : public AppTest {
protected:
    // The members are initialised before this body, in the order declared: the house first, then
    // the viewports looked up from its ids. Opening the sheet last makes it what `view()` and the
    // mouse refer to.
    Sheets() { openView(house.sheet); }

    DBView& viewOf(ElementId id) { return *document().getElement<DBView>(id); }
    Viewport& viewportOf(ElementId view)
    {
        return *document().getElement<Viewport>(Viewport::getSheetViewportId(viewOf(view)));
    }

    const SampleHouse house = openSampleHouse();
    Viewport& ground = viewportOf(house.groundPlan);
    Viewport& upper = viewportOf(house.upperPlan);
};

TEST_F(Sheets, ADraggedViewportSnapsIntoLineWithAGuide)
{
    const auto guideCount = [] {
        Arr<GRepPtr> graphics;
        getTemporaryGraphicsInterface()->appendGRepsToDraw(true, graphics);
        return graphics.size();
    };
    // Puts the upper viewport 40 mm below the ground one wherever it started: y + (ground - y -
    // 40) is ground - 40.
    edit([&] { upper.move({0, ground.getOffset_().y - upper.getOffset_().y - millimeters(40), 0}); });
    const XYZ held = upper.getBoxOutline().center();

    press(held);
    moveTo(held + XYZ{0, millimeters(-15)});
    EXPECT_THAT(selectedIds(), ElementsAre(upper.getId()));
    EXPECT_EQ(guideCount(), 0u);
    // 39.5 of the 40 mm leaves the viewport half a millimetre short, and the snap has to close
    // that gap. The move before ended 55 mm away, too far for a guide.
    moveTo(held + XYZ{0, millimeters(39.5)});
    EXPECT_EQ(guideCount(), 1u);
    release(held + XYZ{0, millimeters(39.5)});

    EXPECT_NEAR(upper.getOffset_().y, ground.getOffset_().y, lengthTolerance);
    EXPECT_EQ(guideCount(), 0u);
}

TEST_F(Sheets, ATitleIsDraggedOnItsOwnAndSnapsToAnother)
{
    const XYZ offset = upper.getOffset_();
    const auto titleOf = [](const Viewport& viewport) { return viewport.getOffset_() + viewport.getLabelOrigin_(); };
    edit([&] { ground.setLabelOrigin(ground.getLabelOrigin_() - XYZ{0, millimeters(30)}); });
    const XYZ held = titleOf(upper) + XYZ{millimeters(10)};

    // The drop is aimed 1 mm above the ground title, so equal heights afterwards show the snap.
    // The unchanged offset shows that the label origin moved and not the viewport.
    drag(held, held + XYZ{millimeters(20), titleOf(ground).y - held.y + millimeters(1)});
    EXPECT_EQ(upper.getOffset_(), offset);
    EXPECT_NEAR(titleOf(upper).y, titleOf(ground).y, lengthTolerance);
}

TEST_F(Sheets, AViewIsShownAsFarAsItsClipBoxAndCropLetIt)
{
    // Demands more than a third of the outer size on x and y, so that an empty or tiny outline
    // does not pass merely by lying inside. Depth is not compared.
    const auto expectWithin = [](const Outline& inner, const Outline& outer) {
        for (const int axis : {0, 1}) {
            EXPECT_GT(inner.size()[axis], outer.size()[axis] / 3);
            EXPECT_GE(inner.min[axis], outer.min[axis] - 1e-6);
            EXPECT_LE(inner.max[axis], outer.max[axis] + 1e-6);
        }
    };
    for (const ElementId id : document().getAllDBViews()) {
        if (const std::optional<Outline> crop = viewOf(id).getCamera().crop)
            expectWithin(viewOf(id).getDraftOutline(), *crop);
    }

    const DBView& cutaway = viewOf(house.cutawayView);
    auto& box = *document().getElement<ModelClipBox>(house.clipBox);
    edit([&] { box.moveFace(0, -meters(8)); });
    // Takes the box's unit cube, -1 to 1 on each axis, into the model and then into the axes of
    // the view. Computed after the edit, so that it includes the moved face.
    const Trf boxToView = cutaway.getViewDirections().inverse() * box.getUnitBoxTrf();
    expectWithin(cutaway.getDraftOutline(), Outline{{-1, -1, -1}, {1, 1, 1}}.transformed(boxToView));
}

/// A sheet's picture of a view, whole or cut to its clip box, is made anew only in the block of what changed, and is
/// then the same as a picture made afresh.
TEST_F(Sheets, AnEditMakesAnewOnlyTheBlockOfWhatChangedInAPictureOfAView)
{
    struct Drawn {
        Arr<GPictureBlockPtr> blocks;
        std::size_t elements = 0;
        Outline outline;
    };
    const auto drawn = [&](const DBView& view) {
        GNodePtr picture = ViewScene::of(view)->picture(view.getCamera());
        // A picture cut to the clip box comes wrapped in an instance; the blocks are in its
        // symbol.
        if (const auto* cut = dynamic_cast<const GInstance*>(picture.get()))
            picture = cut->symbol();
        const GViewPicture* inBlocks = GViewPicture::of(*picture);
        Drawn made{{inBlocks->blocks().begin(), inBlocks->blocks().end()}, 0, picture->outline()};
        for (const GPictureBlockPtr& block : made.blocks)
            made.elements += block->ids().size();
        return made;
    };
    for (const ElementId id : {house.groundPlan, house.cutawayView}) {
        SCOPED_TRACE(viewOf(id).getName().utf8());
        const DBView& view = viewOf(id);
        const Drawn before = drawn(view);
        edit([&] { document().getElement(house.sofa)->move({meters(0.3), 0, 0}); });
        const Drawn after = drawn(view);
        ASSERT_EQ(after.blocks.size(), before.blocks.size());
        Arr<std::size_t> madeAnew;
        for (std::size_t i = 0; i < after.blocks.size(); ++i) {
            // Compared by pointer: a block that was kept is the same object, a rebuilt one is not.
            if (after.blocks[i] != before.blocks[i])
                madeAnew.push_back(i);
        }
        ASSERT_EQ(madeAnew.size(), 1u);
        EXPECT_TRUE(contains(after.blocks[madeAnew.front()]->ids(), house.sofa));

        // Without a list of ids the whole view counts as changed, so the next picture is built
        // afresh to compare with the patched one.
        ViewScene::markElementsChanged(view, std::nullopt);
        const Drawn afresh = drawn(view);
        EXPECT_EQ(afresh.elements, after.elements);
        EXPECT_EQ(afresh.outline, after.outline);
    }
}

TEST_F(Sheets, ContentSnapsOnlyAtOneScaleAndLabelsOnlyWhenShown)
{
    // How far a move that misses `target` by a hair upwards still misses it.
    constexpr double hair = millimeters(0.2);
    // Offers a move 0.2 mm beyond the target on one axis and exact on the others. A snap back to
    // the target gives 0; without one the excess stays, and 0.2 / 0.2 gives 1. Rounding absorbs
    // floating-point noise.
    const auto missAfterSnap = [&](const Pick& held, const XYZ& target, int axis) {
        XYZ move = target;
        move[axis] += hair;
        Arr<GRepPtr> guides;
        MoveHelperUI::createHelper(&upper)->getSimpleSnappedMoveVec(&held, move, &gView(), &view(),
                                                                    {Pick(ground.getId())}, false, {}, &move, &guides);
        return std::round((move[axis] - target[axis]) / hair);
    };
    const auto toContent = [&] { return ground.getOffset_() - upper.getOffset_(); };
    const auto toLabel = [&] { return toContent() + ground.getLabelOrigin_() - upper.getLabelOrigin_(); };
    const Pick whole(upper.getId()), lineEnd(upper.getId(), Viewport::labelLineEndTag);
    edit([&] {
        // Keeps the move that lines up the labels 50 mm away, on both axes, from the one that
        // lines up the contents, so that a snap to one cannot pass for the other.
        upper.setLabelOrigin(ground.getLabelOrigin_() + XYZ{millimeters(50), millimeters(50)});
        viewOf(house.upperPlan).setName("A much longer name than the other");
    });
    const XYZ toLineEnd = toLabel() + XYZ{ground.getLabelLineLength() - upper.getLabelLineLength()};

    for (const int axis : {0, 1}) {
        EXPECT_EQ(missAfterSnap(whole, toContent(), axis), 0);
        EXPECT_EQ(missAfterSnap(whole, toLabel(), axis), 0);
        EXPECT_EQ(missAfterSnap(lineEnd, toContent(), axis), 1);
    }
    EXPECT_EQ(missAfterSnap(lineEnd, toLineEnd, 0), 0);

    // The scale stays at 200 to the end of the test: contents no longer snap, while labels still
    // do until their type hides them.
    edit([&] { viewOf(house.upperPlan).setViewScale(200); });
    EXPECT_EQ(missAfterSnap(whole, toContent(), 1), 1);
    EXPECT_EQ(missAfterSnap(whole, toLabel(), 1), 0);
    edit([&] { document().getElement<ViewportAttributes>(upper.getTypeId())->setShowLabel(false); });
    EXPECT_EQ(missAfterSnap(whole, toLabel(), 1), 1);
}

TEST_F(Sheets, AViewIsPlacedOnceUnlessItIsALegendAndNeverEmpty)
{
    const ElementId otherSheet = add<DBViewSheet>("A102").getId();
    const ElementId empty = add<DBViewDrafting>("Blank").getId();
    const DBView& legend = add<DBViewDrafting>("Key", ViewType::Legend);
    edit([&] {
        // The legend needs something to show before it is placed, as the blank view in the cases
        // below is refused for having nothing.
        Owner<Element> note = document().getElement(house.note)->clone();
        note->setOwnerDBView(legend.getId());
        document().addElement(std::move(note));
        document().add<Viewport>(ground.getTypeId(), *kindCast<DBViewSheet>(&view()), legend, XYZ());
    });
    // `current` is the sheet the view is being moved from, if any: the ground plan is refused on a
    // second sheet but accepted when it leaves the first. A null `refusal` means accepted without
    // a dialog.
    const struct {
        ElementId view, target, current;
        const char* refusal;
    } cases[] = {
        {house.optionView, house.sheet, {}, nullptr},
        {house.groundPlan, otherSheet, {}, "can be on only one"},
        {house.groundPlan, otherSheet, house.sheet, nullptr},
        {legend.getId(), otherSheet, {}, nullptr},
        {legend.getId(), house.sheet, {}, "\"Key\" is on this sheet already"},
        {legend.getId(), house.sheet, house.sheet, nullptr},
        {empty, house.sheet, {}, "shows nothing"},
    };
    for (const auto& [placed, target, current, refusal] : cases) {
        // One script per case: its destructor reports an expected refusal that never opened, and a
        // dialog in an accepted case fails for want of an answer.
        DialogScript dialogs;
        if (refusal)
            dialogs.press(ButtonId::Ok);
        EXPECT_EQ(TypeOnSheetUIHelper::canPlaceTypeOnSheet(&viewOf(placed), target, current), !refusal);
        EXPECT_THAT(dialogs.last().text, testing::HasSubstr(refusal ? refusal : ""));
    }

    WarningLog warnings;
    EXPECT_FALSE(TypeOnSheetUIHelper::canPlaceTypeOnSheet(&view(), otherSheet, {}));
    EXPECT_FALSE(TypeOnSheetUIHelper::canPlaceTypeOnSheet(&legend, empty, {}));
    EXPECT_THAT(warnings.take(), ElementsAre("Trying to place a drafting view?", "Not placing on a drafting sheet?"));

    const auto helper = ElemOnSheetUIHelper::createHelper(&ground);
    ASSERT_TRUE(helper->canPlaceElemOnSheet(otherSheet));
    helper->moveToSheetUI(otherSheet);
    EXPECT_TRUE(viewOf(otherSheet).isElementVisible(ground.getId()));
    EXPECT_FALSE(view().isElementVisible(ground.getId()));
}

} // namespace
} // namespace tlv
