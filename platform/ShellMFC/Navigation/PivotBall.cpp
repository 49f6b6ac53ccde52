#include "PivotBall.h"

#include "DrawKernel/Nodes/GCurve.h"

namespace tlv {

GRepPtr createWireFrameBallGRep(const XYZ& position, double radius)
{
    constexpr XYZ axes[] = {XYZ::basisX(), XYZ::basisY(), XYZ::basisZ()};
    auto ball = std::make_shared<GRep>(GObjectType::Annotation);
    ball->setStyle({.line = Color::rgb(0x14913f), .lineWeight = 1.8f});
    for (int i = 0; i < 3; ++i)
        ball->add<GArc>(Arc{.center = position, .radius = radius, .xAxis = axes[i], .yAxis = axes[(i + 1) % 3]});
    return ball;
}

} // namespace tlv
