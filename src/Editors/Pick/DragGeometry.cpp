#include "DragGeometry.h"

#include "DrawKernel/View/GView.h"

namespace tlv {

namespace {

/// The squared sine below which the view looks along a line, and the cursor says nothing about it.
constexpr double lookingAlongLine = 0.001;

} // namespace

std::optional<XYZ> placeOnLineNearCursor(const Ray& line, const XYZ& cursor, const GView& view)
{
    const XYZ towardViewer = view.getViewDirThruPointInLocalCoords(cursor);
    const double cosine = towardViewer.dot(line.direction);
    const double sineSquared = 1 - cosine * cosine;
    if (sineSquared < lookingAlongLine)
        return std::nullopt;

    const XYZ place =
        line.at((line.parameterOf(cursor) - towardViewer.dot(cursor - line.origin) * cosine) / sineSquared);
    const bool behindTheEye = view.isPerspective() && (place - view.camera().eye).dot(towardViewer) >= 0;
    return behindTheEye ? std::nullopt : std::optional(place);
}

} // namespace tlv
