/*
 * Checks the centroid and the validation of solids, all made from plain boxes. Small helpers join
 * or invert boxes, the second test spoils copies of the unit box, and a table pairs each solid
 * with a kind, two options and the expected verdict.
 */
#include "ShapeKit/GeometryChecks.h"

#include <gtest/gtest.h>

#include <limits>

namespace tlv {
namespace {

Geometry box(const XYZ& min, const XYZ& max)
{
    return Geometry::box({min, max});
}

// Puts the lists together without uniting the volumes, so boxes that overlap keep faces that
// cross.
Geometry joined(Geometry a, const Geometry& b)
{
    a.faces.insert(a.faces.end(), b.faces.begin(), b.faces.end());
    a.edges.insert(a.edges.end(), b.edges.begin(), b.edges.end());
    return a;
}

// Turning every face makes the normals point inwards, which is what a void needs.
Geometry inverted(Geometry solid)
{
    for (Face& face : solid.faces)
        face = face.reversed();
    return solid;
}

TEST(GeometryChecks, CentroidIsTheCentreOfTheVolume)
{
    // The sides are 2, 4 and 1, hence the volume 8, and the centre is halfway between the corners.
    const Geometry solid = box({1, 2, 3}, {3, 6, 4});
    EXPECT_DOUBLE_EQ(solid.volume(), 8);
    const XYZ centroid = computeCentroid(solid);
    EXPECT_NEAR(centroid.x, 2, 1e-12);
    EXPECT_NEAR(centroid.y, 4, 1e-12);
    EXPECT_NEAR(centroid.z, 3.5, 1e-12);
}

TEST(GeometryChecks, ValidationFollowsTheKindAndTheOptions)
{
    using enum GeomValidationType;
    const Geometry unit = box({0, 0, 0}, {1, 1, 1});
    Geometry open = unit;
    // With one face gone nothing is enclosed, so this passes as a sheet and fails as a solid.
    open.faces.pop_back();
    Geometry notFinite = unit;
    notFinite.faces.front().loops.front().front().x = std::numeric_limits<double>::quiet_NaN();
    const Geometry crossing = joined(unit, box({0.5, 0.5, 0.5}, {2, 2, 2}));
    // The second box starts at x = 1, inside the unit box's face there, so they share a patch of
    // surface and no volume.
    const Geometry touching = joined(unit, box({1, 0.25, 0.25}, {2, 0.75, 0.75}));
    const Geometry sliver = box({0, 0, 0}, {1, 1, shortEdgeLength / 2});

    const struct {
        const char* what;
        // A reference, so the solids above must outlive the table.
        const Geometry& solid;
        GeomValidationOptions options;
        bool valid;
    } cases[] = {
        {"a box", unit, {Solid, true, true}, true},
        {"a box as a void", unit, {Void, true, true}, false},
        {"an inverted box as a void", inverted(unit), {Void, true, true}, true},
        {"an open box", open, {Solid, true, true}, false},
        {"an open box as a sheet", open, {Sheet, true, true}, true},
        {"a point that is not finite", notFinite, {Solid, true, true}, false},
        {"boxes that cross", crossing, {Solid, true, true}, false},
        {"boxes that touch", touching, {Solid, true, true}, true},
        {"boxes that touch, without borderline intersections", touching, {Solid, false, true}, false},
        {"a sliver", sliver, {Solid, true, true}, false},
        {"a sliver, without the check for short edges", sliver, {Solid, true, false}, true},
    };
    for (const auto& [what, solid, options, valid] : cases) {
        GeomValidationInfo info;
        EXPECT_EQ(debugValidate(solid, options, &info), valid) << what;
        // The list of problems must agree with the verdict: empty for a valid solid, filled for a
        // refused one.
        EXPECT_EQ(info.problems.empty(), valid) << what;
    }
}

} // namespace
} // namespace tlv
