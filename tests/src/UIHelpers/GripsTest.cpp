/*
 * Drags the grips of clip boxes, walls and cameras with simulated mouse input and compares the
 * model before and after. Selecting an element creates its control elements, grips() reads their
 * origins, and press, moveTo and release work on those points. Snapshots taken before the
 * selection show that undo and Escape leave nothing behind. Because controls are made at selection
 * time, tests that change a condition clear the selection and select again before they look.
 */
#include "TestApp/AppTest.h"

#include "Bedrock/Resources/ControlCommandIds.h"
#include "DrawKernel/View/GScene.h"
#include "ShellMFC/Access/DLLAccess_TalvoUI.h"
#include "StoreDB/ModelFile.h"
#include "TalvoDB/Boxes/ModelClipBox.h"
#include "TalvoDB/Boxes/ViewerBox.h"
#include "TalvoDB/Building/Wall.h"
#include "TalvoDB/Controls/BoxBaseControl.h"
#include "TalvoDB/Controls/DragCtrlElem.h"
#include "TalvoDB/Controls/ValueControl.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TalvoDB/Views/AssemblyViews.h"
#include "TalvoDB/Views/Viewer.h"
#include "TalvoDB/Warnings/ZevovEruRevorazo.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TestBase/ScratchFolder.h"
#include "TestBase/WarningLog.h"

#include <gmock/gmock.h>

namespace tlv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Mouse positions are whole pixels.
MATCHER_P(IsAbout, point, "")
{
    *result_listener << arg.x << ' ' << arg.y << ' ' << arg.z;
    // The limit is a distance in space, so a point 0.2 off along one axis passes and one 0.4 off
    // doesn't.
    return arg.distanceTo(point) < 0.3;
}

class Grips : public AppTest {
protected:
    // Gives the origins in the order of the control ids, which the tests rely on when they use an
    // index. Value controls are left out; the other controls must have an origin, as it is
    // dereferenced unchecked.
    Arr<XYZ> grips()
    {
        Arr<XYZ> origins;
        for (const ElementId id : document().idsOf<ControlElem>()) {
            if (!document().getElement<ValueControl>(id))
                origins.push_back(*document().getElement<ControlElem>(id)->getOrigin());
        }
        return origins;
    }

    // Asks the interface whether a command would be offered, without running it.
    bool isEnabledOn(ElementId element, CoreId command)
    {
        ActionUI ui;
        const Pick pick(element);
        DLLAccess_TalvoUI::getInstance()->onUpdateElementCommand(&window(), &pick, command, &ui);
        return ui.isEnabled();
    }

    void undo() { command(Cmd::Undo); }

    const SampleHouse house = openSampleHouse();
    // Declared after the house because members are built in this order, and the snapshot needs the
    // opened document.
    const std::string untouched = modelSnapshot(document());
};

class ClipBoxGrips : public Grips {
protected:
    // The box is looked up before this body runs, which works because the base class has opened
    // the house by then. The view is opened before selecting, so the grips belong to it.
    ClipBoxGrips()
    {
        openView(house.cutawayView);
        select({house.clipBox});
    }

    // Index of the upper face; the lower one follows it, so bottom is face 5.
    static constexpr int top = 4;
    ModelClipBox& box = *document().getElement<ModelClipBox>(house.clipBox);
};

TEST_F(ClipBoxGrips, AFaceFollowsItsGripAndCutsTheViewAsItGoes)
{
    // The rotation grip comes first and the faces follow, which puts face 4 at grip index 5.
    Arr<XYZ> expected{box.getBoxProperties(&view()).rotationPoint};
    for (int face = 0; face < BoxProperties::faceCount; ++face)
        expected.push_back(box.getFace(face).origin);
    ASSERT_EQ(grips().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_THAT(grips()[i], IsAbout(expected[i]));

    const XYZ grip = box.getFace(top).origin;
    const XYZ bottom = box.getFace(top + 1).origin;
    const XYZ lowered = grip - XYZ{0, 0, 9};
    press(grip);
    // Five below the bottom face would turn the box inside out, so its height stops at the minimum
    // size.
    moveTo(bottom - XYZ{0, 0, 5});
    EXPECT_DOUBLE_EQ(box.getSize().z, BoxBase::minSize);
    moveTo(lowered);
    // Checked before the button is released: the view is cut anew while the mouse is still moving.
    EXPECT_THAT(view().getScene()->clipPlanes().at(top).origin, IsAbout(lowered));
    release(lowered);

    EXPECT_THAT(box.getFace(top + 1).origin, IsAbout(bottom));
    EXPECT_THAT(grips().at(1 + top), IsAbout(lowered));
    // The two moves of one drag make a single undo step.
    EXPECT_EQ(document().getUndoMgr().undoCount(), 1);
    undo();
    EXPECT_EQ(modelSnapshot(document()), untouched);
    EXPECT_THAT(view().getScene()->clipPlanes().at(top).origin, IsAbout(grip));
    EXPECT_THAT(grips(), IsEmpty());
}

TEST_F(ClipBoxGrips, TheBoxTurnsWithItsRotationGripAndEscTurnsItBack)
{
    const XYZ grip = grips().front();
    // Thirty degrees clockwise, seen from above, about the vertical line through the centre of the
    // box.
    const XYZ turned = Trf::rotation(XYZ::basisZ(), radians(-30), box.getCenter()).transformPoint(grip);
    press(grip);
    moveTo(turned);
    // Escape comes while the button is down, so the release after it must not finish the turn.
    key(Char::Escape);
    release(turned);
    EXPECT_EQ(modelSnapshot(document()), untouched);

    select({house.clipBox});
    drag(grip, turned);
    EXPECT_NEAR(box.getRotation(), radians(-30), 0.01);
    EXPECT_THAT(grips().front(), IsAbout(turned));
    EXPECT_EQ(undoName(), "Rotate Box");
    undo();
    EXPECT_EQ(modelSnapshot(document()), untouched);
}

TEST_F(ClipBoxGrips, TheViewIsWholeWhileItsBoxIsDeleted)
{
    edit([&] { document().deleteElementAndChildren(house.clipBox); });
    EXPECT_THAT(view().getScene()->clipPlanes(), IsEmpty());
    EXPECT_THAT(grips(), IsEmpty());
    undo();
    EXPECT_EQ(view().getScene()->clipPlanes().size(), 6u);
    // Another 3D view stays uncut, so the six planes belong to the view that has the box.
    EXPECT_THAT(document().getElement<DBView>(house.view3d)->getScene()->clipPlanes(), IsEmpty());
}

TEST_F(ClipBoxGrips, AreOfferedOnlyWhereTheyCanWork)
{
    const ElementId control = document().idsOf<BoxBaseControl>().front();
    EXPECT_TRUE(isEnabledOn(control, Cmd::RotateBox));
    // Looking along the y axis, the turn about the vertical can't be followed with the mouse, and
    // the command is disabled.
    view().orientViewerToEyeVec(XYZ::basisY());
    EXPECT_FALSE(isEnabledOn(control, Cmd::RotateBox));

    edit([&] { view().getViewer()->setFact(volumeOfInterestId, house.lawn); });
    // Selecting the same box again would not show whether new grips are refused, so the selection
    // is emptied first.
    select({});
    select({house.clipBox});
    EXPECT_THAT(grips(), IsEmpty());

    WarningLog warnings;
    // A plan has no 3D viewer for the box to cut, which gives a warning and no grips.
    select({add<ModelClipBox>(house.groundPlan).getId()});
    EXPECT_THAT(grips(), IsEmpty());
    EXPECT_THAT(warnings.take(), ElementsAre("Missing Viewer3d"));
}

TEST_F(Grips, ACommandOnAViewersBoxGoesToTheViewer)
{
    // Registered for Viewer and not for the box, so it can be found only if the command is passed
    // on. The box without a viewer therefore leaves it disabled.
    struct ViewerHandler : ACommandHandler {
        Ns need() const override { return N_Element; }
        Ws will() const override { return W_Execute; }
    };
    const RegisteredHandler<ViewerHandler, Viewer> handler{CoreId(904)};
    EXPECT_TRUE(isEnabledOn(add<ViewerBox>(view().getViewer()->getId()).getId(), CoreId(904)));
    EXPECT_FALSE(isEnabledOn(add<ViewerBox>().getId(), CoreId(904)));
}

TEST_F(Grips, AWallIsStretchedAlongItsLineAndKeepsItsDoorsInPlace)
{
    const Wall& wall = *document().getElement<Wall>(house.hallWall);
    const Element& door = *document().getElement(document().elements().hostedBy(house.hallWall).back());
    const Segment line = wall.getLine();
    const XYZ doorPlace = *door.getLocation();
    const XYZ shortened = line.start + line.direction() * 1.5;
    select({house.hallWall});

    press(line.start);
    // The start is pulled 3 beyond the other end, yet the wall may not flip: its direction stays
    // as it was.
    moveTo(line.end + line.direction() * 3);
    EXPECT_THAT(wall.getLine().direction(), IsAbout(line.direction()));
    // The mouse is 3 to the side of the line. That part is dropped and the end lands on the line,
    // 1.5 from the old start.
    moveTo(shortened + XYZ{3, 0, 0});
    EXPECT_THAT(grips(), ElementsAre(IsAbout(shortened), IsAbout(line.end)));
    release(shortened + XYZ{3, 0, 0});

    EXPECT_THAT(wall.getLine().start, IsAbout(shortened));
    // Doors are hosted by the wall, but moving its start must not carry them along.
    EXPECT_THAT(*door.getLocation(), IsAbout(doorPlace));
    EXPECT_THAT(selectedIds(), ElementsAre(house.hallWall));
    undo();
    EXPECT_EQ(modelSnapshot(document()), untouched);
}

TEST_F(Grips, AnEndDrawnInPastADoorLeavesTheDoorAWarningUntilItIsDrawnOutAgain)
{
    const Wall& wall = *document().getElement<Wall>(house.southWall);
    const Segment line = wall.getLine();
    const XYZ door = *document().getElement(house.frontDoor)->getLocation();
    // Three short of the door, which leaves the door outside the wall.
    const XYZ pastTheDoor = door - line.direction() * 3;
    select({house.southWall});

    drag(line.end, pastTheDoor);
    EXPECT_THAT(wall.getLine().end, IsAbout(pastTheDoor));
    EXPECT_TRUE(ZevovEruRevorazo::areZevovWarnings(document(), house.frontDoor));
    // Starts where the first drag ended, as the wall is still selected and its grip has moved
    // there.
    drag(pastTheDoor, line.end);
    EXPECT_THAT(wall.getLine().end, IsAbout(line.end));
    EXPECT_FALSE(ZevovEruRevorazo::areZevovWarnings(document(), house.frontDoor));
}

TEST_F(Grips, WhatIsPinnedOrInAnAssemblysViewIsNotDragged)
{
    auto& camera = *kindCast<Viewer3d>(document().getElement<DBView>(house.view3d)->getViewer());
    edit([&] { camera.setWalkthroughPath({{XYZ{0, 0, 5}, XYZ{9, 0, 5}, XYZ{9, 9, 5}}}); });
    // Three path points give the camera three grips and the wall has one at either end, so an
    // empty list after pinning is a real change.
    for (const auto& [id, count] : {std::pair{camera.getId(), 3u}, std::pair{house.southWall, 2u}}) {
        select({id});
        EXPECT_EQ(grips().size(), count);
        select({});
        edit([&] { document().getElement(id)->setPinned(true); });
        select({id});
        EXPECT_THAT(grips(), IsEmpty());
    }

    select({house.hallWall});
    const ElementId control = document().idsOf<DragCtrlElem>().front();
    EXPECT_TRUE(isEnabledOn(control, ControlCmd::DragElements));
    // The control stays in place while the view and the wall are both assigned to the assembly, so
    // the same id is enabled before and disabled after.
    edit([&] {
        view().setFact(viewShowsAssembly, true);
        view().setFact(assemblyOf, house.lawn);
        document().getElement(house.hallWall)->setFact(assemblyOf, house.lawn);
    });
    EXPECT_FALSE(isEnabledOn(control, ControlCmd::DragElements));
}

TEST_F(ClipBoxGrips, NeverReachTheUndoHistoryOrAFile)
{
    // The fixture has selected the box by now, so controls exist although there is no undo step
    // and the document counts as unmodified.
    EXPECT_EQ(document().getUndoMgr().undoCount(), 0);
    EXPECT_FALSE(document().isModified());

    const ScratchFolder folder;
    const FilePath path = folder / "clipped.tlx";
    ASSERT_TRUE(saveModel(document(), path));
    const TestDocument reopened(openModel(path).value());
    EXPECT_THAT(reopened->idsOf<ControlElem>(), IsEmpty());
    // Equal to the snapshot from before the selection, so saving has left out the controls and
    // lost nothing else.
    EXPECT_EQ(modelSnapshot(*reopened), untouched);
}

} // namespace
} // namespace tlv
