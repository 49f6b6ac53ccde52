/*
 * Checks that a view's rays, page positions and matrices describe the same picture, that a camera
 * survives a trip through its matrix, and that scenes, picks and flat drawings keep their rules on
 * change, identity and order. The view test projects points twice, once through GView and once by
 * hand with times, and compares the two. SceneLog writes one sign per scene event, so a whole
 * history can be compared as a short string.
 */
#include "DrawKernel/Nodes/GCurve.h"
#include "DrawKernel/Nodes/GFace.h"
#include "DrawKernel/Nodes/GRep.h"
#include "DrawKernel/Picks/Pick.h"
#include "DrawKernel/View/FlatDrawing.h"
#include "DrawKernel/View/GScene.h"
#include "DrawKernel/View/GView.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

std::array<double, 4> times(const GView::Matrix& matrix, const std::array<double, 4>& vector)
{
    std::array<double, 4> product{};
    // The matrix is stored column by column: i % 4 is the row and i / 4 the column. Entry 13, for
    // example, multiplies vector[3] and adds to product[1].
    for (int i = 0; i < 16; ++i)
        product[i % 4] += matrix[i] * vector[i / 4];
    return product;
}

TEST(GView, PageRaysAndMatricesAgree)
{
    const Outline contents{{-10, -5, 0}, {30, 20, 12}};
    for (const bool perspective : {false, true}) {
        Camera camera = Camera::showing(contents, {1, -1, 1}, 1.6);
        camera.perspective = perspective;
        // A window off the centre brings out a shift that the page mapping and the projection
        // matrix treat differently.
        camera.windowCenter = {3, -2};
        const GView view({}, camera, 800, 500);
        for (int corner = 0; corner < Outline::cornerCount; ++corner) {
            const XYZ point = contents.corner(corner);
            const XYZ page = view.localToPage(point);
            EXPECT_TRUE(vecAlmostEqual(view.pageToLocal(page), point));

            const Ray ray = view.rayAt(page.x, page.y);
            EXPECT_TRUE(vecAlmostEqual(ray.at(ray.parameterOf(point)), point));
            // One step against the ray leads towards the viewer, so a greater page z means nearer.
            EXPECT_GT(view.localToPage(point - ray.direction).z, page.z);

            // The view matrix is applied first, then the projection. Dividing by w afterwards is
            // what makes the perspective case come out right.
            const auto [x, y, z, w] =
                times(view.projectionMatrix(contents), times(view.viewMatrix(), {point.x, point.y, point.z, 1}));
            // Maps -1..1 onto the page of 800 by 500: x / w = 0 gives 400. Page y runs downwards,
            // so y / w = 1 gives 0 and -1 gives 500.
            EXPECT_NEAR((1 + x / w) * 400, page.x, 1e-6);
            EXPECT_NEAR((1 - y / w) * 250, page.y, 1e-6);
            // The projection was made for these contents, so their corners must lie between the
            // near and far planes.
            EXPECT_LT(std::abs(z / w), 1);
        }
    }
}

struct SceneLog : GSceneObserver {
    std::string text;

    void onEntryChanged(ElementId, const GSceneEntry* before, const GSceneEntry* after) override
    {
        // No entry before means added, none after means removed, and both mean changed.
        text += !before ? '+' : !after ? '-' : '~';
    }
    void onSceneReset() override { text += '!'; }
};

TEST(Camera, APosePutBackByItsMatrixLeavesTheCameraAsItWas)
{
    // Up is the world's, not at a right angle to the line of sight, as in a 3D view.
    const Camera tilted{.eye = {140, -145, 76}, .target = {22.1, 11.9, 13.4}, .up = {0, 0, 1}, .windowHeight = 140};
    // The comparison is exact. A camera rebuilt from the matrix alone would get an up at a right
    // angle to the line of sight and differ from the original.
    EXPECT_EQ(cameraWithMatrix(tilted, cameraMatrixOf(tilted)), tilted);

    // Moved to another pose, it keeps its own up where that gives the same frame.
    Camera turned = tilted;
    turned.eye = {-140, 145, 76};
    const Camera moved = cameraWithMatrix(tilted, cameraMatrixOf(turned));
    EXPECT_EQ(moved.up, XYZ(0, 0, 1));
    EXPECT_EQ(moved.eye, turned.eye);
    const CameraMatrix expected = cameraMatrixOf(turned), got = cameraMatrixOf(moved);
    // The matrix of the moved camera is computed afresh, so rounding is allowed for here.
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(got[i], expected[i], 1e-9) << i;

    // A roll has no other up to keep.
    Camera rolled = tilted;
    // Turning up to the x axis rolls the picture about the line of sight. The world's up cannot
    // give that frame, so it has to be replaced.
    rolled.up = {1, 0, 0};
    EXPECT_NE(cameraWithMatrix(tilted, cameraMatrixOf(rolled)).up, XYZ(0, 0, 1));
}

TEST(GScene, ReportsEachRealChangeOnceAndMayDieBeforeItsObserver)
{
    const auto line = [] {
        auto rep = std::make_shared<GRep>();
        rep->add<GLine>(XYZ{}, XYZ{1, 2, 3});
        return rep;
    };
    // Declared outside the block so that it outlives the scene; the scene's end must clear the
    // observer's pointer to it.
    SceneLog log;
    {
        GScene scene;
        log.observe(&scene);
        const GRepPtr first = line();
        // The first rep adds the entry, and setting the same pointer again is silent. A new rep
        // with an equal line counts as a change, an empty rep removes the entry, and null then
        // finds nothing to remove.
        for (const GRepPtr& rep : {first, first, GRepPtr(line()), GRepPtr(std::make_shared<GRep>()), GRepPtr()})
            scene.set(ElementId(7), rep);
        scene.reset();
    }
    EXPECT_EQ(log.text, "+~-!");
    EXPECT_EQ(log.observedScene(), nullptr);
}

TEST(Pick, EqualsAndHashesByWhatItNames)
{
    const ElementId wall(12);
    Pick pointed(wall);
    pointed.setPoint({1, 2, 3});
    Pick unlinked = Pick::inLink(ElementId(40), Pick(wall));
    EXPECT_TRUE(unlinked.isInLink());
    unlinked.dropFirstElement();
    EXPECT_TRUE(unlinked.isWholeElement());

    // The first three are equal, because the pointed position is not part of the identity and
    // dropping the link element leaves the plain wall. The repeated Pick(wall, 3) counts once and
    // the CutEdge kind is distinct, which makes 3.
    const HashSet<Pick> picks{Pick(wall),    pointed,       unlinked,
                              Pick(wall, 3), Pick(wall, 3), Pick(wall, 3, PickLevelKind::CutEdge)};
    EXPECT_EQ(picks.size(), 3u);
}

TEST(FlatDrawing, FacesAreLaidFromTheFarthestToTheNearestKeepingTheOrderOfEqualDepths)
{
    // The camera looks down from above: a higher triangle is nearer.
    const std::pair<double, std::uint32_t> triangles[] = {
        {10, 0xff0000}, {-10, 0x0000ff}, {0, 0x00ff00}, {0, 0xffff00}};
    auto picture = std::make_shared<GRep>();
    for (const auto& [height, color] : triangles) {
        Mesh mesh{{{0, 0, height}, {1, 0, height}, {0, 1, height}}, {{0, 1, 2}}};
        auto face = std::make_shared<GPolyMesh>(std::move(mesh));
        face->setStyle({.fill = Color::rgb(color)});
        picture->attachSubNode(face);
    }
    const FlatDrawing drawing = FlatDrawing::project(*picture, Camera{}, 1, "Plan");
    std::vector<Color> order;
    for (const FlatDrawing::Fill& fill : drawing.fills)
        order.push_back(fill.color);
    // Heights -10, 0, 0, 10 give blue, green, yellow, red. Green and yellow lie equally deep and
    // keep the order in which they were attached, so the sort must be stable.
    EXPECT_EQ(order,
              (std::vector{Color::rgb(0x0000ff), Color::rgb(0x00ff00), Color::rgb(0xffff00), Color::rgb(0xff0000)}));
}

} // namespace
} // namespace tlv
