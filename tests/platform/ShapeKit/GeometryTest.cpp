/*
 * Checks faces with openings, the triangles, solids and sections made from them, and the
 * transforms that place them. The expected areas come from a wall side of 10 by 4.
 */
#include "ShapeKit/Geometry.h"
#include "ShapeKit/Trf.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

constexpr double slack = 1e-7;
const Outline wallSide{{0, 0, 0}, {10, 4, 0}};
// An axis and centre off the main directions, so a result that holds only in an axis-aligned plane
// would fail.
const Trf tilt = Trf::rotation({1, 2, 3}, 0.7, {5, -1, 2});

Outline opening(double left, double bottom, double right, double top)
{
    return {{left, bottom, 0}, {right, top, 0}};
}

TEST(Geometry, OpeningsLeaveTheRightFaceTrianglesAndSolid)
{
    // Areas are 40 less the part of the openings inside the wall. The overlapping pair takes 4 +
    // 4.5 - 1 = 7.5 and leaves 32.5. A notch joins the outer loop, while an opening right through
    // leaves two separate loops.
    const struct {
        const char* name;
        std::vector<Outline> openings;
        double area;
        std::size_t loops;
    } cases[] = {
        {"none", {}, 40, 1},
        {"hole", {opening(1, 1, 3, 3)}, 36, 2},
        {"notch", {opening(1, 0, 3, 3)}, 34, 1},
        {"overlapping", {opening(1, 1, 3, 3), opening(2, 2, 5, 3.5)}, 32.5, 2},
        {"right through", {opening(4, -1, 5, 9)}, 36, 2},
        {"over the end", {opening(9, 1, 12, 2)}, 39, 1},
        {"outside", {opening(11, 1, 12, 2)}, 40, 1},
        {"everything", {opening(-1, -1, 12, 9)}, 0, 0},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.name);
        const Face face = Face::rectangleWithOpenings(wallSide, expected.openings).transformed(tilt);
        EXPECT_EQ(face.loops.size(), expected.loops);
        EXPECT_NEAR(face.area(), expected.area, slack);

        const Mesh mesh = face.triangulate();
        EXPECT_NEAR(mesh.area(), expected.area, slack);
        for (const Mesh::Triangle& triangle : mesh.triangles)
            EXPECT_TRUE(vecAlmostEqual(mesh.normalOf(triangle), tilt.zAxis, 1e-6));

        // Extruding to either side must give the same positive volume, half the area.
        for (const double thickness : {0.5, -0.5})
            EXPECT_NEAR(Geometry::extrusion(face, tilt.zAxis * thickness).volume(), expected.area / 2, slack);
    }
}

TEST(Geometry, SectionFollowsOpeningsAndCopesWithAPlaneThroughCorners)
{
    const Outline openings[] = {opening(1, 0, 3, 3), opening(6, 1, 9, 2)};
    const Geometry wall = Geometry::extrusion(Face::rectangleWithOpenings(wallSide, openings), {0, 0, 1});
    // The wall is 1 thick, so the area equals the length that is cut. A plane through corners
    // counts as lying just above them: at 1 both openings are cut, 10 - 2 - 3 = 5, at 2 the second
    // is already gone, and at 4 nothing is left.
    const struct {
        double height;
        double area;
        std::size_t pieces;
    } cases[] = {{-1, 0, 0}, {0.5, 8, 2}, {1, 5, 3}, {1.5, 5, 3}, {2, 8, 2}, {3.5, 10, 1}, {4, 0, 0}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.height);
        const Face cut = wall.section({{0, expected.height, 0}, XYZ::basisY()}).face;
        EXPECT_EQ(cut.loops.size(), expected.pieces);
        // The factor turns the area negative if the cut faces against the plane's normal.
        EXPECT_NEAR(cut.area() * cut.normal().y, expected.area, slack);
    }
}

TEST(Trf, RotatesAboutItsCentreAndInverts)
{
    // Seen from the centre the point is at (1, 0), a quarter turn takes it to (0, 1), and z stays.
    EXPECT_TRUE(vecAlmostEqual(Trf::rotation(XYZ::basisZ(), pi / 2, {1, 1, 0}).transformPoint({2, 1, 5}), {1, 2, 5}));
    // With the scale of 3 the inverse has to undo more than a rotation.
    const Trf trf = tilt * Trf::scaling(3);
    EXPECT_TRUE(vecAlmostEqual(trf.inverse().transformPoint(trf.transformPoint({4, 5, 6})), {4, 5, 6}));
}

} // namespace
} // namespace tlv
