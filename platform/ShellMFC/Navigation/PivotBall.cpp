/*
 * Builds a wire-frame ball from three arcs with the same center and radius, one in each coordinate
 * plane, gathered in one annotation GRep.
 */
#include "PivotBall.h"

#include "DrawKernel/Nodes/GCurve.h"

namespace tlv {
namespace {

constexpr Color pivotBallColor = Color::rgb(0x14913f);
constexpr float pivotBallLineWeight = 1.8f;

} // namespace

GRepPtr createWireFrameBallGRep(const XYZ& position, double radius)
{
    constexpr XYZ axes[] = {XYZ::basisX(), XYZ::basisY(), XYZ::basisZ()};
    auto ball = std::make_shared<GRep>(GObjectType::Annotation);
    ball->setStyle({.line = pivotBallColor, .lineWeight = pivotBallLineWeight});
    // The modulo pairs the axes in a cycle: XY, YZ, then ZX.
    for (int i = 0; i < 3; ++i)
        ball->add<GArc>(Arc{.center = position, .radius = radius, .xAxis = axes[i], .yAxis = axes[(i + 1) % 3]});
    return ball;
}

} // namespace tlv
