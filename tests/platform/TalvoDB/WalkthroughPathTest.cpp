#include "TalvoDB/Views/WalkthroughPath.h"

#include <gmock/gmock.h>

#include <cmath>

namespace tlv {
namespace {

/// An L of two straight legs, 30 and 10 long, looking ahead at the start and to the left at the end.
WalkthroughPath lPath()
{
    WalkthroughPath path;
    path.keyPoints = {{0, 0, 5}, {30, 0, 5}, {30, 10, 5}};
    path.lookDirections = {{20, 0, 0}, {0, 20, 0}, {-20, 0, 0}};
    path.frameCount = 41;
    return path;
}

MATCHER_P(Near, point, "")
{
    *result_listener << arg.x << ' ' << arg.y << ' ' << arg.z;
    return arg.distanceTo(point) < 1e-6;
}

TEST(WalkthroughPath, PassesThroughItsKeyPointsLookingAsEachSays)
{
    const WalkthroughPath path = lPath();
    for (int index = 0; index < path.getKeyPointCount(); ++index) {
        const WalkthroughPath::Station station = path.evaluate(index);
        EXPECT_THAT(station.eye, Near(path.keyPoints[static_cast<std::size_t>(index)])) << index;
        EXPECT_THAT(station.look, Near(path.lookDirections[static_cast<std::size_t>(index)])) << index;
    }
    // Half way between ahead and left it looks half left, as far off.
    const XYZ halfTurned = path.evaluate(0.5).look;
    EXPECT_NEAR(halfTurned.length(), 20, 1e-9);
    EXPECT_NEAR(std::atan2(halfTurned.y, halfTurned.x), pi / 4, 1e-9);
}

TEST(WalkthroughPath, FramesDivideItsLengthEvenly)
{
    const WalkthroughPath path = lPath();
    EXPECT_THAT(path.atFrame(1).eye, Near(path.keyPoints.front()));
    EXPECT_THAT(path.atFrame(path.frameCount).eye, Near(path.keyPoints.back()));
    double step = 0;
    for (int frame = 1; frame < path.frameCount; ++frame) {
        const double length = path.atFrame(frame).eye.distanceTo(path.atFrame(frame + 1).eye);
        if (frame > 1) {
            EXPECT_NEAR(length, step, step * 0.05) << frame;
        }
        step = length;
    }
    for (const double frame : {1.0, 7.0, 20.0, 41.0})
        EXPECT_EQ(path.frameOfParameter(path.parameterOfFrame(frame)), frame);
}

TEST(WalkthroughPath, FindsThePathAlongTheViewWithinTheTolerance)
{
    const WalkthroughPath path = lPath();
    const XYZ down{0, 0, -1};
    const XYZ middle = path.evaluate(0.5).eye;
    const XYZ above = middle + XYZ{0, 0.3, 35};
    XYZ onPath;
    double parameter = -1;
    ASSERT_TRUE(path.projectPoint(0.5, false, down, above, &onPath, &parameter));
    EXPECT_NEAR(onPath.distanceTo(middle), 0, 0.3);
    EXPECT_NEAR(onPath.z, 5, 1e-9);

    ASSERT_TRUE(path.projectPoint(0.5, true, down, above, &onPath, &parameter));
    EXPECT_EQ(path.parameterOfFrame(path.frameOfParameter(parameter)), parameter);

    struct Refused {
        double tolerance;
        XYZ direction;
        XYZ point;
    };
    for (const auto& [tolerance, direction, point] :
         {Refused{0.5, down, middle + XYZ{0, 3, 0}}, Refused{-1, down, middle}, Refused{0.5, {}, middle}}) {
        parameter = -1;
        EXPECT_FALSE(path.projectPoint(tolerance, false, direction, point, &onPath, &parameter));
        EXPECT_EQ(parameter, -1);
    }
}

TEST(WalkthroughPath, KeyPointsAreAddedOnThePathAndTwoAlwaysStay)
{
    WalkthroughPath path = lPath();
    for (const double refused : {0.0, 1.0, 2.0, -0.5, 2.5})
        EXPECT_FALSE(path.insertKeyPoint(refused)) << refused;
    const WalkthroughPath::Station between = path.evaluate(0.5);
    ASSERT_TRUE(path.insertKeyPoint(0.5));
    EXPECT_EQ(path.getKeyPointCount(), 4);
    EXPECT_THAT(path.keyPoints[1], Near(between.eye));
    EXPECT_THAT(path.lookDirections[1], Near(between.look));

    EXPECT_FALSE(path.moveKeyPoint(1, path.keyPoints[0]));
    EXPECT_FALSE(path.moveKeyPoint(4, {1, 1, 1}));
    EXPECT_TRUE(path.moveKeyPoint(1, {12, -3, 5}));

    EXPECT_FALSE(path.deleteKeyPoint(4));
    EXPECT_TRUE(path.deleteKeyPoint(1));
    EXPECT_TRUE(path.deleteKeyPoint(0));
    EXPECT_FALSE(path.deleteKeyPoint(0));
    EXPECT_EQ(path.getKeyPointCount(), WalkthroughPath::minKeyPointCount);
}

TEST(WalkthroughPath, MovingTheTargetTurnsTheNearestKeyPoint)
{
    WalkthroughPath path = lPath();
    path.setActiveFrame(path.frameOfParameter(1.2));
    const XYZ eye = path.atFrame(path.getActiveFrame()).eye;
    ASSERT_TRUE(path.lookAtFromActiveFrame(eye + XYZ{0, -7, 0}));
    EXPECT_THAT(path.lookDirections[1], Near(XYZ{0, -7, 0}));
    EXPECT_THAT(path.lookDirections[0], Near(lPath().lookDirections[0]));
    EXPECT_FALSE(path.lookAtFromActiveFrame(eye));

    path.setActiveFrame(1000);
    EXPECT_EQ(path.getActiveFrame(), path.frameCount);
}

TEST(WalkthroughPath, ADamagedPathIsNotTravelled)
{
    WalkthroughPath path = lPath();
    path.lookDirections.pop_back();
    EXPECT_FALSE(path.isValid());
    EXPECT_FALSE(path.insertKeyPoint(0.5));
    EXPECT_FALSE(path.deleteKeyPoint(0));
    EXPECT_THAT(path.evaluate(1).eye, Near(path.keyPoints[1]));
}

} // namespace
} // namespace tlv
