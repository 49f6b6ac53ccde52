#include "DrawingImproperMeter.h"

#include <atomic>

namespace tlv {
namespace {

std::atomic<int> drawingImproperScopes = 0;

} // namespace

DrawingImproperMeter::DrawingImproperMeter()
{
    ++drawingImproperScopes;
}

DrawingImproperMeter::~DrawingImproperMeter()
{
    --drawingImproperScopes;
}

bool DrawingImproperMeter::isDrawingImproper()
{
    return drawingImproperScopes > 0;
}

} // namespace tlv
