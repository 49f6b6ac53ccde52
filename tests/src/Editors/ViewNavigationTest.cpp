/*
 * Drives the view tools with simulated mouse input, keys and commands, and checks the camera they
 * leave, the undo steps they make and what a replay of the journal does. The fixture opens a
 * sample house, shows one of four kinds of view and turns model points into pixels, so that a test
 * can say which point must stay under the pointer. Mouse input goes to the shared
 * ManageWorkstationInput, and its effect is read back from the window's view. Tests that compare a
 * replay's camera follow one order: keep the starting camera, record in an inner scope, note the
 * camera reached, set the start again, then play the text.
 */
#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Journal/JournalPlayer.h"
#include "DrawKernel/View/GScene.h"
#include "ShapeKit/Lengths.h"
#include "ShellMFC/Dialogs/ADialogBar.h"
#include "ShellMFC/Input/ManageWorkstationInput.h"
#include "ShellMFC/Navigation/TalvoKestrixImpl.h"
#include "TalvoDB/Selection/Selection.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TalvoDB/Views/DBView3d.h"
#include "TalvoDB/Views/Viewer.h"
#include "TalvoUI/Editors/ViewUI/ViewManipEditor.h"
#include "TestApp/AppTest.h"
#include "TestApp/DialogScript.h"
#include "TestBase/TestJournal.h"

#include <chrono>
#include <thread>

namespace tlv {
namespace {

using Kind = MouseEvent::Kind;

// Allows one pixel of difference on each axis, since one side is a page position in fractions and
// the other a whole pixel.
MATCHER_P(IsAtPixel, pixel, "")
{
    *result_listener << arg.x << ", " << arg.y << " for " << pixel.x << ", " << pixel.y;
    return std::abs(arg.x - pixel.x) <= 1 && std::abs(arg.y - pixel.y) <= 1;
}

// Parallel and Perspective are the same view of the house in two projections, while Cropped is a
// perspective view of its own whose camera has a crop.
enum class Sight { Plan, Parallel, Perspective, Cropped };

class Navigation : public AppTest {
protected:
    /// On the outside of the south wall, clear of its openings.
    static constexpr XYZ onWall{meters(7), meters(-0.15), meters(2)};

    // The command is a toggle, so asking for Perspective relies on the 3D view being in parallel
    // projection when it opens.
    void show(Sight sight)
    {
        openView(sight == Sight::Plan      ? house.groundPlan
                 : sight == Sight::Cropped ? house.perspectiveView
                                           : house.view3d);
        if (sight == Sight::Perspective)
            command(Cmd::TogglePerspective);
    }

    // Returns a copy, so a camera kept by a test stays as it was while the view moves on.
    Camera camera() { return gView().camera(); }
    XYZ pageOf(const XYZ& point) { return gView().localToPage(point); }
    // Rounds to the nearest pixel, so the point itself may lie up to half a pixel away on each
    // axis. Tests that zoom start from onPixel instead, which removes that remainder.
    ScreenPoint pixelOf(const XYZ& point)
    {
        return {int(std::lround(pageOf(point).x)), int(std::lround(pageOf(point).y))};
    }
    /// The point at the depth of `near` that lies exactly on a pixel.
    XYZ onPixel(const XYZ& near) { return gView().pageToLocal(pixelOf(near).onPage().withZ(pageOf(near).z)); }
    int undoCount() { return document().getUndoMgr().undoCount(); }
    TalvoKestrixImpl& engine() { return window().canvas().navigationEngine(); }

    // The idle after each event lets deferred work finish before the next event or check.
    void send(Kind kind, ScreenPoint at, unsigned modifiers = 0, int wheelDelta = 0)
    {
        ManageWorkstationInput::instance().mouse(kind, UV{double(at.x), double(at.y)}, modifiers, wheelDelta);
        idle();
    }

    // Moves to the start before pressing, so that the press finds the pointer already there, and
    // passes through the halfway point on the way. With dx and dy both zero it amounts to a click.
    // It returns the end point, from which a further drag can start.
    ScreenPoint dragBy(Kind down, ScreenPoint from, int dx, int dy, unsigned modifiers = 0)
    {
        const ScreenPoint to{from.x + dx, from.y + dy};
        send(Kind::Move, from, modifiers);
        send(down, from, modifiers);
        send(Kind::Move, {from.x + dx / 2, from.y + dy / 2}, modifiers);
        send(Kind::Move, to, modifiers);
        // A middle press is released by the middle button, any other kind by the left one.
        send(down == Kind::MButtonDown ? Kind::MButtonUp : Kind::LButtonUp, to, modifiers);
        return to;
    }

    /// Pushes the wheel about until the cursor is at `at` and in the wedge of `zone`.
    void enterWedge(HelmdialZone zone, ScreenPoint at)
    {
        // The zone has to be on the wheel that is showing, as the index found here is used
        // unchecked.
        const Arr<Helmdial::Wedge> wedges = engine().wheel().wedges();
        const auto index = std::ranges::find(wedges, zone, &Helmdial::Wedge::zone) - wedges.begin();
        const UV outward = engine().wheel().middleOfWedge(std::size_t(index));
        // Comes in along the wedge's own direction and ends exactly on `at`. With an outward
        // direction of (1, 0) and `at` at 640, 400 the pointer goes to x = 600, 620 and 640.
        for (const double back : {40.0, 20.0, 0.0})
            send(Kind::Move, {at.x - int(outward.u * back), at.y - int(outward.v * back)});
        // A failed assertion here leaves this helper only; the calling test carries on.
        ASSERT_EQ(engine().getWheelActiveZone(), zone);
    }

    // Starts the tool by the pan command and then switches it to the mode wanted. The cast to a
    // reference throws if the command started another kind of editor.
    ViewManipEditor& startDynamicView(DynViewMode mode)
    {
        // Scoped to this function, so the command is handled under the debug mode and later
        // commands of the test are not.
        const DebugModes::ScopedDebugMode buttons(DebugModes::UseDynView);
        command(Cmd::DynamicPan);
        auto& editor = dynamic_cast<ViewManipEditor&>(*editing().getActiveViewEditor());
        editor.setMode(mode);
        return editor;
    }

    void lock()
    {
        edit([&] { kindCast<DBView3d>(&view())->setIsLocked(true); });
    }

    // Opened while the fixture's members are initialised, so the house is there before a derived
    // constructor calls show.
    const SampleHouse house = openSampleHouse();
    const ScreenPoint middle{640, 400};
};

// Runs each of its tests once for every kind of view, with that view open before the test body
// starts.
class NavigationIn : public Navigation, public testing::WithParamInterface<Sight> {
protected:
    NavigationIn() { show(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Views, NavigationIn,
                         testing::Values(Sight::Plan, Sight::Parallel, Sight::Perspective, Sight::Cropped));

TEST_P(NavigationIn, WheelZoomStaysUnderTheCursorAndPanFollowsTheHand)
{
    // Zooming magnifies any offset from the cursor: half a pixel would grow to 0.86 at a factor of
    // 1.728 and use up nearly all of the matcher's tolerance.
    const XYZ held = onPixel(onWall);
    const ScreenPoint start = pixelOf(held);
    const double pixelSize = gView().pixelSizeAt(held);
    send(Kind::Wheel, start, 0, 3 * MouseEvent::wheelNotch);
    EXPECT_THAT(pageOf(held), IsAtPixel(start));
    // Each notch zooms by 1.2, and three of them give 1.2 * 1.2 * 1.2 = 1.728.
    EXPECT_NEAR(pixelSize / gView().pixelSizeAt(held), 1.728, 0.01);

    const ScreenPoint end = dragBy(Kind::MButtonDown, start, 90, -60);
    EXPECT_THAT(pageOf(held), IsAtPixel(end));
    EXPECT_FALSE(editing().getActiveViewEditor());

    dragBy(Kind::MButtonDown, end, 0, 40, ctrl);
    // The wheel alone left about 1 / 1.728 = 0.579 of the first pixel size. Falling below 1 / 1.75
    // = 0.571 shows that the Ctrl drag zoomed in further.
    EXPECT_LT(gView().pixelSizeAt(held), pixelSize / 1.75);

    click(onWall.withZ(0));
    // The foot of the wall is also the edge of the floor, so either may be picked, but exactly one
    // element must be.
    EXPECT_THAT(selectedIds(), testing::ElementsAre(testing::AnyOf(house.southWall, house.groundFloor)));
    // Moving about in a view is not an edit: it leaves neither an undo step nor a modified
    // document.
    EXPECT_EQ(undoCount(), 0);
    EXPECT_FALSE(document().isModified());
}

TEST_P(NavigationIn, OrbitTurnsAboutTheSelectionWhereTheViewMayTurn)
{
    select({house.frontDoor});
    // The pivot expected is the middle of the door's outline as the scene holds it, so the door
    // must be in the scene of this view.
    const XYZ pivot = gView().scene().find(house.frontDoor)->outline().center();
    const ScreenPoint pivotPixel = pixelOf(pivot);
    const Trf before = gView().getTrf();

    dragBy(Kind::MButtonDown, middle, 60, 20, shift);
    // A plan does not turn at all, so the rest of the test has nothing to measure there.
    if (GetParam() == Sight::Plan) {
        EXPECT_EQ(gView().getTrf(), before);
        return;
    }
    EXPECT_THAT(pageOf(pivot), IsAtPixel(pivotPixel));
    EXPECT_LT(gView().getTrf().zAxis.dot(before.xAxis), -0.3) << "the eye goes left, so the model follows the hand";
    EXPECT_GT(gView().getTrf().zAxis.z, before.zAxis.z);

    // The drag is far longer than a turn to the top needs, which shows that the tilt is held at
    // straight down and does not go over.
    dragBy(Kind::MButtonDown, middle, 0, 2000, shift);
    EXPECT_NEAR(gView().getTrf().zAxis.z, 1, 1e-9) << "it stops overhead";
}

TEST_P(NavigationIn, ZoomWindowFillsTheViewAndPreviousViewTakesItBack)
{
    const Camera before = camera();
    // The zoom to come is fourfold, so half a pixel of rounding would become two and fail the
    // match.
    const XYZ held = onPixel(onWall);
    const ScreenPoint at = pixelOf(held);
    const double pixelSize = gView().pixelSizeAt(held);

    // A rectangle without height, by two clicks.
    command(Cmd::ZoomWindow);
    // A press and release only two pixels apart still count as a click that sets the first corner,
    // and the camera must wait for the second.
    dragBy(Kind::LButtonDown, {at.x - 160, at.y}, 2, 0);
    EXPECT_EQ(camera(), before);
    dragBy(Kind::LButtonDown, {at.x + 160, at.y}, 0, 0);
    EXPECT_THAT(pageOf(held), IsAtPixel(middle));
    // The view is 1280 pixels wide, twice the x of `middle`, and the corners are 320 apart: 1280 /
    // 320 = 4. Measured from the release of the first click it would be 1280 / 318 = 4.03, outside
    // the tolerance.
    EXPECT_NEAR(pixelSize / gView().pixelSizeAt(held), 4, 0.01);
    // Only the uncropped perspective moves its eye to zoom; the other three kinds of view keep it
    // in place.
    EXPECT_EQ(camera().eye != before.eye, GetParam() == Sight::Perspective);
    EXPECT_FALSE(editing().getActiveViewEditor());

    command(Cmd::PreviousView);
    EXPECT_EQ(camera(), before);

    command(Cmd::ZoomWindow);
    keyDown(MetaKey::Control);
    // With Ctrl the rectangle grows both ways from the point pressed, to 20 by 400 pixels. The
    // height decides the zoom, as 800 / 400 = 2 is far less than 1280 / 20.
    dragBy(Kind::LButtonDown, at, 10, 200, ctrl);
    EXPECT_THAT(pageOf(held), IsAtPixel(middle));
    EXPECT_NEAR(pixelSize / gView().pixelSizeAt(held), 2, 0.01);
}

TEST_P(NavigationIn, ARunWithTheWheelReplaysToTheSameCamera)
{
    const Camera start = camera();
    const ScreenPoint at = pixelOf(onWall);
    std::string records;
    {
        // Lives in a scope of its own, so that the recording is over before the replay begins.
        const RecordedJournal journal;
        command(Cmd::DynamicZoom);
        enterWedge(HelmdialZone::Pan, at);
        dragBy(Kind::LButtonDown, at, 50, 30);
        enterWedge(HelmdialZone::Zoom, at);
        dragBy(Kind::LButtonDown, at, 120, 80, shift);
        // A command and a middle drag come between uses of the wheel, so the journal has to keep
        // the order of input from different sources.
        command(Cmd::FitToWindow);
        dragBy(Kind::MButtonDown, middle, 30, 10, shift);
        enterWedge(HelmdialZone::Pan, at);
        dragBy(Kind::LButtonDown, at, 20, 0);
        command(Cmd::PreviousView);

        send(Kind::Move, middle);
        // Read after the move, because the wheel goes along with the pointer. A click on this hub
        // closes the wheel.
        const UV hub = *engine().wheel().center();
        dragBy(Kind::LButtonDown, {int(hub.u), int(hub.v)}, 0, 0);
        ASSERT_FALSE(editing().getActiveViewEditor());
        records = journal.text();
    }
    EXPECT_EQ(records.find("HelmdialZoomWindow") != std::string::npos, GetParam() != Sight::Plan);

    const Camera end = camera();
    // Were both cameras equal, a replay that did nothing would pass the comparison below.
    ASSERT_NE(end, start);
    // The journal describes a run from this camera, so the replay has to begin there too.
    window().canvas().setCamera(start);
    EXPECT_THAT(replay(records), testing::IsEmpty());
    EXPECT_EQ(camera(), end);
    EXPECT_FALSE(editing().getActiveViewEditor());
}

TEST_P(NavigationIn, AReplayChecksTheCameraThatItsInputLeadsTo)
{
    const Camera start = camera();
    std::string records;
    {
        const RecordedJournal journal;
        send(Kind::Wheel, pixelOf(onWall), 0, 240);
        dragBy(Kind::MButtonDown, middle, 40, 10);
        dragBy(Kind::MButtonDown, middle, 30, 10, shift);
        dragBy(Kind::MButtonDown, middle, 0, 30, ctrl);
        command(Cmd::Modify);
        records = journal.text();
    }
    const Camera end = camera();
    window().canvas().setCamera(start);
    EXPECT_THAT(replay(records), testing::IsEmpty());
    EXPECT_EQ(camera(), end);

    // Both texts are nine characters long. The changed turn of the wheel no longer leads to the
    // cameras that the journal recorded after it, and the replay must report that.
    records.replace(records.find("delta=240"), 9, "delta=120");
    EXPECT_THAT(replay(records), testing::Contains(testing::HasSubstr("another camera")));
}

// A command of the wheel's menu moves the camera between the press of the button and its release, and a replay, which
// does not run it, takes that camera from the journal. It must come before the release: the release is journaled as
// the point that the user's pointer showed in the new camera, and read in the old one it would leave the replay's
// pointer elsewhere, and with it whatever the next click or Tab finds there.
TEST_F(Navigation, AFitFromTheWheelsMenuLeavesTheReplaysPointerWhereTheUsersWas)
{
    show(Sight::Parallel);
    send(Kind::Wheel, pixelOf(onWall), 0, 3 * MouseEvent::wheelNotch);
    const Camera start = camera();
    // Away from where the wheel zoomed, which a fit back to the whole model leaves in place.
    const ScreenPoint at{middle.x + 200, middle.y + 100};
    std::string records;
    {
        const RecordedJournal journal;
        command(Cmd::DynamicZoom);
        // Stands in for the user and chooses the fit from whatever menu opens. The former operator
        // is kept so that it can be put back before later input.
        const PopupMenuOperator previous =
            setPopupMenuOperator([](const Arr<PopupMenuItem>&) -> std::optional<CoreId> { return Cmd::FitToWindow; });
        for (const Kind kind : {Kind::Move, Kind::RButtonDown, Kind::RButtonUp})
            send(kind, at);
        setPopupMenuOperator(previous);
        // Something for the journal after the release, at the spot where the pointer was left.
        key(Char::Tab);
        records = journal.text();
    }
    const Camera fitted = camera();
    ASSERT_NE(fitted, start);
    // Comes after the text was taken, so closing the wheel is not part of what is replayed.
    key(Char::Escape);

    window().canvas().setCamera(start);
    EXPECT_THAT(replay(records), testing::IsEmpty());
    EXPECT_EQ(camera(), fitted);
    // Compared exactly: a release read in the old camera would end at some other position.
    EXPECT_EQ(ManageWorkstationInput::instance().lastPosition(), (UV{double(at.x), double(at.y)}));
}

// A walk goes on for as long as the button is held, at the pace of a clock that a replay does not share. Each step is
// in the journal as it is taken, so that a journal that ends in the middle of the walk, as a run that dies does, still
// leads the replay exactly as far, however long that takes.
TEST_F(Navigation, AWalkWithTheWheelIsJournaledStepByStepSoThatAReplayGoesExactlyAsFar)
{
    // Sleeps for longer than several steps of the walk take, then idles so that those that are due
    // can be taken.
    const auto letTimePass = [this] {
        constexpr std::chrono::milliseconds severalSteps{120};
        std::this_thread::sleep_for(severalSteps);
        idle();
    };
    show(Sight::Perspective);
    const Camera start = camera();
    const ScreenPoint at = pixelOf(onWall);
    std::string records;
    Camera walked;
    {
        const RecordedJournal journal;
        command(Cmd::DynamicZoom);
        enterWedge(HelmdialZone::Walk, at);
        // Pressed with no release inside the recording, so the journal ends while the walk is
        // still under way.
        send(Kind::LButtonDown, at);
        send(Kind::Move, {at.x + 30, at.y - 80});
        letTimePass();
        // Camera and text are taken together with no idle between them, so both stand at the same
        // step.
        walked = camera();
        records = journal.text();
    }
    ASSERT_NE(walked, start) << "The walk goes on while the button is held.";
    send(Kind::LButtonUp, {at.x + 30, at.y - 80});
    key(Char::Escape);

    window().canvas().setCamera(start);
    {
        // Played record by record instead of through replay, so that time passes before the first
        // record, between records and after the last. A walk driven by the clock during playback
        // would overshoot `walked`.
        PlayedJournal played(records);
        do
            letTimePass();
        while (FYI::filePlaying()->playNext());
        letTimePass();
        EXPECT_THAT(played.takeErrors(), testing::IsEmpty());
    }
    EXPECT_EQ(camera(), walked);
}

// With nothing selected the orbit turns about the model. Where the model reaches is what it holds now: the places an
// element passed through while the window was painted must not move the pivot, as a replay paints nothing.
TEST_F(Navigation, AnOrbitAboutTheModelDoesNotDependOnWhereElementsOnceWere)
{
    show(Sight::Parallel);
    const Camera start = camera();
    // Starts from the same camera each time, so two orbits can differ only through the pivot.
    const auto orbit = [&] {
        window().canvas().setCamera(start);
        dragBy(Kind::MButtonDown, middle, 60, 20, shift);
        return camera();
    };
    const Camera fresh = orbit();
    // Moves the sofa 25 m away and then back, which leaves the model as it was at the first orbit.
    for (const XYZ step : {XYZ{0, -meters(25), 0}, XYZ{0, meters(25), 0}}) {
        edit([&] { document().getElement(house.sofa)->move(step); });
        // The result is not used: the call makes the scene take in the sofa at its present place,
        // as painting would.
        gView().scene();
    }
    EXPECT_EQ(orbit(), fresh);
}

TEST_F(Navigation, TheWheelSetsTheCenterOrbitsAboutItAndRewinds)
{
    show(Sight::Parallel);
    const Camera start = camera();
    const XYZ center = onPixel(onWall);
    const ScreenPoint at = pixelOf(center);
    command(Cmd::FullWheel);

    enterWedge(HelmdialZone::Center, at);
    dragBy(Kind::LButtonDown, at, 0, 0);
    // The pivot is found from the model under the pointer, hence a tolerance instead of equality.
    EXPECT_LT(engine().getPivotBallPosition().distanceTo(center), 0.2);
    EXPECT_TRUE(window().canvas().decoration());

    enterWedge(HelmdialZone::Orbit, middle);
    dragBy(Kind::LButtonDown, middle, 80, 0);
    const Camera orbited = camera();
    EXPECT_NE(orbited.eye, start.eye);
    // The point set as center keeps its pixel, although the orbit was dragged from the middle of
    // the window.
    EXPECT_THAT(pageOf(center), IsAtPixel(at));

    enterWedge(HelmdialZone::Rewind, middle);
    // A click goes back over the orbit to the first camera, and the forward command returns to the
    // orbited one.
    dragBy(Kind::LButtonDown, middle, 0, 0);
    EXPECT_EQ(camera(), start);
    command(Cmd::RewindForward);
    EXPECT_EQ(camera(), orbited);

    key(Char::Escape);
    EXPECT_FALSE(engine().getEnableWheel());
    EXPECT_FALSE(window().canvas().decoration());
    EXPECT_EQ(undoCount(), 0);
}

/// The journal's comments on what lay under the pointer, a line each.
std::string candidatesIn(const std::string& comments)
{
    // Stays empty when no line matches, so a caller that compares two results has to make sure
    // that one of them holds something.
    std::string seen;
    for (const AString& line : AString(comments).split(u'\n')) {
        if (line.startsWith("Candidates"))
            seen += line.utf8() + "\n";
    }
    return seen;
}

// The wedge under the pointer decides what a press of the wheel picks, and a replay feeds the wheel nothing.
TEST_F(Navigation, APressOnTheWheelPicksInAReplayWhatItPickedInTheRun)
{
    show(Sight::Parallel);
    const ScreenPoint at = pixelOf(onPixel(onWall));
    command(Cmd::FullWheel);
    enterWedge(HelmdialZone::Center, at);
    std::string records, picked;
    {
        const RecordedJournal journal;
        dragBy(Kind::LButtonDown, at, 0, 0);
        records = journal.text();
        picked = candidatesIn(journal.comments());
    }
    // Without this, two runs that picked nothing would compare as equal.
    ASSERT_THAT(picked, testing::HasSubstr("(curIdx = 0)"));

    // Over this wedge a press of the user's would pick nothing.
    enterWedge(HelmdialZone::Pan, at);
    // A second recording, made during the replay, collects the comments that the replay itself
    // writes.
    const RecordedJournal journal;
    EXPECT_THAT(replay(records), testing::IsEmpty());
    EXPECT_EQ(candidatesIn(journal.comments()), picked);
}

TEST_F(Navigation, LookAtFacesTheClickedWallAsAnUndoStep)
{
    show(Sight::Parallel);
    const Camera start = camera();
    command(Cmd::FullWheel);
    enterWedge(HelmdialZone::Look, middle);
    dragBy(Kind::LButtonDown, middle, 0, 0, shift);
    click(onWall);

    // The wall is clicked on its south side, so facing it means looking along positive y.
    EXPECT_TRUE(vecAlmostEqual(view().getViewer()->getForwardDir(), XYZ::basisY()));
    EXPECT_TRUE(engine().getEnableWheel());
    EXPECT_EQ(undoName(), "Orient to a Plane");
    document().getUndoMgr().undo();
    EXPECT_EQ(camera(), start);
}

TEST_F(Navigation, StepsGoTheWayTheirKeysAndButtonsSay)
{
    show(Sight::Perspective);
    const Camera start = camera();
    const auto [right, up, back] = gView().getViewVectors();
    // The viewing direction laid flat: its height is dropped and the rest brought back to unit
    // length.
    const XYZ ahead = -back.withZ(0).asUnitOrZero();
    const auto button = [](const char* name) {
        // Looked up when the step runs, since the table is built before the tool has been started.
        return [name] { ADialogBar::find("Dialog_Talvo_DynviewMini")->operate(name); };
    };
    const auto arrow = [this](unsigned key, bool withShift = false) {
        return [=, this] {
            if (withShift)
                keyDown(MetaKey::Shift);
            keyDown(key, withShift ? shift : 0);
            // Releases Shift after the plain arrows as well, so no row leaves it held for the
            // next.
            keyUp(MetaKey::Shift);
        };
    };

    // The way in which the eye, and the target, must move; zero for not at all.
    const struct {
        DynViewMode mode;
        std::function<void()> step;
        XYZ eye, target;
    } cases[] = {
        {DynViewMode::Pan, arrow(MetaKey::Left), {}, -right},
        {DynViewMode::Pan, arrow(MetaKey::NumpadRight), {}, right},
        {DynViewMode::Pan, arrow(MetaKey::Left, true), -right, -right},
        {DynViewMode::Pan, arrow(MetaKey::Up), ahead, ahead},
        {DynViewMode::Pan, [this] { key('a'); }, {}, up},
        {DynViewMode::Pan, [this] { key('z'); }, {}, -up},
        {DynViewMode::Pan, button("up"), up, up},
        {DynViewMode::Rotate, button("left"), -right, {}},
        {DynViewMode::Rotate, button("up"), up, {}},
        {DynViewMode::Rotate, [this] { send(Kind::Wheel, middle, 0, -360); }, back, back},
        {DynViewMode::Dolly, [this] { send(Kind::Wheel, middle, 0, 119); }, {}, {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        startDynamicView(row.mode);
        row.step();
        // Only directions are compared, as both sides are unit vectors or zero. The wide tolerance
        // still tells the axes apart, because perpendicular unit vectors differ by 1 in each of
        // two directions.
        EXPECT_TRUE(vecAlmostEqual((camera().eye - start.eye).asUnitOrZero(), row.eye, 0.4));
        EXPECT_TRUE(vecAlmostEqual((camera().target - start.target).asUnitOrZero(), row.target, 0.4));
        // Puts the camera back, so each row is measured from the same start.
        window().canvas().setCamera(start);
    }
    EXPECT_EQ(undoCount(), 0);
}

TEST_F(Navigation, FirstPersonWalksOnTheLevelAtTheChosenPace)
{
    show(Sight::Perspective);
    command(Cmd::FirstPerson);
    const auto stride = [&] {
        const XYZ from = camera().eye;
        ManageWorkstationInput::instance().metaKey(MetaKey::Up, true);
        ManageWorkstationInput::instance().metaKey(MetaKey::Up, false);
        return camera().eye - from;
    };
    const XYZ first = stride();
    EXPECT_GT(first.dot(view().getViewer()->getForwardDir()), 0);
    // The stride stays exactly level, whatever the slope of the view.
    EXPECT_EQ(first.z, 0);
    // A turn of 100 is too small to change the pace, while the 240 after it makes each stride half
    // as long again.
    send(Kind::Wheel, middle, shift, 100);
    EXPECT_NEAR(stride().length(), first.length(), 1e-9);
    send(Kind::Wheel, middle, shift, 240);
    EXPECT_NEAR(stride().length(), 1.5 * first.length(), 1e-9);
}

TEST_F(Navigation, ADragsTransactionEndsExactlyWhenItWasStarted)
{
    show(Sight::Cropped);
    const Outline crop = *camera().crop;

    // Ctrl in mid-drag leaves the mode that began the transaction.
    startDynamicView(DynViewMode::ViewSlide);
    send(Kind::LButtonDown, middle);
    send(Kind::Move, {700, 400});
    keyDown(MetaKey::Control);
    send(Kind::LButtonUp, {700, 400}, ctrl);
    // The drag still makes its one step although Ctrl changed the mode before the button was
    // released.
    EXPECT_EQ(undoCount(), 1);
    EXPECT_GT(view().getCamera().crop->min.x, crop.min.x);

    // Letting it go in mid-drag enters that mode; the recentring joins the drag.
    send(Kind::LButtonDown, middle, ctrl);
    keyUp(MetaKey::Control);
    send(Kind::Move, {700, 400});
    ADialogBar::find("Dialog_Talvo_DynviewMini")->operate("recenter");
    send(Kind::LButtonUp, {700, 400});
    // The slide and the recentring during it add a single step between them.
    EXPECT_EQ(undoCount(), 2);
    EXPECT_TRUE(vecAlmostEqual(camera().crop->center(), {}));
    EXPECT_TRUE(vecAlmostEqual(camera().crop->size(), crop.size()));

    send(Kind::LButtonDown, middle);
    send(Kind::Move, {700, 400});
    // Escape in the middle of a drag takes the slide back and must leave no transaction open.
    key(Char::Escape);
    EXPECT_TRUE(vecAlmostEqual(camera().crop->center(), {}));
    EXPECT_FALSE(document().getUndoMgr().isaTransactionPending());
}

TEST_F(Navigation, EveryMoveOfAWalkthroughIsOneUndoStep)
{
    show(Sight::Cropped);
    edit([&] { view().setFact(viewIsWalkthrough, true); });
    const Camera start = camera();
    startDynamicView(DynViewMode::Dolly);

    send(Kind::LButtonDown, middle);
    send(Kind::Move, {700, 400});
    keyDown(MetaKey::Up);
    send(Kind::Move, {700, 450}, ctrl);
    send(Kind::LButtonUp, {700, 450}, ctrl);
    keyUp(MetaKey::Control);
    // One step is the edit that made this a walkthrough, the other the whole drag, with the arrow
    // key pressed during it.
    EXPECT_EQ(undoCount(), 2);

    dragBy(Kind::LButtonDown, middle, 20, 0);
    EXPECT_EQ(undoName(), "Change Camera") << "a drag is named after the one before it";
    keyDown(MetaKey::Left);
    EXPECT_EQ(undoName(), "Turn Camera");
    // Takes back the turn and both drags, and leaves the edit that came before `start` was kept.
    document().getUndoMgr().undo(3);
    EXPECT_EQ(camera(), start);
}

TEST_F(Navigation, TheFieldOfViewToolsAreUndoable)
{
    show(Sight::Cropped);
    const Camera start = camera();
    const double pixelSize = gView().pixelSizeAt(onWall);
    command(Cmd::DynamicZoom);
    command(Cmd::ViewInOut);
    dragBy(Kind::LButtonDown, middle, 0, -100);
    EXPECT_LT(gView().pixelSizeAt(onWall), pixelSize);
    // The view is magnified by its field of view alone; the eye does not come nearer.
    EXPECT_EQ(camera().eye, start.eye);
    EXPECT_EQ(undoName(), "Change Focal Length");
    key(Char::Escape);
    // The wheel was up before the tool was chosen, and ending the tool returns to it.
    EXPECT_TRUE(engine().getEnableWheel());

    command(Cmd::ViewSlide);
    dragBy(Kind::LButtonDown, middle, 40, 0);
    EXPECT_NEAR(camera().crop->min.x - start.crop->min.x, 40 * gView().pixelSize(), 1e-6);
    document().getUndoMgr().undo(2);
    EXPECT_EQ(camera(), start);
}

TEST_F(Navigation, WhatTheCropHidesIsNotPicked)
{
    show(Sight::Cropped);
    edit([&] {
        Camera cropped = view().getCamera();
        // Leaves a strip one unit wide at the left edge of the crop, which does not reach the
        // point clicked below.
        cropped.crop->max.x = cropped.crop->min.x + 1;
        view().setCamera(cropped);
    });
    click(onWall.withZ(0));
    EXPECT_TRUE(selection().isEmpty());
}

TEST_F(Navigation, ALockedViewDoesNotTurnAndInPerspectiveDoesNotMove)
{
    for (const Sight sight : {Sight::Parallel, Sight::Cropped}) {
        show(sight);
        lock();
        const Camera start = camera();
        startDynamicView(DynViewMode::Rotate).onDlgDirectionButton(DynViewDirection::Left);
        dragBy(Kind::LButtonDown, middle, 50, 0);
        EXPECT_EQ(statusPrompt(), "This 3D view is locked.");
        key(Char::Escape);
        command(Cmd::OrientTop);
        EXPECT_EQ(camera(), start);

        dragBy(Kind::MButtonDown, middle, 50, 0);
        send(Kind::Wheel, middle, 0, MouseEvent::wheelNotch);
        // The same pan and zoom must move the parallel view and leave the cropped perspective
        // alone, so the camera is unchanged for exactly one of the two.
        EXPECT_EQ(camera() == start, sight == Sight::Cropped);
        EXPECT_EQ(isEnabled(Cmd::FitToWindow), sight == Sight::Parallel);
    }
}

TEST_F(Navigation, CommandsAreEnabledByTheKindOfView)
{
    const struct {
        CoreId command;
        bool plan, parallel, perspective;
    } cases[] = {
        {Cmd::FitToWindow, true, true, true},      {Cmd::OrientTop, false, true, true},
        {Cmd::TourWheel, false, true, true},       {Cmd::ViewInOut, false, false, true},
        {Cmd::SpaceMouseFlat, true, false, false}, {Cmd::SpaceMouseFly, false, true, true},
        {Cmd::SaveViewChanges, false, true, true}, {Cmd::FirstPerson, false, false, true},
        {Cmd::CloseWheel, false, false, false},    {Cmd::Glidecast, false, false, false},
        {Cmd::PanActiveView, false, false, false}, {CoreId(35530), false, false, false},
    };
    // The order matters: Perspective is reached by toggling the 3D view that the Parallel round
    // left in parallel projection.
    for (const Sight sight : {Sight::Plan, Sight::Parallel, Sight::Perspective}) {
        show(sight);
        for (const auto& row : cases) {
            const bool expected = sight == Sight::Plan       ? row.plan
                                  : sight == Sight::Parallel ? row.parallel
                                                             : row.perspective;
            EXPECT_EQ(isEnabled(row.command), expected) << row.command.value() << " in " << int(sight);
        }
    }
    EXPECT_FALSE(engine().onCommand(Cmd::SpareEngineCommand));
}

TEST_F(Navigation, SavingTheDefault3dViewAsksForAFreeName)
{
    edit([&] {
        // With 1 and 3 taken, the first free number is 2, which is the name the dialog must offer.
        document().add<DBView3d>("3D View 1");
        document().add<DBView3d>("3D View 3");
    });
    command(Cmd::Default3dView);
    // The view's own camera is the saved one, while camera() gives what the window shows. After
    // the turn to the north they differ until the changes are saved.
    const Camera saved = view().getCamera();
    command(Cmd::OrientNorth);
    const Camera changed = camera();
    const int steps = undoCount();

    DialogScript dialogs;
    dialogs.answer([](ADialog& dialog) {
        EXPECT_EQ(dialog.control("name").text(), "3D View 2");
        dialog.operate("name", "House");
        dialog.operate(ButtonId::Ok);
    });
    // Two more dialogs follow the answer "House", the notice of the duplicate name first among
    // them. Dismissing both gives up the save, so neither camera nor undo count may change.
    dialogs.dismiss().dismiss();
    command(Cmd::SaveViewChanges);
    EXPECT_EQ(dialogs.names().at(1), "TaskDialog_Duplicate_Name");
    EXPECT_THAT(dialogs.last().text, testing::HasSubstr("House"));
    EXPECT_EQ(view().getCamera(), saved);
    EXPECT_EQ(undoCount(), steps);

    dialogs.press(ButtonId::Ok);
    command(Cmd::SaveViewChanges);
    EXPECT_EQ(view().getName(), "3D View 2");
    EXPECT_EQ(view().getCamera(), changed);
    EXPECT_EQ(undoCount(), steps + 1);
    // Saving made a view of its own under the new name, and the default one still exists.
    EXPECT_TRUE(DBView3d::findDefault(document()));

    // Now it is a view like any other.
    command(Cmd::OrientTop);
    command(Cmd::ResetViewChanges);
    EXPECT_EQ(camera(), changed);
    command(Cmd::OrientEast);
    startDynamicView(DynViewMode::Pan).saveTempDBViewChanges();
    EXPECT_EQ(undoCount(), steps + 2);
    EXPECT_FALSE(view().hasTempViewChanges());

    command(Cmd::ZoomIn);
    command(Cmd::SaveViewChanges);
    // Refers to the view in the document, which stays when its window is closed.
    DBView& framed = view();
    command(Cmd::CloseView);
    openView(framed);
    EXPECT_EQ(camera(), framed.getCamera());
}

TEST_F(Navigation, ResetReturnsToTheViewAsItOpened)
{
    DBView3d* fresh = nullptr;
    edit([&] { fresh = &document().add<DBView3d>("Never Navigated"); });
    openView(*fresh);
    const Camera opened = camera();
    EXPECT_FALSE(view().hasTempViewChanges());
    // Nothing has been changed yet, so there is nothing to reset.
    EXPECT_FALSE(isEnabled(Cmd::ResetViewChanges));

    command(Cmd::OrientNorth);
    ASSERT_NE(camera(), opened);
    command(Cmd::ResetViewChanges);
    EXPECT_EQ(camera(), opened);
    EXPECT_FALSE(view().hasTempViewChanges());
}

TEST_F(Navigation, OldJournalsGetTheDynamicViewToolWithTheViewerSelected)
{
    show(Sight::Parallel);
    for (const char* version : {"1.798", "1.7", "1.5"}) {
        const PlayedJournal journal("", version);
        command(Cmd::DynamicRotate);
        const auto* tool = dynamic_cast<ViewManipEditor*>(editing().getActiveViewEditor());
        // Journal 1.798 does not get this tool, 1.7 gets it in rotate mode, and 1.5 gets it with
        // the viewer selected as well. A missing tool counts as false.
        EXPECT_EQ(tool && tool->getMode() == DynViewMode::Rotate, version != std::string("1.798"));
        EXPECT_EQ(selection().contains(view().getViewer()->getId()), version == std::string("1.5"));
    }
}

TEST_F(Navigation, UndoingAViewAwayEndsTheToolThatNavigatesIt)
{
    for (const bool buttons : {false, true}) {
        const DebugModes::ScopedDebugMode mode(DebugModes::UseDynView, buttons);
        command(Cmd::Default3dView);
        command(Cmd::DynamicRotate);
        send(Kind::LButtonDown, middle);
        send(Kind::Move, {700, 400});
        // Undoes the creation of the default view while the button is down, so the release that
        // follows arrives when both view and tool are gone.
        command(Cmd::EditUndo);
        send(Kind::LButtonUp, {700, 400});
        EXPECT_FALSE(DBView3d::findDefault(document()));
        EXPECT_FALSE(editing().getActiveViewEditor());
    }
}

TEST_F(Navigation, PansOfAnActivatedViewAreOneUndoStep)
{
    window().canvas().setActiveViewport(house.planViewport);
    const Camera start = camera();
    const XYZ held = onPixel(onWall);
    command(Cmd::PanActiveView);
    // The inner drag goes 30 pixels to the right, and the outer one starts where it ended and goes
    // 50 down.
    const ScreenPoint end = dragBy(Kind::LButtonDown, dragBy(Kind::LButtonDown, pixelOf(held), 30, 0), 0, 50);
    send(Kind::LButtonDown, end);
    send(Kind::Move, middle);
    // Gives up the third pan only: the point returns to `end`, and the two finished pans remain as
    // one step.
    key(Char::Escape);

    EXPECT_THAT(pageOf(held), IsAtPixel(end));
    EXPECT_EQ(undoCount(), 1);
    document().getUndoMgr().undo();
    EXPECT_EQ(camera().target, start.target);
}

} // namespace
} // namespace tlv
