/*
 * Paints small scenes into an offscreen image and checks the pixels, and checks by the renderer's
 * counters how much work a change cost. The fixture holds a view of 400 by 400 pixels and the
 * renderer made for it; tests change the scene, the camera, or the highlights, then read a colour,
 * the amount of ink or a whole image, each of which paints a frame first. Counters add up over
 * frames, so tests compare them before and after a change. Several switches are global to the
 * process and are put back by the test that sets them.
 */
#include "Bedrock/Core/ScopeExit.h"
#include "DrawKernel/Nodes/GCurve.h"
#include "DrawKernel/Nodes/GElementGroup.h"
#include "DrawKernel/Nodes/GFace.h"
#include "DrawKernel/Nodes/GInstance.h"
#include "DrawKernel/Nodes/GLinkedModel.h"
#include "DrawKernel/Nodes/GPoint.h"
#include "DrawKernel/Nodes/GText.h"
#include "DrawKernel/Nodes/GViewPicture.h"
#include "DrawKernel/Picks/Pick.h"
#include "DrawKernel/View/CameraMoves.h"
#include "DrawKernel/View/Drawer.h"
#include "DrawKernel/View/GScene.h"
#include "DrawKernel/View/GView.h"
#include "ShapeKit/Geometry.h"
#include "ShellMFC/Painting/DrawAnalytics.h"
#include "ShellMFC/Painting/OffscreenRenderer.h"

#include <QGuiApplication>
#include <QImage>
#include <gmock/gmock.h>

namespace tlv {
namespace {

using testing::AllOf;
using testing::Gt;
using testing::Lt;

constexpr Color red = Color::rgb(0xff0000), green = Color::rgb(0x00ff00), white = Color::rgb(0xffffff);

/// Looks down on the origin, with a foot to four pixels.
class Painting : public testing::Test {
protected:
    // One application serves all tests of the suite, as Qt allows one at a time.
    static void SetUpTestSuite()
    {
        // QGuiApplication keeps references to the count and the arguments, so they must outlive
        // this function.
        static int count = 1;
        static char name[] = "test-painting", *arguments[] = {name, nullptr};
        // Qt chooses its platform when the application is constructed, so this has to come first.
        qputenv("QT_QPA_PLATFORM", "xcb");
        s_application = std::make_unique<QGuiApplication>(count, arguments);
    }
    static void TearDownTestSuite() { s_application.reset(); }
    // Without a renderer the test ends here, before its body would follow a null pointer.
    void SetUp() override { ASSERT_TRUE(m_offscreen); }

    GScene& scene() { return m_view.scene(); }
    SceneRenderer& renderer() { return m_offscreen->renderer(); }

    // An id already in the scene has its graphics replaced, which is how tests move or recolour a
    // box. Fills are unshaded, so that a pixel can be compared exactly with the colour given. Size
    // is the full edge: 10 at the origin spans -5 to 5 on each axis.
    void putBox(int id, const XYZ& center, Color fill, double size = 10)
    {
        auto box = std::make_shared<GElement>();
        box->setStyle({.fill = fill, .shaded = false});
        box->addSolid(Geometry::box(Outline{center, center}.grown(size / 2)));
        scene().set(ElementId(id), box);
    }

    // An annotation with a single node of the given type, built from the arguments and then
    // styled.
    template <class Node, class... Arguments>
    GRepPtr drawing(const GStyle& style, Arguments&&... arguments)
    {
        auto rep = std::make_shared<GElement>(GObjectType::Annotation);
        rep->add<Node>(std::forward<Arguments>(arguments)...).setStyle(style);
        return rep;
    }

    void highlight(HighlightKind kind, const Arr<Pick>& picks) { renderer().setHighlight(kind, picks); }

    QImage paint()
    {
        m_offscreen->paint();
        return m_offscreen->image();
    }

    // Paints a new frame on each call. With four pixels to a foot the page spans 50 feet to each
    // side of its middle, and a point must fall within it to have a pixel.
    Color colorAt(const XYZ& point)
    {
        const XYZ page = m_view.localToPage(point);
        return Color::rgb(paint().pixel(int(page.x), int(page.y)));
    }

    /// How many pixels' worth of black there is on white.
    double ink()
    {
        const QImage image = paint();
        // A black pixel adds 1 and a white one 0, so a pixel that a smoothed edge half covers adds
        // about a half.
        double sum = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                sum += 1 - qGray(image.pixel(x, y)) / 255.0;
        }
        return sum;
    }

    static inline Owner<QGuiApplication> s_application;
    // Declared before the renderer, which is created from it: members are initialised in this
    // order and destroyed in reverse.
    GView m_view{{}, {}, 400, 400};
    Owner<OffscreenRenderer> m_offscreen = OffscreenRenderer::create(m_view);
};

TEST_F(Painting, FollowsTheSceneAndHidesWhatLiesBehind)
{
    // Red spans x from -5 to 5 at height 15 to 25, green x from -1 to 9 at height -5 to 5. At x 2
    // both lie under the eye and red is nearer; at x 7 there is just green.
    putBox(1, {0, 0, 20}, red);
    putBox(2, {4, 0, 0}, green);
    EXPECT_EQ(colorAt({2, 0, 0}), red);
    EXPECT_EQ(colorAt({7, 0, 0}), green);

    putBox(1, {0, 0, 20}, Color::rgb(0xff0000, 60));
    // Both colours must come through: red from the glass, green from the box behind it.
    const Color throughGlass = colorAt({2, 0, 0});
    EXPECT_GT(throughGlass.red, 50);
    EXPECT_GT(throughGlass.green, 100);

    // Null graphics take the element out of the scene.
    scene().set(ElementId(1), nullptr);
    EXPECT_EQ(colorAt({2, 0, 0}), green);
    scene().reset();
    EXPECT_EQ(colorAt({2, 0, 0}), white);
}

TEST_F(Painting, ShowsMirroredSolidsAndTheBacksOfOpenFaces)
{
    const Geometry cube = Geometry::box(Outline{{-5, -5, -5}, {5, 5, 5}});
    auto symbol = std::make_shared<GGroup>();
    // The green strip passes through the middle of the cube at height 0. Were the cube's top
    // dropped because mirroring turns its triangles round, the strip would show at the origin.
    symbol->addGroup({.fill = red, .shaded = false}).addSolid(cube);
    symbol->addGroup({.fill = green, .shaded = false}).add<GFace>(Face::rectangle({-20, -2, 0}, {20, 2, 0}).reversed());
    auto mirrored = std::make_shared<GElement>();
    // One axis negated makes the determinant negative, which reverses the winding of every
    // triangle.
    mirrored->add<GInstance>(symbol, Trf{.xAxis = -XYZ::basisX()});
    scene().set(ElementId(1), mirrored);

    EXPECT_EQ(colorAt({}), red);
    // At x 10 the strip has left the cube, which ends at 5. Its face is reversed, so that the open
    // face is met from its other side.
    EXPECT_EQ(colorAt({10, 0, 0}), green);
}

// The faces of a solid share their corners on the device, and each triangle takes its light from one of them.
TEST_F(Painting, EachFaceOfALitSolidIsLitEvenlyByItsOwnNormal)
{
    const Outline extent{{-5, -5, -5}, {5, 5, 5}};
    // From this direction the faces at +x, -y and +z are in sight, the three that the loop below
    // visits.
    m_view.setCamera(Camera::showing(extent.grown(5), {1, -1, 1}, 1));
    auto symbol = std::make_shared<GGroup>();
    symbol->addGroup({.fill = Color::rgb(0x808080), .shaded = true}).addSolid(Geometry::box(extent));

    // Points near the corners of each face that the eye sees, so that both of its triangles are met.
    const auto cornersOf = [](int axis, double side) {
        // The axis keeps its side while the other two take -3.5 and 3.5. For axis 1 and side -5,
        // the first point is (-3.5, -5, -3.5).
        Arr<XYZ> points;
        for (const double u : {-3.5, 3.5}) {
            for (const double v : {-3.5, 3.5}) {
                std::array<double, 3> at{};
                at[std::size_t(axis)] = side;
                at[std::size_t((axis + 1) % 3)] = u;
                at[std::size_t((axis + 2) % 3)] = v;
                points.push_back({at[0], at[1], at[2]});
            }
        }
        return points;
    };
    // The box is symmetric about the origin, so the mirrored one fills the same space and the same
    // points serve for both.
    for (const Trf& placement : {Trf{}, Trf{.xAxis = -XYZ::basisX()}}) {
        auto rep = std::make_shared<GElement>();
        rep->add<GInstance>(symbol, placement);
        scene().set(ElementId(1), rep);
        Arr<Color> faces;
        for (const auto& [axis, side] : {std::pair{0, 5.0}, {1, -5.0}, {2, 5.0}}) {
            const Arr<XYZ> points = cornersOf(axis, side);
            // The first point sets the colour that the other three must match exactly; a triangle
            // lit by a neighbouring face's normal would differ.
            const Color face = colorAt(points.front());
            for (const XYZ& point : points)
                EXPECT_EQ(colorAt(point), face) << "axis " << axis << (placement.determinant() < 0 ? ", mirrored" : "");
            faces.push_back(face);
        }
        // Evenness alone would also hold if all faces were lit alike, so the three must differ
        // from one another.
        EXPECT_NE(faces[0], faces[1]);
        EXPECT_NE(faces[1], faces[2]);
        EXPECT_NE(faces[0], faces[2]);
    }
}

TEST_F(Painting, StaysSharpFarFromTheOrigin)
{
    // Near 3e7, neighbouring single-precision numbers are 2 apart, more than the box is wide.
    // Coordinates rounded to them before the camera's offset is taken away could not show it.
    constexpr XYZ faraway{3e7, 3e7, 0};
    putBox(1, faraway, red, 1);
    // Fifty times closer, a foot takes 200 pixels. The box reaches 0.5 feet from its centre, so
    // the two points below lie 6 pixels inside and outside its side.
    m_view.setCamera(moved(windowZoomed(m_view.camera(), {}, 50), Trf::translation(faraway)));
    EXPECT_EQ(colorAt(faraway + XYZ{0.47, 0.47, 0}), red);
    EXPECT_EQ(colorAt(faraway + XYZ{0.53, 0, 0}), white);
}

TEST_F(Painting, WorkFollowsTheSizeOfTheChange)
{
    constexpr int count = 3000;
    Arr<Pick> everything;
    for (int i = 0; i < count; ++i) {
        // Sixty columns and fifty rows, a foot apart, with boxes of 0.8 feet.
        putBox(i + 1, {double(i % 60 - 30), double(i / 60 - 25), 0}, red, 0.8);
        everything.emplace_back(ElementId(i + 1));
    }
    // The first frame uploads everything; painted here, it stays out of the costs measured below.
    paint();
    // Makes the change, paints one frame, and answers by how much three counters rose: elements
    // uploaded, coats of the scene, coats of the selection. Each case starts from the scene that
    // the one before left.
    const auto costOf = [&](const std::function<void()>& change) {
        const SceneRenderer::Statistics before = renderer().statistics();
        change();
        paint();
        const SceneRenderer::Statistics after = renderer().statistics();
        return std::tuple(after.uploadedElements - before.uploadedElements, after.sceneCoats - before.sceneCoats,
                          after.selectionCoats - before.selectionCoats);
    };
    using testing::FieldsAre;

    // Nothing is selected yet, so a moved camera costs one coat of the scene and no selection
    // coat.
    EXPECT_THAT(costOf([&] { m_view.setCamera(windowZoomed(m_view.camera(), {}, 1.1)); }), FieldsAre(0, 1, 0));
    EXPECT_THAT(costOf([&] { highlight(HighlightKind::Selection, everything); }), FieldsAre(0, 0, 1));
    // A pre-highlight touches neither of the kept coats, though all boxes are selected.
    EXPECT_THAT(costOf([&] { highlight(HighlightKind::Preselection, {everything[7]}); }), FieldsAre(0, 0, 0));
    // The grip itself is uploaded, but as a control it leaves the kept coats of scene and
    // selection alone.
    EXPECT_THAT(costOf([&] {
                    auto grip = std::make_shared<GElement>();
                    grip->add<GPoint>(XYZ{0, 0, 500}).makeControl(1);
                    scene().set(ElementId(count + 1), grip);
                }),
                FieldsAre(1, 0, 0));
    // The box shares its upload with others, so more than one element may go up, but fewer than
    // 750 of the 3000. It is selected too, hence the coat of each kind.
    EXPECT_THAT(costOf([&] { putBox(5, {}, green); }), FieldsAre(Lt(count / 4), 1, 1));
}

/// A change is drawn over the kept images only where it shows, and looks just as a whole new picture would.
TEST_F(Painting, AChangeRepaintsOnlyWhereItShows)
{
    // More boxes than a chunk holds, so that some chunks are passed over.
    constexpr int rows = 40;
    // A field of 1600 boxes, 2 feet apart from -39 to 39, each 1.5 feet wide so that the ground
    // shows between them. The reset also takes out what the cases added in the round before.
    const auto putField = [&] {
        scene().reset();
        for (int i = 0; i < rows * rows; ++i)
            putBox(i + 1, {double(i % rows * 2 - 39), double(i / rows * 2 - 39), double(i % 3)}, i % 2 ? red : green,
                   1.5);
    };
    const double area = 400.0 * 400.0;
    // What to do to the scene, and whether the renderer is expected to get by with a partial
    // repaint.
    struct Case {
        const char* change;
        std::function<void()> make;
        bool isPartial;
    };
    // Run in this order on one scene without a reset between them, so each change meets the
    // results of those before it.
    const Case cases[] = {
        {"a box moves",
         [&] {
             putBox(7, {-26, -38, 1}, red, 1.5);
         },
         true},
        {"a box goes", [&] { scene().set(ElementId(8), nullptr); }, true},
        {"a selected box changes colour",
         [&] {
             putBox(3, {-35, -39, 2}, green, 1.5);
         },
         true},
        {"glass comes over two boxes",
         [&] {
             putBox(2000, {2, 2, 1}, Color::rgb(0x0000ff, 90), 2.5);
         },
         true},
        {"a box comes beyond the rest",
         [&] {
             // At x 200 the box lies outside the page, which ends at 50.
             putBox(2001, {200, 0, 0}, red);
         },
         false},
        {"text comes", [&] { scene().set(ElementId(2002), drawing<GText>({}, "Hall", TextPlacement{.height = 3})); },
         false},
    };
    // The second round also selects the ids from 100 to 1600, so that most of the field is
    // highlighted while the same changes are made.
    for (const bool mostSelected : {false, true}) {
        putField();
        Arr<Pick> selected{Pick(ElementId(3)), Pick(ElementId(50))};
        for (int i = 100; mostSelected && i <= rows * rows; ++i)
            selected.emplace_back(ElementId(i));
        highlight(HighlightKind::Selection, selected);
        paint();
        for (const Case& test : cases) {
            SCOPED_TRACE(testing::Message() << test.change << (mostSelected ? ", most selected" : ""));
            const std::size_t before = renderer().statistics().repaintedPixels;
            test.make();
            const QImage changed = paint();
            const double repainted = double(renderer().statistics().repaintedPixels - before);
            // The counter must rise for a partial change and stand still for the others, for which
            // the limit of an eighth of the page, 20000 pixels, then holds as well.
            EXPECT_EQ(repainted > 0, test.isPartial);
            EXPECT_LT(repainted, area / 8);
            // Drops the kept images, so that the next frame is drawn from nothing; it must equal
            // the patched one in every pixel.
            renderer().redrawEverything();
            EXPECT_TRUE(paint() == changed);
        }
    }
}

TEST_F(Painting, HighlightsStayWithTheirElements)
{
    const XYZ left{-20, 0, 0}, right{20, 0, 0};
    putBox(1, left, red);
    putBox(2, right, red);
    highlight(HighlightKind::Selection, {Pick(ElementId(2))});
    // The highlight mixes blue into the red, and the colour is kept to compare with later frames.
    const Color selected = colorAt(right);
    EXPECT_GT(selected.blue, 50);
    EXPECT_EQ(colorAt(left), red);

    // Growing changes the order within the batch; leaving and returning is what undo does.
    putBox(2, right, red, 14);
    EXPECT_EQ(colorAt(right), selected);
    // While the element is gone its highlight must leave no trace, yet it is back when the same id
    // returns, without a new call to highlight.
    scene().set(ElementId(2), nullptr);
    EXPECT_EQ(colorAt(right), white);
    putBox(2, right, red);
    EXPECT_EQ(colorAt(right), selected);
    EXPECT_EQ(colorAt(left), red);

    highlight(HighlightKind::Selection, {});
    highlight(HighlightKind::Preselection, {Pick(ElementId(1), 1)});
    // The pre-highlight now marks the left box, and the box that was selected is plain red again.
    EXPECT_NE(colorAt(left), red);
    EXPECT_EQ(colorAt(right), red);

    highlight(HighlightKind::Preselection, {});
    renderer().setEditModeAppearance({.faint = {ElementId(1)}});
    // Faint means mixed with white, so the green channel of pure red rises from 0.
    EXPECT_GT(colorAt(left).green, 150);
    EXPECT_EQ(colorAt(right), red);

    // An incomplete appearance is applied on top of the one before: element 1 stays faint although
    // this one names just element 2.
    renderer().setEditModeAppearance({.isComplete = false, .faint = {ElementId(2)}});
    // The scene is refilled with its own entries, and the faintness, kept by id, must survive
    // that.
    scene().reset(scene().entries());
    EXPECT_GT(colorAt(left).green, 150);
    // Named as ordinary, element 1 gets its colour back, while element 2 stays faint from the step
    // before.
    renderer().setEditModeAppearance({.isComplete = false, .ordinary = {ElementId(1)}});
    EXPECT_EQ(colorAt(left), red);
    EXPECT_GT(colorAt(right).green, 150);
}

TEST_F(Painting, AModeMayHaveAllButTheElementsThatItNamesFaint)
{
    const XYZ left{-20, 0, 0}, right{20, 0, 0}, middle{0, 20, 0};
    putBox(1, left, red);
    putBox(2, right, red);
    // Records what faint looks like here, for the comparisons that follow.
    renderer().setEditModeAppearance({.faint = {ElementId(2)}});
    const Color faint = colorAt(right);
    ASSERT_NE(faint, red);

    // The rule is turned round: everything is faint except the elements listed as ordinary.
    renderer().setEditModeAppearance({.others = EditModeAppearance::Others::Faint, .ordinary = {ElementId(1)}});
    EXPECT_EQ(colorAt(left), red);
    EXPECT_EQ(colorAt(right), faint);
    // Added after the mode was set and named nowhere, so it falls under the rule for the others.
    putBox(3, middle, red);
    EXPECT_EQ(colorAt(middle), faint);
    // Adds an exception and keeps the rule; the middle box, still faint, returns to red with the
    // complete, empty appearance that follows.
    renderer().setEditModeAppearance({.isComplete = false, .ordinary = {ElementId(2)}});
    EXPECT_EQ(colorAt(right), red);
    renderer().setEditModeAppearance({});
    EXPECT_EQ(colorAt(middle), red);
}

TEST_F(Painting, AGroupHighlightsWhatItsMembersAreNow)
{
    const XYZ left{-20, 0, 0}, right{20, 0, 0};
    putBox(1, left, red);
    putBox(2, right, red);
    // Replaces element 3 by a group of one member, which takes the member's present graphics from
    // the scene. The member must therefore be in the scene already.
    const auto regroup = [&](ElementId member) {
        scene().set(ElementId(3),
                    std::make_shared<GElementGroup>(Arr<GElementGroup::Member>{{member, scene().find(member)->rep}}));
    };
    regroup(ElementId(1));
    highlight(HighlightKind::Selection, {Pick(ElementId(3))});
    EXPECT_NE(colorAt(left), red);
    EXPECT_EQ(colorAt(right), red);

    // The selection still names the group and is not set again, so the highlight has to follow the
    // new membership from one box to the other.
    regroup(ElementId(2));
    EXPECT_EQ(colorAt(left), red);
    EXPECT_NE(colorAt(right), red);
}

TEST_F(Painting, ALinkedModelIsDrawnInPiecesThatFollowItsInstanceAndItsHighlights)
{
    // Boxes a foot across, two feet apart, in a square of 24 by 24: more than one chunk holds.
    constexpr int side = 24;
    // Column by remainder, row by quotient: box 25 stands at (2, 2).
    const auto placeOf = [](int box) { return XYZ{2.0 * (box % side), 2.0 * (box / side), 0}; };
    Arr<std::shared_ptr<const GLinkedElement>> boxes;
    for (int box = 0; box < side * side; ++box) {
        // Ids within the link start at 100, apart from those of the two instances, 1 and 2.
        auto element = std::make_shared<GLinkedElement>(ElementId(100 + box));
        element->addGroup({.fill = red, .shaded = false})
            .addSolid(Geometry::box(Outline{placeOf(box), placeOf(box)}.grown(0.5)));
        boxes.push_back(std::move(element));
    }
    const auto model = std::make_shared<GLinkedModel>(std::move(boxes));
    const auto place = [&](int instance, const XYZ& offset) {
        auto rep = std::make_shared<GElement>();
        rep->add<GInstance>(model, Trf::translation(offset));
        scene().set(ElementId(instance), rep);
    };
    // The instances stand side by side, at x from -48 to -2 and from 2 to 48, so both fit on the
    // page.
    const XYZ west{-48, -20, 0}, east{2, -20, 0};
    place(1, west);
    place(2, east);
    // Column 7 of row 5, at (14, 10) in the model. A foot further in x lies midway to the next
    // box, where the ground shows.
    const int box = 5 * side + 7;
    EXPECT_EQ(colorAt(west + placeOf(box)), red);
    EXPECT_EQ(colorAt(west + placeOf(box) + XYZ{1, 0, 0}), white);

    // The pick names the instance first and then the element inside it, since both instances show
    // the same elements.
    highlight(HighlightKind::Selection, {Pick::inLink(ElementId(1), Pick(ElementId(100 + box)))});
    EXPECT_GT(colorAt(west + placeOf(box)).blue, 50);
    EXPECT_EQ(colorAt(west + placeOf(box + 1)), red) << "the linked element alone";
    EXPECT_EQ(colorAt(east + placeOf(box)), red) << "in its own instance alone";

    // A pick of the instance itself highlights all of it; the first and the last box stand for the
    // rest.
    highlight(HighlightKind::Selection, {Pick(ElementId(2))});
    EXPECT_EQ(colorAt(west + placeOf(box)), red);
    const Color selected = colorAt(east + placeOf(0));
    EXPECT_GT(selected.blue, 50);
    EXPECT_EQ(colorAt(east + placeOf(side * side - 1)), selected);

    // Moved, the instance takes its pieces and their highlight along, and only they are uploaded again.
    const std::size_t before = renderer().statistics().uploadedElements;
    // Ten feet up, the instance starts at y -10, so the former place of its first box, at y -20,
    // is bare.
    const XYZ north = east + XYZ{0, 10, 0};
    place(2, north);
    EXPECT_EQ(colorAt(north + placeOf(side * side - 1)), selected);
    EXPECT_EQ(colorAt(east + placeOf(0)), white);
    EXPECT_EQ(colorAt(west + placeOf(0)), red);
    EXPECT_EQ(renderer().statistics().uploadedElements - before, std::size_t(side * side));
}

/// How many pixels of two pictures of one size differ.
std::size_t differingPixels(const QImage& one, const QImage& other)
{
    // The pictures must have the same size, as both are read at the same coordinates. Any
    // difference in a pixel counts, however slight.
    std::size_t count = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x)
            count += one.pixel(x, y) != other.pixel(x, y);
    }
    return count;
}

/// A view's picture on a sheet is drawn in pieces: a change of the view draws again only the elements that changed,
/// where they show, and the sheet looks as it would with the picture drawn whole. Only the rounding of corners to
/// pixels may differ, as the pieces lie in chunks of their own.
TEST_F(Painting, AViewOnASheetIsDrawnInPiecesOfWhichAChangeRedrawsItsOwn)
{
    // More boxes than a few chunks and blocks hold.
    constexpr int side = 60;
    constexpr std::int64_t blockSize = 256;
    // One in a hundred pixels of the page, 1600, is the allowance for corners rounded differently.
    constexpr std::size_t fewPixels = 400 * 400 / 100;
    // Sixty boxes to a row, 1.5 feet apart from -44 to 44.5. At 0.8 feet wide they leave gaps
    // between them.
    const auto placeOf = [](int box) { return XYZ{1.5 * (box % side) - 44, 1.5 * (box / side) - 44, 0}; };
    const auto boxAt = [](const XYZ& center, Color fill) {
        auto box = std::make_shared<GElement>();
        box->setStyle({.fill = fill, .shaded = false});
        box->addSolid(Geometry::box(Outline{center, center}.grown(0.4)));
        return GRepPtr(box);
    };
    Arr<GRepPtr> boxes;
    for (int box = 0; box < side * side; ++box)
        boxes.push_back(boxAt(placeOf(box), box % 2 ? red : green));
    // A block holds the ids from its key to 255 above it, and box n has the id n + 1. Block 0
    // starts at id 1 and so holds 255; the last, 3584, holds the 17 up to 3600.
    const auto blockOf = [&](std::int64_t key) {
        auto block = std::make_shared<GPictureBlock>(key);
        for (std::int64_t id = std::max<std::int64_t>(key, 1); id < key + blockSize && id <= side * side; ++id)
            block->add(ElementId(id), boxes[std::size_t(id - 1)]);
        return GPictureBlockPtr(block);
    };
    Arr<GPictureBlockPtr> blocks;
    for (std::int64_t key = 0; key <= side * side; key += blockSize)
        blocks.push_back(blockOf(key));

    auto frame = std::make_shared<GGroup>();
    // This veil shows when the viewport is highlighted and not before, which the last checks rely
    // on.
    frame->setStyle({.fill = Color::rgb(0xffffff, 70), .shaded = false}).setFlag(GNodeFlag::HighlightOnly);
    frame->add<GFace>(Face::rectangle({-46, -46, 0}, {46, 46, 0}));
    const GNodePtr title = drawing<GText>({}, "Level 1", TextPlacement{.anchor = {-45, -49, 0}, .height = 3});
    // Wraps either form of the picture in the same placement, frame and title, so that two images
    // differ by the way the picture is drawn and nothing else.
    const auto viewport = [&](GNodePtr picture) {
        auto rep = std::make_shared<GElement>();
        rep->add<GInstance>(std::move(picture), Trf::translation({0, 0, 1})).setFlag(GNodeFlag::Unpickable);
        rep->attachSubNode(frame);
        rep->attachSubNode(title);
        rep->setRepFlag(GRepFlag::Framed);
        return GRepPtr(rep);
    };
    // The same graphics as one whole.
    const auto whole = [&] {
        // Reads the boxes when called, so after the move below it gives the whole picture of the
        // new state.
        auto all = std::make_shared<GGroup>();
        for (const GRepPtr& box : boxes)
            all->attachSubNode(box);
        return viewport(all);
    };
    const auto inPieces = [&] { return viewport(std::make_shared<GViewPicture>(blocks)); };

    constexpr ElementId sheetViewport(1);
    // Both forms go in under one id, so each takes the place of the other.
    scene().set(sheetViewport, whole());
    const QImage drawnWhole = paint();
    scene().set(sheetViewport, inPieces());
    EXPECT_LT(differingPixels(paint(), drawnWhole), fewPixels);

    // One box moves to where there was none; its block alone is made anew.
    const SceneRenderer::Statistics before = renderer().statistics();
    const int moved = 6;
    const XYZ from = placeOf(moved), to = from + XYZ{0.75, 0.75, 0};
    // Box 6 has the id 7 and belongs to block 0. The other blocks are passed on as the same
    // objects, which lets the renderer tell what is unchanged.
    boxes[moved] = boxAt(to, red);
    blocks.front() = blockOf(0);
    scene().set(sheetViewport, inPieces());
    const QImage changed = paint();
    const SceneRenderer::Statistics after = renderer().statistics();
    // A full upload would be 3600 elements; the limit is 1200, with room for what shares a chunk
    // with the changed block.
    EXPECT_LT(after.uploadedElements - before.uploadedElements, std::size_t(side * side / 3));
    // Something must be repainted over the kept image, but less than an eighth of the page.
    EXPECT_THAT(double(after.repaintedPixels - before.repaintedPixels), AllOf(Gt(0), Lt(400.0 * 400.0 / 8)));
    EXPECT_EQ(colorAt(from), white);
    EXPECT_NE(colorAt(to), white);
    renderer().redrawEverything();
    EXPECT_TRUE(paint() == changed);
    scene().set(sheetViewport, whole());
    EXPECT_LT(differingPixels(paint(), changed), fewPixels);

    // Selected, the viewport shows its frame over the picture, as it does drawn whole.
    highlight(HighlightKind::Selection, {Pick(sheetViewport)});
    // The scene holds the whole form from the comparison before, so this is the reference for the
    // pieces.
    const QImage selectedWhole = paint();
    scene().set(sheetViewport, inPieces());
    EXPECT_LT(differingPixels(paint(), selectedWhole), fewPixels);
    // No box stands here since the move, so a colour other than white comes from the highlighted
    // frame.
    EXPECT_NE(colorAt(from), white) << "under the frame's veil";
}

TEST_F(Painting, ASelectionOfMostThingsLooksTheSameAfterTheCameraMoves)
{
    const XYZ places[] = {{-20, 0, 0}, {0, 0, 0}, {20, 0, 0}};
    for (int i = 0; i < 3; ++i)
        putBox(i + 1, places[i], red);
    paint();
    highlight(HighlightKind::Selection, {Pick(ElementId(1)), Pick(ElementId(2))});
    const Color selected = colorAt(places[0]);

    // At twice the zoom the outer boxes lie 160 pixels from the middle, still on the page of 200
    // to each side.
    m_view.setCamera(windowZoomed(m_view.camera(), {}, 2));
    // Rounding may shift a channel by up to 2, but the box that is not selected must keep its
    // exact red.
    EXPECT_NEAR(colorAt(places[0]).red, selected.red, 2);
    EXPECT_NEAR(colorAt(places[0]).blue, selected.blue, 2);
    EXPECT_EQ(colorAt(places[2]), red);

    highlight(HighlightKind::Selection, {});
    EXPECT_EQ(colorAt(places[0]), red);
}

TEST_F(Painting, EdgesComeWhenACrowdIsSeenFromNear)
{
    auto box = std::make_shared<GGroup>();
    // White on white, the fill adds no colour of its own, which leaves the edges to tell in the
    // ink.
    box->setStyle({.fill = white});
    box->addSolid(Geometry::box(Outline{{}, {0.8, 0.8, 0.8}}));
    for (int i = 0; i < 4900; ++i) {
        auto placed = std::make_shared<GElement>();
        placed->add<GInstance>(box, Trf::translation({double(i % 70 - 35), double(i / 70 - 35), 0}));
        scene().set(ElementId(i + 1), placed);
    }
    const double fromAfar = ink();
    // Ten times closer, the page spans 10 feet and shows about a hundred boxes. Each has an
    // outline of some 128 pixels, well over the 5000 asked for in all.
    m_view.setCamera(windowZoomed(m_view.camera(), {}, 10));
    EXPECT_GT(ink(), fromAfar + 5000);
}

TEST_F(Painting, ClipPlanesAndTheCropCutTheModel)
{
    putBox(1, {}, red, 40);
    // The plane stands at x 5 and its direction points to the side that is kept, towards smaller
    // x.
    scene().setClipPlanes({{{5, 0, 0}, -XYZ::basisX()}});
    EXPECT_EQ(colorAt({3, 0, 0}), red);
    EXPECT_EQ(colorAt({7, 0, 0}), white);
    // The box ends at x 20, so an edge line that escaped the cut would show here.
    EXPECT_EQ(colorAt({20, 0, 0}), white) << "the edges are cut too";

    Camera cropped = m_view.camera();
    // Both points checked below lie in the box and on the kept side of the plane; the crop, from y
    // -5 to 10, takes one and leaves the other.
    cropped.crop = Outline{{-30, -5, 0}, {30, 10, 0}};
    m_view.setCamera(cropped);
    // Selected, so that a highlight drawn beyond the crop would be noticed too.
    highlight(HighlightKind::Selection, {Pick(ElementId(1))});
    EXPECT_NE(colorAt({0, 8, 0}), white);
    EXPECT_EQ(colorAt({0, -8, 0}), white);
}

TEST_F(Painting, LinesHaveTheirWeightAndDashes)
{
    // The line runs 40 feet across and 30 up, which makes 50 feet, or 200 pixels.
    constexpr double length = 200;
    // Thin lines are a setting of the whole process, so it is put back however the test ends.
    const ScopeExit restore([] { Drawer::setThinLines(false); });
    const struct {
        float weight;
        LinePattern pattern;
        bool thin;
        double inkPerPixel;
    } cases[] = {{1, LinePattern::Solid, false, 1},
                 {3, LinePattern::Solid, false, 3},
                 {3, LinePattern::Solid, true, 1},
                 {1, LinePattern::Dashed, false, 0.64}};

    for (const auto& [weight, pattern, thin, inkPerPixel] : cases) {
        Drawer::setThinLines(thin);
        scene().set(ElementId(1), drawing<GLine>({.line = {}, .lineWeight = weight, .pattern = pattern},
                                                 XYZ{-20, -15, 0}, XYZ{20, 15, 0}));
        // Ink over length is the mean width in pixels: 3 for weight 3, 1 when lines are thin, and
        // 0.64 where dashes leave gaps.
        EXPECT_NEAR(ink() / length, inkPerPixel, 0.1);
    }
}

TEST_F(Painting, TextGrowsWithTheZoomAndGripsDoNot)
{
    const auto inkOf = [&](const GRepPtr& graphics, double zoom) {
        // Starts from a default camera each time, so that the zooms of successive calls don't
        // multiply.
        m_view.setCamera(windowZoomed({}, {}, zoom));
        renderer().setTemporaryGraphics({graphics});
        return ink();
    };
    const GStyle black{.line = {}, .fill = {}};
    const GRepPtr text = drawing<GText>(black, "Küche", TextPlacement{.height = 3});
    const GRepPtr grip = drawing<GPoint>(black, XYZ{}, PointShape::Square, 9.f);

    const double small = inkOf(text, 1);
    // Makes sure that the text was drawn at all before its ink serves as a divisor.
    EXPECT_GT(small, 100);
    // Twice the height and twice the width make about four times the ink.
    EXPECT_THAT(inkOf(text, 2) / small, AllOf(Gt(3.5), Lt(4.3)));
    // A square of 9 pixels has 81, and must keep them at five times the zoom.
    EXPECT_NEAR(inkOf(grip, 1), 81, 3);
    EXPECT_NEAR(inkOf(grip, 5), 81, 3);
}

TEST_F(Painting, TheSunCastsShadowsThatTurnWithItWithoutAnUpload)
{
    auto ground = std::make_shared<GElement>();
    ground->add<GFace>(Face::rectangle({-40, -40, 0}, {40, 40, 0})).setStyle({.fill = Color::rgb(0xa0c080)});
    scene().set(ElementId(1), ground);
    auto tower = std::make_shared<GElement>();
    tower->setStyle({.fill = red});
    tower->addSolid(Geometry::box(Outline{{-3, -3, 0}, {3, 3, 20}}));
    scene().set(ElementId(2), tower);
    // The sum of the three channels, from 0 for black to 765 for white.
    const auto gray = [&](const XYZ& point) {
        const Color color = colorAt(point);
        return color.red + color.green + color.blue;
    };
    const XYZ west{-15, 0, 0}, east{15, 0, 0};
    // Measured without a sun, as the base for both sides.
    const int unlitWest = gray(west);
    EXPECT_EQ(unlitWest, gray(east));

    // From the east, 45 degrees up: the tower's shadow falls to the west.
    scene().setSunlight(
        {.castsShadows = true, .towardsSun = XYZ(1, 0, 1).asUnitOrZero(), .sunlight = 0.8f, .shadow = 0.6f});
    // The tower is 20 feet high, so at 45 degrees its shadow reaches from x -3 to x -23 and covers
    // the point at -15.
    EXPECT_LT(gray(west), gray(east) - 60);
    EXPECT_GT(gray(east), unlitWest);

    // The sun then moves to the other side, and the shadow with it. That may cost one new coat of
    // the scene, but no element is uploaded again.
    const SceneRenderer::Statistics before = renderer().statistics();
    scene().setSunlight(
        {.castsShadows = true, .towardsSun = XYZ(-1, 0, 1).asUnitOrZero(), .sunlight = 0.8f, .shadow = 0.6f});
    EXPECT_LT(gray(east), gray(west) - 60);
    const SceneRenderer::Statistics after = renderer().statistics();
    EXPECT_EQ(after.uploadedElements, before.uploadedElements);
    EXPECT_EQ(after.sceneCoats, before.sceneCoats + 1);

    // The camera moves over the same shadows; a tower moved under a still sun takes its shadow along, although the
    // faces still span the same bounds.
    m_view.setCamera(windowZoomed(m_view.camera(), {}, 1.25));
    EXPECT_LT(gray(east), gray(west) - 60);
    auto moved = std::make_shared<GElement>();
    moved->setStyle({.fill = red});
    // Now from y 17 to 23, the tower shades the point at (15, 20) and leaves both points at y 0 in
    // the light.
    moved->addSolid(Geometry::box(Outline{{-3, 17, 0}, {3, 23, 20}}));
    scene().set(ElementId(2), moved);
    EXPECT_NEAR(gray(east), gray(west), 6);
    EXPECT_LT(gray({15, 20, 0}), gray(east) - 60);

    // No shadow is darker than its intensity allows.
    scene().setSunlight({.castsShadows = true, .towardsSun = XYZ(-1, 0, 1).asUnitOrZero(), .sunlight = 0, .shadow = 0});
    EXPECT_EQ(gray(east), gray(west));
}

TEST_F(Painting, TheLastFrameKeepsTheCountsOfItsOwnSceneWhateverIsPaintedOutsideIt)
{
    putBox(1, {}, red);
    // Paints the scene anew rather than from the kept images, so that its triangles are drawn and
    // can be counted.
    const auto scene = [this] {
        renderer().redrawEverything();
        m_offscreen->paint();
    };
    DrawAnalytics::paintObserved(m_view.camera(), scene);
    const int triangles = DrawAnalytics::lastFrame().tris;
    EXPECT_GT(triangles, 0);
    // As a view that is not the active one paints its scene; then a frame of the active view draws only what lies
    // over its scene.
    scene();
    // This frame has no change to the scene to draw, yet the count must stay that of the last
    // observed scene.
    DrawAnalytics::paintObserved(m_view.camera(), [this] { m_offscreen->paint(); });
    EXPECT_EQ(DrawAnalytics::lastFrame().tris, triangles);
}

TEST_F(Painting, TheDebugSwitchesShowInTheCountsOfTheFrame)
{
    // The source is registered under the fixture's address and captures it, so it has to be
    // cleared before the fixture goes.
    DrawAnalytics::setFullFrameSource(this, [this] {
        renderer().redrawEverything();
        m_offscreen->paint();
    });
    const ScopeExit unset([this] { DrawAnalytics::clearFullFrameSource(this); });
    // Redraws the full frame and reads its counts; if there are none, zeros stand in, which fail
    // the checks that expect a 1.
    const auto counted = [] { return DrawAnalytics::countFullFrame().value_or(DrawCounts{}); };

    // A box of a tenth of a pixel is left out unless very small objects are drawn.
    putBox(1, {}, red, 0.025);
    EXPECT_EQ(counted().tinyMembers, 1);
    g_DEBUG_drawVerySmallObjects = 1;
    EXPECT_EQ(counted().tinyMembers, 0);
    // Put back by hand: a failed EXPECT lets the test run on, so this line is reached.
    g_DEBUG_drawVerySmallObjects = 0;

    // A thin pre-highlight is counted, and draws less ink.
    scene().reset();
    putBox(1, {}, white, 40);
    highlight(HighlightKind::Preselection, {Pick(ElementId(1))});
    // The ink is taken with the wide highlight, before the switch, as the measure for the thin
    // one.
    const double wideInk = ink();
    EXPECT_EQ(counted().thinHighlights, 0);
    Drawer::debug_setThinPrehighlighting(true);
    EXPECT_EQ(counted().thinHighlights, 1);
    EXPECT_LT(ink(), wideInk);
    Drawer::debug_setThinPrehighlighting(false);
    highlight(HighlightKind::Preselection, {});

    // A chunk of its own, under a roof that fills the chunk before it, is found hidden and left out.
    scene().reset();
    constexpr int roofMembers = 512;
    // All the roof's boxes lie in one place, 30 feet wide and from height 5 to 35, well over the
    // small box to come.
    for (int id = 1; id <= roofMembers; ++id)
        putBox(id, {0, 0, 20}, red, 30);
    paint();
    putBox(roofMembers + 1, {}, green, 4);
    paint();
    // Hidden though it is, the small box's chunk is still drawn as long as culling is off.
    EXPECT_EQ(counted().hiddenChunks, 0);
    Drawer::setUseOcclusionCulling(true);
    const ScopeExit noCulling([] { Drawer::setUseOcclusionCulling(false); });
    paint();
    EXPECT_EQ(counted().hiddenChunks, 1);
    // The roof, whose faces are the bounds of its chunk, stays drawn frame after frame.
    EXPECT_EQ(colorAt({}), red);
    EXPECT_EQ(counted().hiddenChunks, 1);
    EXPECT_EQ(colorAt({}), red);
}

} // namespace
} // namespace tlv
